#pragma once
// BigInteger: a signed integer of any size, held as an immutable value. The
// coin balance of the player record is one; it is read from and written back
// as decimal text.
//
// Arithmetic: + - * / % truncate like the built-in integers (a quotient is cut
// toward zero, a remainder takes the dividend's sign). Bit operations & | ^ ~
// and the shifts work on the two's-complement form, so they agree with the
// built-in signed integers for every value that fits one (>> rounds toward
// minus infinity).
//
// Texts: digits 0-9 and letters A-Z (either case) in radix 2 to 36, an
// optional leading "-", blanks around the digits allowed. Printing uses
// lowercase letters and puts "-" before a negative value in every radix, so
// every printed text reads back to the same value in its radix.
//
// Errors: a text that is not a number of its radix, a radix outside 2..36 and
// a negative power raise ArgumentOutOfRangeError; a division by zero raises
// DivideByZeroError; a narrowing conversion of a value that does not fit raises
// NumberOverflowError. TryParse reads outside text without raising.
//
// The arithmetic itself is Boost.Multiprecision's cpp_int, kept out of this
// header: the value lives in fixed storage inside the object (checked against
// the real size in BigInteger.cpp), so copies of small values do not allocate
// and including this header costs no more than <string> and <vector>.

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/math/NumberErrors.h"

namespace ZendricCore {

// The 32-bit words of a two's-complement value, least significant first.
// The array always has one spare word at the top; the words above the used
// ones hold the sign extension (all 0 or all 0xFFFFFFFF), and the value is
// negative exactly when the top word of the array has its high bit set.
class DigitsArray {
public:
    static constexpr uint32_t AllBits = 0xFFFFFFFFu;
    static constexpr uint32_t HiBitSet = 0x80000000u;

    // Zero: one used word 0.
    DigitsArray() : DigitsArray(1, 1) {}
    // size + 1 zero words, used of them counted as used (at least 1).
    DigitsArray(size_t size, size_t used);
    // The given words under a spare word that extends their sign.
    explicit DigitsArray(std::span<const uint32_t> words);

    size_t Count() const { return m_data.size(); }
    size_t DataUsed() const { return m_dataUsed; }
    uint32_t operator[](size_t index) const { return m_data[index]; }
    uint32_t& operator[](size_t index) { return m_data[index]; }
    bool IsNegative() const { return (m_data.back() & HiBitSet) != 0; }
    bool IsZero() const { return m_dataUsed == 1 && m_data[0] == 0; }
    // The used words, least significant first.
    std::span<const uint32_t> Used() const { return {m_data.data(), m_dataUsed}; }

    // Recounts the used words: top words equal to the sign extension are
    // dropped while more than one remains; a negative value then keeps one
    // sign word more.
    void ResetDataUsed();

private:
    std::vector<uint32_t> m_data;
    size_t m_dataUsed = 1;
};

class BigInteger {
public:
    BigInteger();
    BigInteger(int64_t value);
    BigInteger(uint64_t value);
    template <typename T>
    requires(std::signed_integral<T> && !std::same_as<T, int64_t> && !std::same_as<T, char>)
        BigInteger(T value)
        : BigInteger(static_cast<int64_t>(value)) {}
    template <typename T>
    requires(std::unsigned_integral<T> && !std::same_as<T, uint64_t> && !std::same_as<T, bool>)
        BigInteger(T value)
        : BigInteger(static_cast<uint64_t>(value)) {}
    // The words as a two's-complement value, least significant first: all of
    // them, the first length of them, or length of them from offset (a range
    // outside the array raises ArgumentOutOfRangeError naming "length").
    explicit BigInteger(std::span<const uint32_t> words);
    BigInteger(std::span<const uint32_t> words, size_t length);
    BigInteger(std::span<const uint32_t> words, size_t offset, size_t length);
    // The value of the whole array, spare word included.
    explicit BigInteger(const DigitsArray& digits);
    // Decimal text (implicit, as the record's balance text is read).
    BigInteger(std::string_view digits);
    BigInteger(const char* digits) : BigInteger(std::string_view(digits ? digits : "")) {}
    BigInteger(const std::string& digits) : BigInteger(std::string_view(digits)) {}
    BigInteger(std::string_view digits, int radix);

    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // The text's value, or nothing when it is not a number of the radix (or
    // the radix is outside 2..36). Nothing is logged.
    static std::optional<BigInteger> TryParse(std::string_view digits, int radix = 10);

