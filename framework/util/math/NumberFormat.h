#pragma once
// Short display texts for large amounts (coins, scores, counters): a shown
// number of one to a few digits followed by a unit suffix, such as 1.5K, 12M
// or 3aa, and digit grouping with separators. Every text uses "." as decimal
// point and ASCII digits whatever the device locale.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZendricCore {

// The value in fixed-point notation with exactly `decimals` fraction digits
// (0 to 300), rounded half away from zero on the value's exact binary amount,
// "." as decimal point; no sign when every shown digit is 0. NaN and the
// infinities give "NaN", "Infinity" and "-Infinity".
std::string FixedPointText(double value, int decimals);

class NumberUnitFormat {
public:
    NumberUnitFormat() = delete;

    static constexpr size_t UnitCount = 107;
    // Entry n is the suffix for 1000^n: "", "K", "M", "B", "T", "aa".."az",
    // "ba".."bz", "ca".."cy", "da".."dy" (entry 14 is "aj " with a blank).
    static const std::array<std::string_view, UnitCount> Units;

    // How many times the value can be divided by 10 while it is above 1: the
    // decimal digits of a value above 1, one less for an exact power of ten
    // (1000 counts 3, 1001 counts 4); 0 for 1 or less, NaN and infinities.
    static int DigitCount(double value);

    // The value divided by 1000 until it has at most three integer digits
    // (digit count 3 or less: not divided), cut toward zero, and its suffix:
    // 1500 gives "1K", 999 gives "999".
    static std::string FormatWholeUnits(double value);
    // The same division with `decimals` fraction digits, rounded, and its
    // suffix: 1500 with 1 gives "1.5K". A digit count of 3 or less gives the
    // whole number, rounded: 999.6 gives "1000".
    static std::string FormatUnits(double value, int decimals);
    // The value divided by 1000^b and rounded up, with "," every three digits,
    // and suffix b; b = 0 when the value is below 2 or has at most 6 digits,
    // else (digits - 1) / 3 - 1: 1,234,567 gives "1,235K".
    static std::string FormatCeilUnits(int32_t value);
    // The value divided by 1000 until at most seven integer digits remain,
    // rounded, with the separator every three digits, and its suffix:
    // 123456789 with "," gives "123,457K".
    static std::string FormatUnitsWithSeparator(double value, std::string_view separator);
    // The digits with "." every three digits: 1234567 gives "1.234.567".
    static std::string GroupWithDots(int64_t value);

    // Inserts the separator every three digits from the right of a digit text;
    // a leading "-" stays in front of the first group.
    static std::string GroupDigits(std::string_view digits, std::string_view separator);
};

class NumberTextFormat {
public:
    NumberTextFormat() = delete;

    // A non-negative decimal integer of any length as text (a fraction after
    // "." is dropped): with L digits, L >= 7 drops the last 3b digits, b =
    // (L - 1) / 3 - 1 (at most 106), groups the rest with "," and appends
    // suffix b, so 1234567 gives "1,234K" (cut, not rounded). L is the
    // text's length as given: leading zeros count and stay, so "0001234567"
    // gives "0,001M". A leading "-" is kept in front (not before digits that
    // are all zeros); a text that is not a decimal integer gives "0".
    static std::string FormatWithUnits(std::string_view digits);
};

}  // namespace ZendricCore
