#pragma once
// BigDecimal: a signed decimal number of any precision, held as its decimal
// text. Sums, differences, products and powers are exact; quotients are cut
// (not rounded) after a number of fraction digits, the scale.
//
// Well-formed text: an optional "-" or "+", one or more digits, optionally "."
// and zero or more digits; nothing else (no blanks, exponent or separators).
// The empty text counts as 0. A "-" before a zero without fraction digits is
// ignored, while "-0.0" stays negative and compares below 0.
//
// Results carry no "+", no leading zeros, no trailing fraction zeros and no
// trailing "."; zero is "0". An operand that is not well formed gives a neutral
// result instead of an error: Add, Subtract and Multiply give the zero text of
// the scale ("0." and scale zeros), Divide, Modulus and Pow give "0",
// CompareTo gives 0. Only division by zero raises (DivideByZeroError), and the
// to... conversions raise NumberFormatError / NumberOverflowError.
//
// The shared scale (default 100) is a process-wide setting for the main thread.

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/util/math/BigInteger.h"
#include "framework/util/math/NumberErrors.h"

namespace ZendricCore {

class BigDecimal {
public:
    // The number as text, taken and given back unchanged.
    std::string value;

    BigDecimal() = default;
    BigDecimal(std::string_view text) : value(text) {}
    BigDecimal(const char* text) : value(text ? text : "") {}
    BigDecimal(const std::string& text) : value(text) {}
    BigDecimal(std::string&& text) : value(std::move(text)) {}
    BigDecimal(char c) : value(1, c) {}
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) BigDecimal(T v)
        : value(std::to_string(v)) {}
    // The shortest text that reads back to the same number, without exponent
    // ("0.0000001", "100000000000000000000"); NaN and infinities give texts
    // that are not well formed.
    BigDecimal(double v);
    BigDecimal(float v);
    BigDecimal(const BigInteger& v) : value(v.ToString()) {}

    std::string ToString() const { return value; }
    operator std::string() const { return value; }

    // The shared scale: the fraction digits kept by division and looked at by
    // comparison when no scale is given. A negative scale is stored as 0.
    static void setscale(int scale);
    static int getscale();

    // Operations on texts; without a scale the shared one applies.
    static std::string Add(std::string_view left, std::string_view right);
    static std::string Add(std::string_view left, std::string_view right, int scale);
    static std::string Subtract(std::string_view left, std::string_view right);
    static std::string Subtract(std::string_view left, std::string_view right, int scale);
    static std::string Multiply(std::string_view left, std::string_view right);
    static std::string Multiply(std::string_view left, std::string_view right, int scale);
    // Cut after scale fraction digits (a negative scale counts as 0). An empty
    // right raises "Divide By ZERO", a right of value zero "Division By ZERO".
    static std::string Divide(std::string_view left, std::string_view right);
    static std::string Divide(std::string_view left, std::string_view right, int scale);
    // The remainder of left's integer part divided by right's integer part,
    // with the sign of left; "0" when right's integer part is 0. An empty right
    // raises "Divide By ZERO".
    static std::string Modulus(std::string_view left, std::string_view right);
    static std::string Modulus(std::string_view left, std::string_view right, int scale);
    // left raised to the integer part of right: "1" for exponent 0 or an empty
    // right, "0" for a negative exponent or one of more than 18 digits.
    static std::string Pow(std::string_view left, std::string_view right);
    static std::string Pow(std::string_view left, std::string_view right, int scale);
    // -1, 0 or 1; fraction digits are compared over at most scale positions.
    static int CompareTo(std::string_view left, std::string_view right);
    static int CompareTo(std::string_view left, std::string_view right, int scale);

    // Rounds half away from zero to scale fraction digits, padding with zeros
    // (7 becomes 7.00 at scale 2); a scale of 0 or less, or a value that is not
    // well formed, changes nothing.
    void round(int scale);

    // The text before "." ("0" for ".5", "-0" for "-.5", the whole text without ".").
    std::string getIntPart() const { return getLeftOfDot(value); }
    static BigDecimal getIntPart(const BigDecimal& v) { return BigDecimal(v.getIntPart()); }
    static std::string getLeftOfDot(std::string_view text);
    // The digits after "."; "0" when there is no "." or nothing follows it.
    std::string getDecPart() const;
    static BigDecimal getDecPart(const BigDecimal& v) { return BigDecimal(v.getDecPart()); }

    // The text as a number: optional sign and digits for the integers, the
    // usual forms for the floating-point types; anything else raises
    // NumberFormatError (a fraction too, for the integers), a value out of
    // range NumberOverflowError.
    int32_t toInt() const;
    uint32_t toUInt() const;
    int64_t toLong() const;
    uint64_t toULong() const;
    double toDouble() const;
    float toFloat() const;

    // The same text (1.50 and 1.5 differ here, though they compare equal).
    bool Equals(const BigDecimal& other) const { return value == other.value; }

    friend BigDecimal operator+(const BigDecimal& l, const BigDecimal& r) {
        return BigDecimal(Add(l.value, r.value));
    }
    friend BigDecimal operator-(const BigDecimal& l, const BigDecimal& r) {
        return BigDecimal(Subtract(l.value, r.value));
    }
    friend BigDecimal operator*(const BigDecimal& l, const BigDecimal& r) {
        return BigDecimal(Multiply(l.value, r.value));
    }
    friend BigDecimal operator/(const BigDecimal& l, const BigDecimal& r) {
        return BigDecimal(Divide(l.value, r.value));
    }
    friend BigDecimal operator%(const BigDecimal& l, const BigDecimal& r) {
        return BigDecimal(Modulus(l.value, r.value));
    }
    // Power.
    friend BigDecimal operator^(const BigDecimal& l, const BigDecimal& r) {
        return BigDecimal(Pow(l.value, r.value));
    }

    friend bool operator==(const BigDecimal& l, const BigDecimal& r) {
        return CompareTo(l.value, r.value) == 0;
    }
    friend bool operator<(const BigDecimal& l, const BigDecimal& r) {
        return CompareTo(l.value, r.value) < 0;
    }
    friend bool operator<=(const BigDecimal& l, const BigDecimal& r) {
        return CompareTo(l.value, r.value) <= 0;
    }
    friend bool operator>(const BigDecimal& l, const BigDecimal& r) {
        return CompareTo(l.value, r.value) > 0;
    }
    friend bool operator>=(const BigDecimal& l, const BigDecimal& r) {
        return CompareTo(l.value, r.value) >= 0;
    }

    friend std::ostream& operator<<(std::ostream& os, const BigDecimal& v);
};

}  // namespace ZendricCore
