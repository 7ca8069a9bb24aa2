/*
 * Implements a signed integer of unbounded size by building a Boost cpp_int inside the raw bytes
 * of each BigInteger. Every constructor ends with a live cpp_int in that storage, the methods
 * reach it through Access, and the destructor ends its life by hand. Results are computed as plain
 * Int values and wrapped by Access::Make. cpp_int keeps a sign and a magnitude, so the word,
 * hexadecimal and bit operations first convert negatives to two's complement over a chosen width.
 * The throwing text constructors and TryParse share one parser, which reports errors as a code and
 * leaves the throwing to its caller.
 */
#include "framework/util/math/BigInteger.h"

#include <algorithm>
#include <limits>
#include <new>
#include <ostream>
#include <utility>

// gcc reports cpp_int's inline limb storage as maybe-uninitialized at -O2 (a false report
// inside Boost's own code), so that warning is off for this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/multiprecision/cpp_int.hpp>

namespace ZendricCore {

using Int = boost::multiprecision::cpp_int;

// The one place that turns the raw bytes into a cpp_int and back. The assertions stop the build
// when a Boost version or target has a cpp_int that does not fit the storage the header reserves.
struct BigInteger::Access {
    static_assert(sizeof(Int) <= sizeof(BigInteger::storage_),
                  "BigInteger's storage is too small for cpp_int");
    static_assert(alignof(Int) <= alignof(BigInteger), "BigInteger's storage is not aligned for cpp_int");

