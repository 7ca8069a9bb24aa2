/*
 * Turns numbers into short display texts in two stages: the amount is scaled to a unit, then what
 * remains is written as digits. For doubles, DigitCount measures the size, UnitSteps turns it into
 * a number of divisions by 1000, and that same number indexes Units for the suffix. FixedPointText
 * writes digits without consulting the locale, and GroupDigits puts separators into finished text.
 * NumberTextFormat works on characters alone, so its input may be longer than a numeric type can
 * hold.
 */
#include "framework/util/math/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ZendricCore {

// The position is the power of 1000, so inserting an entry shifts every later suffix. Fewer
// literals than UnitCount would still compile and leave empty suffixes at the end.
const std::array<std::string_view, NumberUnitFormat::UnitCount> NumberUnitFormat::Units = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj ", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az",  "ba",
    "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp",  "bq",
    "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz", "ca", "cb", "cc", "cd", "ce", "cf",  "cg",
    "ch", "ci", "cj", "ck", "cl", "cm", "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv",  "cw",
    "cx", "cy", "da", "db", "dc", "dd", "de", "df", "dg", "dh", "di", "dj", "dk", "dl", "dm",  "dn",
    "do", "dp", "dq", "dr", "ds", "dt", "du", "dv", "dw", "dx", "dy",
};

