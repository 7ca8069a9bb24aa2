#include "game/features/cashout/paypal/PaypalRedeemStates.h"

namespace ProjectApp::PaypalRedeemStates {

std::string CardWord(int32_t state) {
    switch (state) {
        case NotRedeemed:
            return "REDEEM";
        case Pending:
            return "PENDING";
        case Processing:
            return "PROCESSING";
        case Verify:
            return "VERIFY";
        case InReview:
            return "IN REVIEW";
        default:
            return "FAILED";
    }
}

std::string HistoryText(int32_t state) {
    switch (state) {
        case Pending:
            return "[color=#FF3300]Pending[/color]";
        case Processing:
            return "[color=#FFFF00]Processing[/color]";
        case Verify:
            return "[color=#00CC00]Verify[/color]";
        case InReview:
            return "[color=#00CC00]In Review[/color]";
        case Failed:
            return "[color=#FF0000]Failed[/color]";
        default:
            return {};
    }
}

}  // namespace ProjectApp::PaypalRedeemStates
