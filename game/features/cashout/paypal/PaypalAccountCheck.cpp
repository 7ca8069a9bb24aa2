#include "game/features/cashout/paypal/PaypalAccountCheck.h"

#include "game/net/InputCheckHelper.h"

namespace ProjectApp::PaypalAccountCheck {

Verdict Check(std::string_view account, std::string_view repeated) {
    const InputCheckHelper& input = InputCheckHelper::Instance();
    if (input.IsBlank(account) || input.IsBlank(repeated)) return Verdict::Blank;
    if (account != repeated) return Verdict::NotEqual;
    return Verdict::Accepted;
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
