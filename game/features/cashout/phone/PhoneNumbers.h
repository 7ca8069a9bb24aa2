#pragma once
// The rules of the phone-number entry, free of any screen: the built-in
// country list and its parsing, the recognition of a country from the start
// of a typed number, the separators the number gets while it is typed, the
// cleaning and the pattern a number must match before a code is asked for,
// and the form in which a number may appear in the log (never in the clear).
//
// The country text is "dial:ISO:name" entries joined by "|", ending with a
// "|"; parsing stops at the first empty entry and every call parses anew.
// Pure functions; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/features/cashout/phone/VerifyCodeRequestArgs.h"

namespace ProjectApp::PhoneNumbers {

// The 236 countries built into the client, in the order of their ISO codes.
std::string_view BuiltInCountryText();

// The entries of `text` in order; an entry without two ":" is skipped.
std::vector<VerifyCodeRequestArgs> ParseCountries(std::string_view text);

// The first country with that ISO code, or none.
std::optional<VerifyCodeRequestArgs> FindCountry(const std::vector<VerifyCodeRequestArgs>& countries,
                                                 std::string_view isoCode);

// The first country, in list order, whose dial code equals the first 1, 2
// or 3 characters of the number (every "+" removed, trimmed); none when no
// dial code fits or the number is empty.
std::optional<VerifyCodeRequestArgs> RecogniseCountry(const std::vector<VerifyCodeRequestArgs>& countries,
                                                      std::string_view numberText);

// The number with the one separator its length calls for after the dial
// code (" " or "-" at the table's index), or none when it calls for none.
std::optional<std::string> WithSeparator(std::string_view numberText, std::string_view dialCode);

// Every " " and "-" removed, then white space trimmed from both ends.
std::string CleanNumber(std::string_view numberText);

// Whether a cleaned number may be sent: optional "+" signs, a dial code of
// 1 to 4 digits (in parentheses or not), then only digits, "-", "\", "s",
// "." and "/".
bool IsSendable(std::string_view cleanedNumber);

// "*** (N chars)": how a number appears in the log.
std::string ForLog(std::string_view number);

}  // namespace ProjectApp::PhoneNumbers
