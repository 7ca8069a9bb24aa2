#include "game/features/cashout/paypal/PaypalAccountCheck.h"

namespace ProjectApp::PaypalAccountCheck {

Verdict Check(std::string_view account, std::string_view repeated) {
    return InputCheckHelper::Instance().CheckTypedTwice(account, repeated);
}

const char* RefusalToast(Verdict verdict) {
    switch (verdict) {
        case Verdict::Blank:
            return "GAMEID IS BLANK";
        case Verdict::NotEqual:
            return "GAMEID NOT EQUAL";
        case Verdict::Accepted:
            break;
    }
    return "";
}

}  // namespace ProjectApp::PaypalAccountCheck
