#include "game/features/cashout/paypal/PaypalAccountCheck.h"

#include <algorithm>

namespace ProjectApp::PaypalAccountCheck {

namespace {
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}
}  // namespace

Verdict Check(std::string_view account, std::string_view repeated) {
    if (IsBlank(account) || IsBlank(repeated)) return Verdict::Blank;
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