std::string FixedPointText(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const size_t kept = static_cast<size_t>(std::clamp(decimals, 0, 300));
    // Enough fraction digits to hold the exact binary value (a double m * 2^e
    // has at most -e of them), so the digit after the kept ones is exact and
    // rounding half away from zero is a matter of that digit alone.
    int exponent = 0;
    std::frexp(value, &exponent);
    // frexp scales to a fraction in [0.5, 1) of 53 bits, so the lowest bit is worth 2^(exponent -
    // 53): 2.5 has exponent 2 and gets 51 digits.
    const int exact = std::max(0, 53 - exponent);
    // At least one digit beyond the kept ones is requested, so frac[kept] exists below. The cap of
    // 1100 loses nothing, as the smallest double, 2^-1074, ends after 1074 digits, and buf still
    // has room for 309 integer digits, sign and point.
    const int precision = std::max(static_cast<int>(kept) + 1, std::min(exact, 1100));
    char buf[1500];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    const size_t dot = text.find('.');
    std::string digits(text.substr(0, dot));
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    digits.append(frac.substr(0, kept));
    // 1.005 with two decimals gives 1.00, because the stored double lies slightly below 1.005. The
    // carry crosses from fraction to integer digits freely, since digits holds both without the
    // point.
    if (frac.size() > kept && frac[kept] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // Every digit was 9: 9.96 with one decimal goes from "99" to "00" and then "100".
        if (i == 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Measured after the carry, which may have added a digit: "100" with one kept digit gives 2,
    // hence "10.0".
    const size_t newIntLength = digits.size() - kept;
    std::string out;
    if (negative && digits.find_first_not_of('0') != std::string::npos) out += '-';
    out.append(digits, 0, newIntLength);
    if (kept > 0) {
        out += '.';
        out.append(digits, newIntLength, kept);
    }
    return out;
}

int NumberUnitFormat::DigitCount(double value) {
    // Infinity divided by 10 stays infinite, so the loop would not end without this test.
    if (!std::isfinite(value)) return 0;
    int count = 0;
    while (value > 1) {
        value /= 10;
        ++count;
    }
    return count;
}

namespace {

// The number of divisions by 1000 that leave at most `maxDigits` integer digits
// of a value with digit count d: none while d <= maxDigits, else the fewest of
// at least one.
int UnitSteps(int d, int maxDigits) {
    if (d <= maxDigits) return 0;
    // Rounds (d - maxDigits) / 3 up: with maxDigits 3, digit counts 4 to 6 give 1 and 7 gives 2.
    const int j = (d - maxDigits + 2) / 3;
    return std::min(std::max(j, 1), static_cast<int>(NumberUnitFormat::UnitCount) - 1);
}

double DivideBy1000(double value, int times) {
    for (int i = 0; i < times; ++i) value /= 1000;
    return value;
}

}  // namespace

std::string NumberUnitFormat::FormatWholeUnits(double value) {
    if (!std::isfinite(value)) return FixedPointText(value, 0);
    const int j = UnitSteps(DigitCount(value), 3);
    // The cut must come before FixedPointText, which would round: 1999 becomes 1.999, then 1, then
    // "1K".
    return FixedPointText(std::trunc(DivideBy1000(value, j)), 0) + std::string(Units[static_cast<size_t>(j)]);
}

std::string NumberUnitFormat::FormatUnits(double value, int decimals) {
    if (!std::isfinite(value)) return FixedPointText(value, 0);
    const int j = UnitSteps(DigitCount(value), 3);
    if (j == 0) return FixedPointText(value, 0);
    // The unit is chosen before rounding, so 999999 with one decimal gives "1000.0K" and does not
    // move up to "M".
    return FixedPointText(DivideBy1000(value, j), decimals) + std::string(Units[static_cast<size_t>(j)]);
}

std::string NumberUnitFormat::FormatCeilUnits(int32_t value) {
    const int d = DigitCount(value);
    const int b = (value < 2 || d <= 6) ? 0 : (d - 1) / 3 - 1;
    // 64 bits, because adding unit - 1 to a value near the int32_t maximum would overflow 32:
    // 2147483647 has 10 digits, b is 2, and the result is "2,148M".
    int64_t shown = value;
    if (b > 0) {
        int64_t unit = 1;
        for (int i = 0; i < b; ++i) unit *= 1000;
        shown = (shown + unit - 1) / unit;  // positive here, so this rounds up
    }
    return GroupDigits(std::to_string(shown), ",") + std::string(Units[static_cast<size_t>(b)]);
}

std::string NumberUnitFormat::FormatUnitsWithSeparator(double value, std::string_view separator) {
    if (!std::isfinite(value)) return FixedPointText(value, 0);
    const int j = UnitSteps(DigitCount(value), 7);
    // Rounding to a whole number first leaves no point in the text, which GroupDigits would count
    // as a digit.
    const std::string whole = FixedPointText(std::round(DivideBy1000(value, j)), 0);
    return GroupDigits(whole, separator) + std::string(Units[static_cast<size_t>(j)]);
}

std::string NumberUnitFormat::GroupWithDots(int64_t value) {
    return GroupDigits(std::to_string(value), ".");
}

std::string NumberUnitFormat::GroupDigits(std::string_view digits, std::string_view separator) {
    std::string out;
    if (!digits.empty() && digits[0] == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    out.reserve(out.size() + digits.size() + digits.size() / 3 * separator.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three; i > 0 keeps
        // "123456" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.append(separator);
        out += digits[i];
    }
    return out;
}

std::string NumberTextFormat::FormatWithUnits(std::string_view digits) {
    const size_t dot = digits.find('.');
    if (dot != std::string_view::npos) digits = digits.substr(0, dot);
    bool negative = false;
    if (!digits.empty() && digits[0] == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    // all_of is true for an empty range, so empty text, "-" and ".5" need the separate test. The
    // fraction was cut off unchecked, so "12.x" passes as 12.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "0";
    }
    // The text's own length decides the unit, leading zeros included: the
    // digits are shown as they were given, only cut and grouped.
    const size_t length = digits.size();
    size_t b = 0;
    // Leaves four to six digits until the last unit is reached: length 9 gives b = 1 and keeps 6,
    // length 10 gives b = 2 and keeps 4. Past the last unit the kept part grows instead.
    if (length >= 7) b = std::min((length - 1) / 3 - 1, NumberUnitFormat::UnitCount - 1);
    const std::string_view kept = digits.substr(0, length - 3 * b);
    const bool allZero = kept.find_first_not_of('0') == std::string_view::npos;
    std::string out = (negative && !allZero) ? "-" : "";
    out += NumberUnitFormat::GroupDigits(kept, ",");
    out += NumberUnitFormat::Units[b];
    return out;
}

}  // namespace ZendricCore
