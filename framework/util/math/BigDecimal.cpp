/*
 * Does decimal arithmetic on number texts by way of whole numbers. An operand is split and
 * checked, turned into a BigInteger magnitude plus a count of fraction digits, and the result of
 * the integer operation is written back as text with the point put in again. Comparison and
 * rounding work on the digit characters directly, and the conversions to built-in types read the
 * text with std::from_chars. The overloads without a scale read the shared one and pass it on.
 */
#include "framework/util/math/BigDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <system_error>

namespace ZendricCore {

namespace {

int sharedScale = 100;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number text taken apart (the parse_number step). For an empty text every
// part is empty and the number is 0.
struct Parsed {
    // Stays false on each early return for malformed text, so callers test it before they use the
    // other parts.
    bool valid = false;
    bool negative = false;
    // Both views point into the parsed text, which must outlive this struct.
    std::string_view intDigits;   // without leading zeros; empty for 0
    std::string_view fracDigits;  // all digits after ".", as written
};

// Splits sign, integer digits and fraction digits in one pass: "-007.50" gives negative, "7" and
// "50".
Parsed parse_number(std::string_view text) {
    Parsed p;
    if (text.empty()) {
        p.valid = true;
        return p;
    }
    size_t i = 0;
    bool minus = false;
    if (text[0] == '-' || text[0] == '+') {
        minus = text[0] == '-';
        ++i;
    }
    const size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // At least one digit must stand before the point, so ".5" and a lone "-" are not well formed,
    // while "5." is.
    if (i == intStart) return p;
    std::string_view intPart = text.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fracPart = text.substr(fracStart, i - fracStart);
    }
    // Anything left over, such as a blank, an exponent or a second point, makes the text invalid.
    if (i != text.size()) return p;
    const size_t firstSignificant = intPart.find_first_not_of('0');
    p.intDigits =
        firstSignificant == std::string_view::npos ? std::string_view() : intPart.substr(firstSignificant);
    p.fracDigits = fracPart;
    p.valid = true;
    // "-0" and "-0." are 0; "-0.0" keeps its sign.
    p.negative = minus && !(p.intDigits.empty() && p.fracDigits.empty());
    return p;
}

// The number as an exact scaled integer: value = magnitude / 10^fraction.
// Trailing fraction zeros are dropped so that they cost nothing.
struct Scaled {
    bool negative = false;
    BigInteger magnitude;
    size_t fraction = 0;
};

// Joins the digits and counts those after the point: "12.500" loses its two zeros and becomes
// magnitude 125 with fraction 1.
Scaled ToScaled(const Parsed& p) {
    std::string_view frac = p.fracDigits;
    while (!frac.empty() && frac.back() == '0') frac.remove_suffix(1);
    std::string digits;
    digits.reserve(p.intDigits.size() + frac.size());
    digits.append(p.intDigits);
    digits.append(frac);
    Scaled s;
    s.negative = p.negative;
    // Zero can leave no digits at all, as "0.00" does, and then takes the default BigInteger
    // instead of an empty text.
    s.magnitude = digits.empty() ? BigInteger() : BigInteger(digits);
    s.fraction = frac.size();
    return s;
}

BigInteger Pow10(size_t n) {
    return BigInteger::Pow(BigInteger(10), BigInteger(static_cast<uint64_t>(n)));
}

// The text of a result: no "+", no leading zeros, no trailing fraction zeros
// or ".", no sign on zero.
std::string Format(bool negative, const BigInteger& magnitude, size_t fraction) {
    // Returning here, before the sign is looked at, is what keeps "-0" out of the results.
    if (magnitude.IsZero()) return "0";
    std::string digits = magnitude.ToString();
    if (fraction > 0) {
        // Pads so that at least one digit stands before the point: magnitude 5 with fraction 3
        // becomes "0005" and then "0.005". The zeros stripped below are all fraction digits,
        // because the loop stops at the point at the latest; 1500 with fraction 2 ends as "15".
        if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
        digits.insert(digits.size() - fraction, 1, '.');
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    if (negative) digits.insert(0, 1, '-');
    return digits;
}

// The neutral result for malformed operands; scale 3 gives "0.000", unlike the plain "0" that
// Format writes for a computed zero.
std::string ZeroText(int scale) {
    return scale <= 0 ? "0" : "0." + std::string(static_cast<size_t>(scale), '0');
}

// The signed magnitude of a with its fraction widened to `fraction` digits.
BigInteger Widened(const Scaled& a, size_t fraction) {
    BigInteger m = fraction > a.fraction ? a.magnitude * Pow10(fraction - a.fraction) : a.magnitude;
    return a.negative ? -m : m;
}

std::string AddScaled(const Scaled& l, const Scaled& r) {
    const size_t fraction = std::max(l.fraction, r.fraction);
    const BigInteger sum = Widened(l, fraction) + Widened(r, fraction);
    return Format(sum.IsNegative(), BigInteger::Abs(sum), fraction);
}

// Shared by Add and Subtract. The scale shapes the zero text for malformed operands and nothing
// else; a computed sum is never cut to it.
std::string _add(std::string_view left, std::string_view right, int scale, bool subtract) {
    const Parsed l = parse_number(left);
    const Parsed r = parse_number(right);
    if (!l.valid || !r.valid) return ZeroText(scale);
    Scaled rs = ToScaled(r);
    if (subtract) rs.negative = !rs.negative;
    return AddScaled(ToScaled(l), rs);
}

// Compares magnitudes: integer digits, then fraction digits over at most
// `limit` positions (a missing digit counts as 0).
int _compareTo(const Parsed& l, const Parsed& r, size_t limit) {
    // Leading zeros are already gone, so more integer digits means a larger number (100 over 99),
    // and digits of equal length compare as text in numeric order.
    if (l.intDigits.size() != r.intDigits.size()) return l.intDigits.size() < r.intDigits.size() ? -1 : 1;
    const int c = l.intDigits.compare(r.intDigits);
    if (c != 0) return c < 0 ? -1 : 1;
    // Positions past the limit are ignored: 1.239 and 1.231 are equal with a limit of 2.
    const size_t n = std::min(limit, std::max(l.fracDigits.size(), r.fracDigits.size()));
    for (size_t i = 0; i < n; ++i) {
        const char a = i < l.fracDigits.size() ? l.fracDigits[i] : '0';
        const char b = i < r.fracDigits.size() ? r.fracDigits[i] : '0';
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

template <typename T>
T ParseInteger(std::string_view text) {
    std::string_view t = text;
    bool minus = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        minus = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || !std::all_of(t.begin(), t.end(), IsDigit)) {
        throw NumberFormatError("Input string was not in a correct format.");
    }
    // Read the magnitude wide, then check it against the target's range.
    const size_t first = t.find_first_not_of('0');
    // Keeps one "0" when the text is all zeros, so that from_chars has a digit to read.
    const std::string_view digits = first == std::string_view::npos ? std::string_view("0") : t.substr(first);
    uint64_t magnitude = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const bool tooLarge = r.ec == std::errc::result_out_of_range;
    if (!tooLarge) {
        if (!minus && magnitude <= static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(magnitude);
        // "-0" is accepted even for unsigned types; any other negative value for them falls
        // through to the overflow error.
        if (minus && magnitude == 0) return T(0);
        if constexpr (std::is_signed_v<T>) {
            // The lowest signed value has a magnitude one above the highest: 2147483648 against
            // 2147483647 for int32_t.
            const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;
            // Subtracting 1 before the cast and again after negating keeps each step within
            // int64_t, even for a magnitude of 2^63. The magnitude is at least 1 here because 0
            // returned above.
            if (minus && magnitude <= limit)
                return static_cast<T>(0 - static_cast<int64_t>(magnitude - 1) - 1);
        }
    }
    throw NumberOverflowError("Value was either too large or too small for the integer type.");
}

template <typename T>
T ParseFloating(std::string_view text) {
    std::string_view t = text;
    // std::from_chars does not accept a leading "+", so it is taken off first.
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    if (t.empty() || t[0] == '+') throw NumberFormatError("Input string was not in a correct format.");
    T v{};
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed, so "1.5x" is refused. An out-of-range result is let through
    // here and sorted out below.
    if (r.ptr != t.data() + t.size() || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
        throw NumberFormatError("Input string was not in a correct format.");
    }
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold is 0; too large is an overflow.
        const Parsed p = parse_number(text);
        // from_chars reports too small and too large with the same code. A plain decimal without
        // integer digits is below 1 and so can only be too small; it becomes a zero with the sign
        // kept.
        if (p.valid && p.intDigits.empty()) return p.negative ? -T(0) : T(0);
        throw NumberOverflowError("Value was either too large or too small for the floating-point type.");
    }
    return v;
}

template <typename F>
std::string FloatingText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Fixed notation of the longest double takes well under 400 characters, so the buffer holds
    // any result and r.ec needs no check.
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace

BigDecimal::BigDecimal(double v) : value(FloatingText(v)) {}
BigDecimal::BigDecimal(float v) : value(FloatingText(v)) {}

void BigDecimal::setscale(int scale) {
    sharedScale = std::max(scale, 0);
}
int BigDecimal::getscale() {
    return sharedScale;
}

std::string BigDecimal::Add(std::string_view left, std::string_view right) {
    return Add(left, right, sharedScale);
}
std::string BigDecimal::Add(std::string_view left, std::string_view right, int scale) {
    return _add(left, right, scale, false);
}

std::string BigDecimal::Subtract(std::string_view left, std::string_view right) {
    return Subtract(left, right, sharedScale);
}
std::string BigDecimal::Subtract(std::string_view left, std::string_view right, int scale) {
    return _add(left, right, scale, true);
}

std::string BigDecimal::Multiply(std::string_view left, std::string_view right) {
    return Multiply(left, right, sharedScale);
}
// Multiplies the magnitudes and adds the fraction lengths: 1.5 times -0.25 is 15 * 25 = 375 with
// fraction 3, "-0.375". The product is exact; the scale matters just for the zero text.
std::string BigDecimal::Multiply(std::string_view left, std::string_view right, int scale) {
    const Parsed l = parse_number(left);
    const Parsed r = parse_number(right);
    if (!l.valid || !r.valid) return ZeroText(scale);
    const Scaled a = ToScaled(l);
    const Scaled b = ToScaled(r);
    return Format(a.negative != b.negative, a.magnitude * b.magnitude, a.fraction + b.fraction);
}

std::string BigDecimal::Divide(std::string_view left, std::string_view right) {
    return Divide(left, right, sharedScale);
}
std::string BigDecimal::Divide(std::string_view left, std::string_view right, int scale) {
    if (right.empty()) throw DivideByZeroError("Divide By ZERO");
    // Tested before right's value, so an empty left divided by "0" gives "0" and does not raise.
    if (left.empty()) return "0";
    const Parsed l = parse_number(left);
    const Parsed r = parse_number(right);
    if (!l.valid || !r.valid) return "0";
    const Scaled a = ToScaled(l);
    const Scaled b = ToScaled(r);
    if (b.magnitude.IsZero()) throw DivideByZeroError("Division By ZERO");
    // a/b cut after s digits: floor(A 10^-fa / (B 10^-fb) * 10^s) = floor(A 10^(fb+s) / (B 10^fa)).
    const size_t s = static_cast<size_t>(std::max(scale, 0));
    // For 1/3 at scale 2 this is 100 / 3 = 33, written as "0.33". Dividing magnitudes and adding
    // the sign afterwards cuts toward zero: -7/2 at scale 0 is "-3".
    const BigInteger q = (a.magnitude * Pow10(b.fraction + s)) / (b.magnitude * Pow10(a.fraction));
    return Format(a.negative != b.negative, q, s);
}

std::string BigDecimal::Modulus(std::string_view left, std::string_view right) {
    return Modulus(left, right, sharedScale);
}
// Fraction digits of both operands are dropped, not rounded: "-7.9" and "3.5" give 7 % 3 = 1 and
// so "-1".
std::string BigDecimal::Modulus(std::string_view left, std::string_view right, int /*scale*/) {
    if (right.empty()) throw DivideByZeroError("Divide By ZERO");
    if (left.empty()) return "0";
    const Parsed l = parse_number(left);
    const Parsed r = parse_number(right);
    if (!l.valid || !r.valid) return "0";
    // Covers 0 as well as fractions such as 0.5, and keeps a zero divisor away from the % below.
    if (r.intDigits.empty()) return "0";
    const BigInteger a = l.intDigits.empty() ? BigInteger() : BigInteger(l.intDigits);
    const BigInteger b(r.intDigits);
    return Format(l.negative, a % b, 0);
}

std::string BigDecimal::Pow(std::string_view left, std::string_view right) {
    return Pow(left, right, sharedScale);
}
// Raises the magnitude and multiplies the fraction length by the exponent: 1.5 to the 3rd is 3375
// with fraction 3, "3.375".
std::string BigDecimal::Pow(std::string_view left, std::string_view right, int /*scale*/) {
    const Parsed l = parse_number(left);
    const Parsed r = parse_number(right);
    if (!l.valid || !r.valid) return "0";
    // Comes before the tests on sign and base, so an exponent of "-0.5" gives "1", and so does 0
    // to the power 0.
    if (right.empty() || r.intDigits.empty()) return "1";
    // Eighteen digits always fit uint64_t, which is why the from_chars result below goes
    // unchecked.
    if (r.negative || r.intDigits.size() > 18) return "0";
    uint64_t exponent = 0;
    std::from_chars(r.intDigits.data(), r.intDigits.data() + r.intDigits.size(), exponent);
    const Scaled base = ToScaled(l);
    if (base.magnitude.IsZero()) return "0";
    const BigInteger magnitude = BigInteger::Pow(base.magnitude, BigInteger(exponent));
    // A negative base gives a negative result for odd exponents and a positive one for even
    // exponents.
    return Format(base.negative && (exponent % 2 == 1), magnitude,
                  base.fraction * static_cast<size_t>(exponent));
}

int BigDecimal::CompareTo(std::string_view left, std::string_view right) {
    return CompareTo(left, right, sharedScale);
}
int BigDecimal::CompareTo(std::string_view left, std::string_view right, int scale) {
    const Parsed l = parse_number(left);
    const Parsed r = parse_number(right);
    if (!l.valid || !r.valid) return 0;
    // Signs decide before any digits, whatever the scale: -0.001 is below 0.001 even at scale 2,
    // where their compared digits are equal.
    if (l.negative != r.negative) return l.negative ? -1 : 1;
    const int c = _compareTo(l, r, static_cast<size_t>(std::max(scale, 0)));
    // The larger magnitude is the smaller number when both are negative, so the result is turned
    // round.
    return l.negative ? -c : c;
}

// Rounds on the text itself, so the sign and any leading zeros stay as written. "9.996" at scale 2
// keeps "999", carries to "1000" and is split again into "10.00".
void BigDecimal::round(int scale) {
    // The check also guarantees that just digits surround the point, which the carry below relies
    // on.
    if (scale <= 0 || value.empty() || !parse_number(value).valid) return;
    const size_t digits = static_cast<size_t>(scale);
    const size_t signLength = (value[0] == '-' || value[0] == '+') ? 1 : 0;
    const size_t dot = value.find('.');
    const std::string sign = value.substr(0, signLength);
    std::string intPart =
        value.substr(signLength, dot == std::string::npos ? std::string::npos : dot - signLength);
    std::string frac = dot == std::string::npos ? std::string() : value.substr(dot + 1);
    if (frac.size() <= digits) {
        frac.append(digits - frac.size(), '0');
    } else {
        // The first dropped digit alone decides, and the sign is held apart, so a half moves away
        // from zero: -1.005 at scale 2 becomes -1.01.
        const bool up = frac[digits] >= '5';
        frac.resize(digits);
        if (up) {
            // Carry through the kept digits, the fraction's first.
            std::string all = intPart + frac;
            size_t i = all.size();
            while (i > 0 && all[i - 1] == '9') all[--i] = '0';
            // All digits were 9 and are now 0, so the number grows by a leading 1.
            if (i == 0) {
                all.insert(0, 1, '1');
            } else {
                ++all[i - 1];
            }
            // Splits from the end because the carry may have made the integer part one digit
            // longer.
            intPart = all.substr(0, all.size() - digits);
            frac = all.substr(all.size() - digits);
        }
    }
    value = sign + intPart + "." + frac;
}

// Cuts at the first point without checking that the text is a number.
std::string BigDecimal::getLeftOfDot(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return std::string(text);
    std::string left(text.substr(0, dot));
    if (left.empty() || left == "-" || left == "+") left += '0';
    return left;
}

// Gives the digits as written, without the sign and with trailing zeros: "-1.50" gives "50".
std::string BigDecimal::getDecPart() const {
    const size_t dot = value.find('.');
    if (dot == std::string::npos || dot + 1 == value.size()) return "0";
    return value.substr(dot + 1);
}

// An empty value raises NumberFormatError here and in the other conversions, although the
// arithmetic counts it as 0. "5.0" is refused by the integer conversions too, since the point is
// not a digit.
int32_t BigDecimal::toInt() const {
    return ParseInteger<int32_t>(value);
}
uint32_t BigDecimal::toUInt() const {
    return ParseInteger<uint32_t>(value);
}
int64_t BigDecimal::toLong() const {
    return ParseInteger<int64_t>(value);
}
uint64_t BigDecimal::toULong() const {
    return ParseInteger<uint64_t>(value);
}
double BigDecimal::toDouble() const {
    return ParseFloating<double>(value);
}
float BigDecimal::toFloat() const {
    return ParseFloating<float>(value);
}

std::ostream& operator<<(std::ostream& os, const BigDecimal& v) {
    return os << v.value;
}

}  // namespace ZendricCore