    // The Int must already have been built in storage_, so a constructor may call this on its own
    // object only after its placement new. std::launder is needed because the address is that of a
    // byte array, not of the Int living in it.
    static Int& Get(BigInteger& v) { return *std::launder(reinterpret_cast<Int*>(v.storage_)); }
    static const Int& Get(const BigInteger& v) {
        return *std::launder(reinterpret_cast<const Int*>(v.storage_));
    }
    static BigInteger Make(Int&& value) {
        BigInteger out;
        Get(out) = std::move(value);
        return out;
    }
};

namespace {

constexpr char kDigitChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The value of one digit character in radix 36, or -1.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

// The largest power of the radix that fits 32 bits, and its exponent.
std::pair<uint32_t, int> ChunkOf(int radix) {
    uint64_t p = static_cast<uint64_t>(radix);
    int k = 1;
    // Radix 10 stops at 1000000000 with 9 digits, since ten times that passes 0xFFFFFFFF; radix 2
    // stops at 2^31 with 31 digits. The product is taken in 64 bits, so the test itself cannot
    // wrap.
    while (p * static_cast<uint64_t>(radix) <= 0xFFFFFFFFull) {
        p *= static_cast<uint64_t>(radix);
        ++k;
    }
    return {static_cast<uint32_t>(p), k};
}

enum class ParseError { None, Digits, Radix };

// Reads digits in a radix: surrounding blanks are dropped, one leading "-"
// is allowed, every other character must be a digit of the radix. No digits
// at all read as 0.
ParseError Parse(std::string_view text, int radix, Int& out) {
    // This has to come before ChunkOf, whose loop would never end for a radix of 0 or 1.
    if (radix < 2 || radix > 36) return ParseError::Radix;
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    bool negative = false;
    // The sign must touch the digits: a blank after it reaches DigitValue as an ordinary character
    // and fails the parse.
    if (b < e && text[b] == '-') {
        negative = true;
        ++b;
    }
    const auto [chunkPower, chunkDigits] = ChunkOf(radix);
    Int result = 0;
    uint32_t chunk = 0;
    // Holds the radix to the power of inChunk, so a last, partly filled chunk can be shifted in by
    // the right amount. For "1234567890123" in radix 10 the full chunk is 123456789; the remaining
    // "0123" leaves scale at 10000 and chunk at 123, giving 123456789 * 10000 + 123.
    uint32_t scale = 1;
    int inChunk = 0;
    for (size_t i = b; i < e; ++i) {
        const int d = DigitValue(text[i]);
        if (d < 0 || d >= radix) return ParseError::Digits;
        chunk = chunk * static_cast<uint32_t>(radix) + static_cast<uint32_t>(d);
        scale *= static_cast<uint32_t>(radix);
        if (++inChunk == chunkDigits) {
            result = result * chunkPower + chunk;
            chunk = 0;
            scale = 1;
            inChunk = 0;
        }
    }
    if (inChunk > 0) result = result * scale + chunk;
    if (negative) result = -result;
    // Written only on success, so a failed parse leaves out as it was.
    out = std::move(result);
    return ParseError::None;
}

// Anything other than Radix is reported as bad digits, so callers test for None first.
void ThrowParseError(ParseError error) {
    if (error == ParseError::Radix) throw ArgumentOutOfRangeError("radix", "The radix must be from 2 to 36");
    throw ArgumentOutOfRangeError("digits", "Invalid digits for the radix");
}

// The number of 32-bit words of a non-negative value (at least 1).
size_t WordCount(const Int& magnitude) {
    // Zero is handled apart because msb needs at least one set bit. Otherwise the top bit's index
    // decides: 2^32 - 1 has index 31 and takes one word, 2^32 has index 32 and takes two.
    if (magnitude == 0) return 1;
    return static_cast<size_t>(boost::multiprecision::msb(magnitude)) / 32 + 1;
}

// The low `count` words of a non-negative value.
std::vector<uint32_t> LowWords(const Int& value, size_t count) {
    // Words above the value's own stay 0, and anything beyond count words is dropped.
    std::vector<uint32_t> words(count, 0);
    Int rest = value;
    for (size_t i = 0; i < count && rest != 0; ++i) {
        words[i] = static_cast<uint32_t>(rest & 0xFFFFFFFFu);
        rest >>= 32;
    }
    return words;
}

// The value of words read as two's complement.
Int FromWords(std::span<const uint32_t> words) {
    Int v = 0;
    for (size_t i = words.size(); i-- > 0;) {
        v <<= 32;
        v |= words[i];
    }
    // A set top bit means the unsigned reading is too large by 2^(32 * words). The single word
    // FFFFFFFB reads as 4294967291, less 4294967296 gives -5; with a zero word above it, it stays
    // 4294967291. No words at all give 0.
    if (!words.empty() && (words.back() & DigitsArray::HiBitSet) != 0) {
        Int full = 1;
        full <<= 32 * words.size();
        v -= full;
    }
    return v;
}

// Both values in two's complement over one width wide enough for each, as
// non-negative numbers below 2^width.
struct TwosPair {
    Int a, b;
    unsigned width;
};

TwosPair ToTwos(const Int& a, const Int& b) {
    // The extra word keeps the top bit free to act as the sign. Without it 0x80000000 would fill
    // its single word and come back from FromTwos as a negative. For 5 and -3 the width is 64, and
    // -3 becomes 2^64 - 3.
    const size_t words = std::max(WordCount(abs(a)), WordCount(abs(b))) + 1;
    const unsigned width = static_cast<unsigned>(words * 32);
    Int full = 1;
    full <<= width;
    return {a < 0 ? Int(full + a) : a, b < 0 ? Int(full + b) : b, width};
}

// Undoes ToTwos and must be given the same width: bit width - 1 is the sign, so with width 64 the
// number 2^64 - 3 becomes -3 again.
Int FromTwos(Int v, unsigned width) {
    if (boost::multiprecision::bit_test(v, width - 1)) {
        Int full = 1;
        full <<= width;
        v -= full;
    }
    return v;
}

// Shifts the magnitude and puts the sign back, which equals multiplying by 2^count: -5 by 2 gives
// -(5 << 2) = -20.
Int ShiftLeft(const Int& v, unsigned count) {
    if (v < 0) return -(Int(-v) << count);
    return v << count;
}

// Arithmetic shift: rounds toward minus infinity as two's complement does.
Int ShiftRight(const Int& v, unsigned count) {
    if (v >= 0) return v >> count;
    // Uses the identity ~x = -x - 1 to shift a non-negative number instead. For -5 by 1: 5 - 1 =
    // 4, 4 >> 1 = 2, -2 - 1 = -3. However large the count, a negative value ends at -1 and not at
    // 0.
    return -(Int(-v - 1) >> count) - 1;
}

// Compares as Int, so neither limit can wrap, and converts only once the value is known to fit. An
// unsigned target has minimum 0 and so rejects every negative value. The type text carries its own
// article, as in "an Int16".
template <typename T>
T Narrow(const Int& v, const char* type) {
    if (v < Int(std::numeric_limits<T>::min()) || v > Int(std::numeric_limits<T>::max())) {
        throw NumberOverflowError(std::string("Value was either too large or too small for ") + type + ".");
    }
    return v.convert_to<T>();
}

// Fills eight digits from the right; without padding the leading zeros go, but a zero word still
// yields "0".
std::string HexWord(uint32_t w, bool pad) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i) {
        s[static_cast<size_t>(i)] = hex[w & 0xF];
        w >>= 4;
    }
    if (!pad) {
        const size_t first = s.find_first_not_of('0');
        s = first == std::string::npos ? "0" : s.substr(first);
    }
    return s;
}

}  // namespace

