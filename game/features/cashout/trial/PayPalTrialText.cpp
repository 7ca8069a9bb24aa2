/*
 * Builds the trial screen's texts from plain numbers, without reading the model or the clock, so
 * equal arguments give equal texts.
 */
#include "game/features/cashout/trial/PayPalTrialText.h"

#include <fmt/format.h>

namespace ProjectApp::PayPalTrialText {

std::string Pad2(int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string FormatHms(int64_t seconds) {
    if (seconds < 0) return "00:00:00";
    // For 3725 seconds this gives 1 hour, 2 minutes and 5 seconds, shown as "01:02:05".
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    return Pad2(hours) + ":" + Pad2(minutes) + ":" + Pad2(seconds % 60);
}

std::string AdButtonTitle(float reduceHours) {
    return "-" + fmt::format("{:.7g}", reduceHours) + "H Time";
}

std::string ProgressText(int done, int required) {
    return "( " + std::to_string(done) + "/" + std::to_string(required) + " )";
}

std::string AmountText(const std::string& currency, double usdRate, double usd) {
    return currency + " " + fmt::format("{:.2f}", usdRate * usd);
}

}  // namespace ProjectApp::PayPalTrialText