    // Text forms.
    std::string ToString() const { return ToString(10); }
    std::string ToString(int radix) const;
    operator std::string() const { return ToString(10); }
    // The two's-complement used words in uppercase hexadecimal: the top word
    // without leading zeros, every lower word as 8 digits (-1 is 16 F's).
    std::string ToHexString() const;
    // A debugging text of the used words, most significant first:
    // "DataUsed=2 [FFFFFFFF FFFFFFFB]".
    std::string GetDataAsString() const;
    // The two's-complement words with the used count of DigitsArray.
    DigitsArray GetDigits() const;

    // Narrowing conversions; NumberOverflowError when the value does not fit.
    static int16_t ToInt16(const BigInteger& value);
    static uint16_t ToUInt16(const BigInteger& value);
    static int32_t ToInt32(const BigInteger& value);
    static uint32_t ToUInt32(const BigInteger& value);
    static int64_t ToInt64(const BigInteger& value);
    static uint64_t ToUInt64(const BigInteger& value);

    bool IsNegative() const;
    bool IsZero() const;

    // Arithmetic.
    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Increment(const BigInteger& leftSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Decrement(const BigInteger& leftSide);
    static BigInteger Negate(const BigInteger& leftSide);
    static BigInteger Abs(const BigInteger& leftSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    // Square-and-multiply; a negative power raises ArgumentOutOfRangeError
    // naming "power"; power 0 gives 1.
    static BigInteger Pow(const BigInteger& b, const BigInteger& power);

    // Bit operations on the two's-complement form. A negative shift count
    // shifts the other way.
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& leftSide);
    static BigInteger LeftShift(const BigInteger& leftSide, int shiftCount);
    static BigInteger RightShift(const BigInteger& leftSide, int shiftCount);

    // Comparison: negative, 0 or positive.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& value) const { return Compare(*this, value) == 0; }

    friend BigInteger operator+(const BigInteger& l, const BigInteger& r) { return Add(l, r); }
    friend BigInteger operator-(const BigInteger& l, const BigInteger& r) { return Subtract(l, r); }
    friend BigInteger operator*(const BigInteger& l, const BigInteger& r) { return Multiply(l, r); }
    friend BigInteger operator/(const BigInteger& l, const BigInteger& r) { return Divide(l, r); }
    friend BigInteger operator%(const BigInteger& l, const BigInteger& r) { return Modulus(l, r); }
    friend BigInteger operator&(const BigInteger& l, const BigInteger& r) { return BitwiseAnd(l, r); }
    friend BigInteger operator|(const BigInteger& l, const BigInteger& r) { return BitwiseOr(l, r); }
    friend BigInteger operator^(const BigInteger& l, const BigInteger& r) { return Xor(l, r); }
    friend BigInteger operator<<(const BigInteger& l, int count) { return LeftShift(l, count); }
    friend BigInteger operator>>(const BigInteger& l, int count) { return RightShift(l, count); }
    BigInteger operator-() const { return Negate(*this); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger operator++(int) {
        BigInteger old = *this;
        *this = Increment(*this);
        return old;
    }
    BigInteger& operator--() { return *this = Decrement(*this); }
    BigInteger operator--(int) {
        BigInteger old = *this;
        *this = Decrement(*this);
        return old;
    }

    friend bool operator==(const BigInteger& l, const BigInteger& r) { return Compare(l, r) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& l, const BigInteger& r) {
        return Compare(l, r) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& os, const BigInteger& v);

private:
    struct Access;
    friend struct Access;

    // Holds the cpp_int (32 bytes, 16-aligned on the 64-bit targets).
    alignas(16) unsigned char storage_[32];
};

}  // namespace ZendricCore