// ---- DigitsArray ----

DigitsArray::DigitsArray(size_t size, size_t used)
    : m_data(size + 1, 0), m_dataUsed(std::clamp<size_t>(used, 1, size + 1)) {}

// The pushed word carries the sign that IsNegative reads from the top of the array. An empty span
// becomes the single word 0.
DigitsArray::DigitsArray(std::span<const uint32_t> words) : m_data(words.begin(), words.end()) {
    const bool negative = !words.empty() && (words.back() & HiBitSet) != 0;
    m_data.push_back(negative ? AllBits : 0u);
    ResetDataUsed();
}

// The top word must already hold the sign extension. For a negative value the loop then drops at
// least that word, which leaves room for the one added back. {FFFFFFFB, FFFFFFFF, FFFFFFFF}
// shrinks to 1 and ends at 2, while {5, 0, 0} ends at 1.
void DigitsArray::ResetDataUsed() {
    size_t used = m_data.size();
    if (IsNegative()) {
        while (used > 1 && m_data[used - 1] == AllBits) --used;
        ++used;
    } else {
        while (used > 1 && m_data[used - 1] == 0) --used;
    }
    m_dataUsed = used;
}

// ---- BigInteger: construction ----

BigInteger::BigInteger() {
    new (storage_) Int();
}
BigInteger::BigInteger(int64_t value) {
    new (storage_) Int(value);
}
BigInteger::BigInteger(uint64_t value) {
    new (storage_) Int(value);
}

BigInteger::BigInteger(std::span<const uint32_t> words) {
    new (storage_) Int(FromWords(words));
}

BigInteger::BigInteger(std::span<const uint32_t> words, size_t length) : BigInteger(words, 0, length) {}

BigInteger::BigInteger(std::span<const uint32_t> words, size_t offset, size_t length) {
    // Testing offset first keeps the subtraction from wrapping, and comparing length with the
    // remainder avoids an offset + length sum that could overflow.
    if (offset > words.size() || length > words.size() - offset) {
        throw ArgumentOutOfRangeError("length", "The words do not reach offset + length");
    }
    new (storage_) Int(FromWords(words.subspan(offset, length)));
}

// Reads all words and not just the used ones. 4294967295 has the single used word FFFFFFFF, which
// alone would read as -1; the zero words above it keep it positive.
BigInteger::BigInteger(const DigitsArray& digits) {
    std::vector<uint32_t> words(digits.Count());
    for (size_t i = 0; i < words.size(); ++i) words[i] = digits[i];
    new (storage_) Int(FromWords(words));
}

BigInteger::BigInteger(std::string_view digits) : BigInteger(digits, 10) {}

BigInteger::BigInteger(std::string_view digits, int radix) {
    Int value;
    // Parses into a local before anything is built in storage_: when this throws, the destructor
    // does not run, so no half-built object is left to clean up.
    const ParseError error = Parse(digits, radix, value);
    if (error != ParseError::None) ThrowParseError(error);
    new (storage_) Int(std::move(value));
}

BigInteger::BigInteger(const BigInteger& other) {
    new (storage_) Int(Access::Get(other));
}
// The source still holds a live cpp_int afterwards, which its own destructor ends, but its value
// must not be relied on.
BigInteger::BigInteger(BigInteger&& other) noexcept {
    new (storage_) Int(std::move(Access::Get(other)));
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (this != &other) Access::Get(*this) = Access::Get(other);
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    if (this != &other) Access::Get(*this) = std::move(Access::Get(other));
    return *this;
}

// storage_ is only bytes to the compiler, so without this call the memory a large value holds
// outside the object would leak.
BigInteger::~BigInteger() {
    Access::Get(*this).~Int();
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view digits, int radix) {
    Int value;
    if (Parse(digits, radix, value) != ParseError::None) return std::nullopt;
    return Access::Make(std::move(value));
}

