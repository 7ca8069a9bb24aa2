#pragma once
// The texts of the PayPal trial screen, as pure functions:
// - Pad2: the decimal number, with a "0" in front when it is below 10.
// - FormatHms: "hh:mm:ss" of a number of seconds, hours not capped (100
//   hours give "100:00:00"); "00:00:00" for a negative value.
// - AdButtonTitle: "-" + the hours one video removes, in the general format
//   of up to seven significant digits, + "H Time" ("-0.5H Time", "-2H Time").
// - ProgressText: "( done/required )".
// - AmountText: the currency, one space, then rate x USD with two decimals
//   ("USD 1.00"), the same in every locale.

#include <cstdint>
#include <string>

namespace ProjectApp::PayPalTrialText {

std::string Pad2(int64_t value);
std::string FormatHms(int64_t seconds);
std::string AdButtonTitle(float reduceHours);
std::string ProgressText(int done, int required);
std::string AmountText(const std::string& currency, double usdRate, double usd);

}  // namespace ProjectApp::PayPalTrialText
