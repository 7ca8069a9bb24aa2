/*
 * Looks up the installed formatter at each call and falls back to a plain text, so installing or
 * clearing one takes effect with the next text written.
 */
#include "game/ui/rewards/RewardMoneyFormat.h"

#include <cstdio>

namespace ProjectApp::RewardMoneyFormat {

void Reset() {
    MainCardMoney = nullptr;
    Gold = nullptr;
    AmazonMoney = nullptr;
    CurrencySymbol = nullptr;
}

std::string MainCardMoneyText(double value) {
    if (MainCardMoney) return MainCardMoney(value);
    char text[64];
    // 12.5 becomes "12.50"; a text longer than 63 characters is cut, not written past the buffer.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string GoldText(int64_t value) {
    return Gold ? Gold(value) : std::to_string(value);
}

std::string AmazonMoneyText(int64_t value) {
    return AmazonMoney ? AmazonMoney(value) : std::to_string(value);
}

std::string CurrencySymbolText() {
    return CurrencySymbol ? CurrencySymbol() : std::string{};
}

}  // namespace ProjectApp::RewardMoneyFormat