// ---- Text forms ----

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > 36) throw ArgumentOutOfRangeError("radix", "The radix must be from 2 to 36");
    const Int& v = Access::Get(*this);
    // The loop below emits nothing for zero, so zero needs its own answer.
    if (v == 0) return "0";
    // Peels off one 32-bit chunk of digits per division. (cpp_int's own str()
    // goes through a stream and would group digits by the global locale.)
    const auto [chunkPower, chunkDigits] = ChunkOf(radix);
    Int rest = abs(v);
    std::string reversed;
    while (rest != 0) {
        Int q;
        Int r;
        boost::multiprecision::divide_qr(rest, Int(chunkPower), q, r);
        uint32_t chunk = r.convert_to<uint32_t>();
        // While higher chunks remain, all chunkDigits digits are written, zeros included; the
        // topmost chunk stops at its last non-zero digit. In radix 10, 1000000005 splits into q =
        // 1 and r = 5: the first pass writes 5 and eight zeros, the second writes 1.
        for (int i = 0; i < chunkDigits && (chunk != 0 || q != 0); ++i) {
            reversed += kDigitChars[chunk % static_cast<uint32_t>(radix)];
            chunk /= static_cast<uint32_t>(radix);
        }
        rest = std::move(q);
    }
    if (v < 0) reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

DigitsArray BigInteger::GetDigits() const {
    const Int& v = Access::Get(*this);
    // One word more than the magnitude needs leaves room for the sign bit. For -5 that is 2 words:
    // 2^64 - 5 gives FFFFFFFB and FFFFFFFF, and ResetDataUsed counts both as used.
    const size_t words = WordCount(abs(v)) + 1;
    Int twos = v;
    if (v < 0) {
        Int full = 1;
        full <<= 32 * words;
        twos += full;
    }
    const std::vector<uint32_t> low = LowWords(twos, words);
    DigitsArray out(words, words);
    for (size_t i = 0; i < words; ++i) out[i] = low[i];
    out[words] = v < 0 ? DigitsArray::AllBits : 0u;  // the spare word extends the sign
    out.ResetDataUsed();
    return out;
}

// The text does not carry the sign by itself: -1 and 2^64 - 1 both have two used words of FFFFFFFF
// and print alike.
std::string BigInteger::ToHexString() const {
    const DigitsArray digits = GetDigits();
    const auto used = digits.Used();
    std::string out = HexWord(used.back(), false);
    for (size_t i = used.size() - 1; i-- > 0;) out += HexWord(used[i], true);
    return out;
}

std::string BigInteger::GetDataAsString() const {
    const DigitsArray digits = GetDigits();
    const auto used = digits.Used();
    std::string out = "DataUsed=" + std::to_string(used.size()) + " [";
    for (size_t i = used.size(); i-- > 0;) {
        out += HexWord(used[i], true);
        if (i > 0) out += ' ';
    }
    out += ']';
    return out;
}

std::ostream& operator<<(std::ostream& os, const BigInteger& v) {
    return os << v.ToString();
}

// ---- Conversions and tests ----

int16_t BigInteger::ToInt16(const BigInteger& value) {
    return Narrow<int16_t>(Access::Get(value), "an Int16");
}
uint16_t BigInteger::ToUInt16(const BigInteger& value) {
    return Narrow<uint16_t>(Access::Get(value), "a UInt16");
}
int32_t BigInteger::ToInt32(const BigInteger& value) {
    return Narrow<int32_t>(Access::Get(value), "an Int32");
}
uint32_t BigInteger::ToUInt32(const BigInteger& value) {
    return Narrow<uint32_t>(Access::Get(value), "a UInt32");
}
int64_t BigInteger::ToInt64(const BigInteger& value) {
    return Narrow<int64_t>(Access::Get(value), "an Int64");
}
uint64_t BigInteger::ToUInt64(const BigInteger& value) {
    return Narrow<uint64_t>(Access::Get(value), "a UInt64");
}

bool BigInteger::IsNegative() const {
    return Access::Get(*this) < 0;
}
bool BigInteger::IsZero() const {
    return Access::Get(*this) == 0;
}

// ---- Arithmetic ----

BigInteger BigInteger::Add(const BigInteger& l, const BigInteger& r) {
    // Boost's operators return unevaluated expressions; wrapping them in Int computes the value
    // that Make then moves in. The other arithmetic methods do the same.
    return Access::Make(Int(Access::Get(l) + Access::Get(r)));
}
BigInteger BigInteger::Increment(const BigInteger& l) {
    return Access::Make(Int(Access::Get(l) + 1));
}
BigInteger BigInteger::Subtract(const BigInteger& l, const BigInteger& r) {
    return Access::Make(Int(Access::Get(l) - Access::Get(r)));
}
BigInteger BigInteger::Decrement(const BigInteger& l) {
    return Access::Make(Int(Access::Get(l) - 1));
}
BigInteger BigInteger::Negate(const BigInteger& l) {
    return Access::Make(Int(-Access::Get(l)));
}
BigInteger BigInteger::Abs(const BigInteger& l) {
    return Access::Make(Int(abs(Access::Get(l))));
}
BigInteger BigInteger::Multiply(const BigInteger& l, const BigInteger& r) {
    return Access::Make(Int(Access::Get(l) * Access::Get(r)));
}

BigInteger BigInteger::Divide(const BigInteger& l, const BigInteger& r) {
    // Tested here so that callers get DivideByZeroError and not Boost's own exception type. The
    // quotient is cut toward zero: -7 / 2 gives -3.
    if (r.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
    return Access::Make(Int(Access::Get(l) / Access::Get(r)));
}

// Pairs with Divide so that quotient * r + remainder gives l again: -7 % 2 is -1, since -3 * 2 - 1
// = -7.
BigInteger BigInteger::Modulus(const BigInteger& l, const BigInteger& r) {
    if (r.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
    return Access::Make(Int(Access::Get(l) % Access::Get(r)));
}

BigInteger BigInteger::Pow(const BigInteger& b, const BigInteger& power) {
    if (power.IsNegative())
        throw ArgumentOutOfRangeError("power", "Currently negative exponents are not supported");
    Int result = 1;
    Int base = Access::Get(b);
    Int p = Access::Get(power);
    // Each pass uses up the lowest bit of p while base runs through b, b^2, b^4 and so on. For 3^5
    // the bits are 101: result becomes 3, base grows to 9 and then 81, and result ends at 3 * 81 =
    // 243.
    while (p != 0) {
        if (boost::multiprecision::bit_test(p, 0)) result *= base;
        p >>= 1;
        // Skips the squaring after the last bit, which would be the most costly one and never be
        // used.
        if (p != 0) base *= base;
    }
    return Access::Make(std::move(result));
}

// ---- Bit operations ----

BigInteger BigInteger::BitwiseAnd(const BigInteger& l, const BigInteger& r) {
    // Both operands share one width, so a negative one has set bits all the way up to the sign
    // bit. -3 & 5 keeps only the low bits 101 and gives 5; the other two operators follow the same
    // path.
    TwosPair t = ToTwos(Access::Get(l), Access::Get(r));
    return Access::Make(FromTwos(Int(t.a & t.b), t.width));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& l, const BigInteger& r) {
    TwosPair t = ToTwos(Access::Get(l), Access::Get(r));
    return Access::Make(FromTwos(Int(t.a | t.b), t.width));
}

BigInteger BigInteger::Xor(const BigInteger& l, const BigInteger& r) {
    TwosPair t = ToTwos(Access::Get(l), Access::Get(r));
    return Access::Make(FromTwos(Int(t.a ^ t.b), t.width));
}

// In two's complement ~x is -x - 1 at any width, so no conversion is needed: 5 gives -6.
BigInteger BigInteger::OnesComplement(const BigInteger& l) {
    return Access::Make(Int(-Access::Get(l) - 1));
}

BigInteger BigInteger::LeftShift(const BigInteger& l, int shiftCount) {
    // Negating in unsigned arithmetic stays defined for the lowest int, whose positive counterpart
    // does not fit an int. RightShift mirrors this.
    if (shiftCount < 0)
        return Access::Make(ShiftRight(Access::Get(l), 0u - static_cast<unsigned>(shiftCount)));
    return Access::Make(ShiftLeft(Access::Get(l), static_cast<unsigned>(shiftCount)));
}

BigInteger BigInteger::RightShift(const BigInteger& l, int shiftCount) {
    if (shiftCount < 0)
        return Access::Make(ShiftLeft(Access::Get(l), 0u - static_cast<unsigned>(shiftCount)));
    return Access::Make(ShiftRight(Access::Get(l), static_cast<unsigned>(shiftCount)));
}

// ---- Comparison ----

int BigInteger::Compare(const BigInteger& l, const BigInteger& r) {
    // Only the sign of cpp_int's result has meaning, so it is reduced to -1, 0 or 1.
    const int c = Access::Get(l).compare(Access::Get(r));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace ZendricCore
