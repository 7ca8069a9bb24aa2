/*
 * Checks an integer of unlimited size in two ways: with tables of chosen edge cases, and with
 * random operands. Values up to 126 bits are compared with the compiler's 128-bit arithmetic
 * through their printed text. Wider ones have no such reference and are tested by identities that
 * tie the operations to each other. Further tests cover the two's complement words behind a value,
 * the range checks on conversion, and copies and moves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/util/math/BigInteger.h"
#include "framework/util/text/StringFormat.h"

using namespace ZendricCore;

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// Prints the reference value independently of the class under test. Digits come out lowest first
// and are put in front; the digit table allows radices up to 36.
std::string Text128(i128 v, int radix) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    // The magnitude is taken in unsigned arithmetic because that of the lowest 128-bit value does
    // not fit the signed type.
    u128 m = negative ? u128(0) - static_cast<u128>(v) : static_cast<u128>(v);
    std::string s;
    while (m != 0) {
        s.insert(s.begin(),
                 "0123456789abcdefghijklmnopqrstuvwxyz"[static_cast<int>(m % static_cast<u128>(radix))]);
        m /= static_cast<u128>(radix);
    }
    return negative ? "-" + s : s;
}

// Goes through decimal text, so each random operand also exercises the parser.
BigInteger Big(i128 v) {
    return BigInteger(Text128(v, 10));
}

// Returns the parameter name carried by the range error, or a marker if nothing was thrown. An
// exception of another type passes through and fails the test.
std::string ParamOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ArgumentOutOfRangeError& e) {
        return e.paramName();
    }
    return "(no error)";
}

TEST(BigInteger, ParsesAndPrintsInSeveralRadices) {
    struct Case {
        const char* text;
        int radix;
        const char* decimal;
        const char* inRadix;  // ToString(radix)
    };
    // Blanks around the number are skipped, letters may have either case, and an empty text or a
    // lone minus reads as 0. 2147483648 and 4294967296 lie at the edge of a 32-bit word, where a
    // sign or a carry could go wrong.
    const Case cases[] = {
        {"  -12345678901234567890 \t", 10, "-12345678901234567890", "-12345678901234567890"},
        {"ff", 16, "255", "ff"},
        {"FF", 16, "255", "ff"},
        {"-ff", 16, "-255", "-ff"},
        {"-101", 2, "-5", "-101"},
        {"zz", 36, "1295", "zz"},
        {"-Zz", 36, "-1295", "-zz"},
        {"777", 8, "511", "777"},
        {"2147483648", 10, "2147483648", "2147483648"},
        {"-2147483648", 10, "-2147483648", "-2147483648"},
        {"4294967296", 10, "4294967296", "4294967296"},
        {"100000000000000000000000000000000", 16, "340282366920938463463374607431768211456",
         "100000000000000000000000000000000"},
        {"-0", 10, "0", "0"},
        {"000123", 10, "123", "123"},
        {"", 10, "0", "0"},
        {"-", 10, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BigInteger v(c.text, c.radix);
        EXPECT_EQ(v.ToString(), c.decimal);
        EXPECT_EQ(v.ToString(c.radix), c.inRadix);
        // Printing and parsing in the same radix must lead back to the same value.
        EXPECT_EQ(BigInteger(v.ToString(c.radix), c.radix), v);
    }
    EXPECT_FALSE(BigInteger("2147483648").IsNegative());
    EXPECT_EQ(BigInteger(-255).ToString(16), "-ff");
    EXPECT_EQ(BigInteger(-255).ToString(10), "-255");
}

TEST(BigInteger, RejectsTextsAndRadicesThatAreNotNumbers) {
    struct Case {
        const char* text;
        int radix;
        const char* param;
    };
    // A plus sign, inner blanks and separators are refused. A bad digit is reported under
    // "digits", a radix outside 2 to 36 under "radix".
    const Case cases[] = {
        {"ff", 10, "digits"}, {"+5", 10, "digits"},   {"1 2", 10, "digits"},   {"--5", 10, "digits"},
        {"2", 2, "digits"},   {"12.5", 10, "digits"}, {"1_000", 10, "digits"}, {"12", 1, "radix"},
        {"12", 37, "radix"},  {"12", 0, "radix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParamOf([&] { BigInteger v(c.text, c.radix); }), c.param);
        // TryParse refuses the same inputs but answers with an empty optional instead of throwing.
        EXPECT_FALSE(BigInteger::TryParse(c.text, c.radix).has_value());
    }
    EXPECT_EQ(ParamOf([] { (void)BigInteger(5).ToString(1); }), "radix");
    EXPECT_EQ(ParamOf([] { (void)BigInteger(5).ToString(37); }), "radix");
    EXPECT_EQ(BigInteger::TryParse(" 42 ").value(), 42);
}

TEST(BigInteger, DivisionTruncatesAndTheRemainderFollowsTheDividend) {
    struct Case {
        int64_t a, b, quotient, remainder;
    };
    // The quotient is cut towards zero and the remainder takes the sign of the dividend: -7 / 2 is
    // -3 with remainder -1, since -3 * 2 - 1 = -7.
    const Case cases[] = {
        {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {7, 2, 3, 1},
        {1, 5, 0, 1},    {-1, 5, 0, -1}, {0, -3, 0, 0},   {INT64_MIN, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        const BigInteger a(c.a);
        // INT64_MIN / -1 is 2^63, one more than int64_t can hold. The quotient in the table is
        // only a filler for this row, and the text is compared instead.
        if (c.a == INT64_MIN) {
            EXPECT_EQ((a / c.b).ToString(), "9223372036854775808");
        } else {
            EXPECT_EQ(a / c.b, c.quotient);
        }
        EXPECT_EQ(a % c.b, c.remainder);
    }
    EXPECT_THROW(BigInteger(5) / 0, DivideByZeroError);
    // A zero written with a minus is still a zero divisor.
    EXPECT_THROW(BigInteger(5) % BigInteger("-0"), DivideByZeroError);
}

TEST(BigInteger, PowSquaresAndMultiplies) {
    const BigInteger p = BigInteger::Pow(2, 100);
    EXPECT_EQ(p.ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(p.ToString().size(), 31u);
    // An odd power of a negative base stays negative, an even one turns positive.
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    EXPECT_EQ(BigInteger::Pow(-3, 4), 81);
    EXPECT_EQ(BigInteger::Pow(12345, 0), 1);
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    EXPECT_EQ(BigInteger::Pow(10, 30).ToString(), "1" + std::string(30, '0'));
    try {
        (void)BigInteger::Pow(2, -1);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentOutOfRangeError& e) {
        // Both the parameter name and the message are checked, so ParamOf, which returns only the
        // name, is not enough here.
        EXPECT_EQ(e.paramName(), "power");
        EXPECT_NE(std::string(e.what()).find("Currently negative exponents are not supported"),
                  std::string::npos);
    }
}

// Every operation against the compiler's 128-bit integers, over operands of
// every width from 0 to 126 bits and both signs.
TEST(BigInteger, AgreesWithInt128Arithmetic) {
    // A fixed seed gives the same operands on every run, so a failure can be repeated.
    std::mt19937_64 gen(20240613);
    auto operand = [&](int maxBits) {
        // The width is drawn first. Drawing the value directly would make almost all operands
        // close to full width.
        const int bits = static_cast<int>(gen() % static_cast<uint64_t>(maxBits + 1));
        u128 m = (static_cast<u128>(gen()) << 64) | gen();
        // Width 0 is handled apart because shifting a 128-bit value by 128 is undefined.
        m = bits == 0 ? 0 : (m >> (128 - bits));
        const i128 v = static_cast<i128>(m);
        return (gen() & 1) ? -v : v;
    };
    const int radices[] = {2, 7, 10, 16, 36};
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes stay below 2^126, so the sum and the difference stay below 2^127 and cannot
        // overflow the reference type.
        const i128 a = operand(126);
        const i128 b = operand(126);
        const BigInteger A = Big(a);
        const BigInteger B = Big(b);
        SCOPED_TRACE(Text128(a, 10) + " , " + Text128(b, 10));
        ASSERT_EQ(A.ToString(), Text128(a, 10));
        for (int r : radices) ASSERT_EQ(A.ToString(r), Text128(a, r));
        ASSERT_EQ((A + B).ToString(), Text128(a + b, 10));
        ASSERT_EQ((A - B).ToString(), Text128(a - b, 10));
        // The reference works in two's complement, so the bit operations must treat negative
        // values as if their sign bits went on without end.
        ASSERT_EQ((A & B).ToString(), Text128(a & b, 10));
        ASSERT_EQ((A | B).ToString(), Text128(a | b, 10));
        ASSERT_EQ((A ^ B).ToString(), Text128(a ^ b, 10));
        ASSERT_EQ((~A).ToString(), Text128(~a, 10));
        ASSERT_EQ((-A).ToString(), Text128(-a, 10));
        ASSERT_EQ(BigInteger::Compare(A, B), a < b ? -1 : (a > b ? 1 : 0));
        ASSERT_EQ(A == B, a == b);
        if (b != 0) {
            ASSERT_EQ((A / B).ToString(), Text128(a / b, 10));
            ASSERT_EQ((A % B).ToString(), Text128(a % b, 10));
        }
        // Distances run up to 129, beyond what the reference can shift. From 127 on only the sign
        // is left: -1 for negative values, otherwise 0. Smaller shifts round down, so -5 >> 1 is
        // -3.
        const int right = static_cast<int>(gen() % 130);
        ASSERT_EQ((A >> right).ToString(), Text128(right >= 127 ? (a < 0 ? -1 : 0) : (a >> right), 10));
        // At most 100 bits shifted by at most 25 stay within 125 bits. The reference multiplies by
        // a power of two instead of shifting a negative number.
        const i128 small = operand(100);
        const int left = static_cast<int>(gen() % 26);
        ASSERT_EQ((Big(small) << left).ToString(), Text128(small * (i128(1) << left), 10));
        // A negative distance shifts the other way.
        ASSERT_EQ((Big(small) >> -left), Big(small) << left);
        // Two factors below 2^63 give a product below 2^126, and each also fits int64_t for the
        // conversion check.
        const i128 x = operand(63);
        const i128 y = operand(63);
        ASSERT_EQ((Big(x) * Big(y)).ToString(), Text128(x * y, 10));
        ASSERT_EQ(BigInteger::ToInt64(Big(x)), static_cast<int64_t>(x));
    }
}

// Beyond 128 bits the operations must still fit together.
TEST(BigInteger, WideValuesKeepTheArithmeticIdentities) {
    std::mt19937_64 gen(7);
    auto wide = [&]() {
        // The first digit is 1 to 9, so no operand is zero and the divisions below are always
        // defined. Up to 119 more digits follow.
        std::string digits = std::to_string(gen() % 9 + 1);
        const size_t n = gen() % 120;
        for (size_t i = 0; i < n; ++i) digits += static_cast<char>('0' + gen() % 10);
        return BigInteger((gen() & 1) ? "-" + digits : digits);
    };
    for (int i = 0; i < 300; ++i) {
        const BigInteger a = wide();
        const BigInteger b = wide();
        SCOPED_TRACE(a.ToString() + " , " + b.ToString());
        const BigInteger q = a / b;
        const BigInteger r = a % b;
        // Together these checks pin down the division: the parts rebuild the dividend, the
        // remainder is smaller than the divisor, and it has the dividend's sign unless it is zero.
        ASSERT_EQ(q * b + r, a);
        ASSERT_LT(BigInteger::Abs(r), BigInteger::Abs(b));
        ASSERT_TRUE(r.IsZero() || r.IsNegative() == a.IsNegative());
        ASSERT_EQ(a - b + b, a);
        // Shared bits count once in each term on the left, as they do twice in the sum: for 6 and
        // 3 this is 2 + 7 = 9.
        ASSERT_EQ((a & b) + (a | b), a + b);
        ASSERT_EQ(a ^ b ^ b, a);
        ASSERT_EQ(~~a, a);
        ASSERT_EQ((a << 77) >> 77, a);
        // 120 decimal digits need fewer than 400 bits, so a shift by 1000 leaves only the sign.
        ASSERT_EQ(a >> 1000, a.IsNegative() ? -1 : 0);
        for (int radix = 2; radix <= 36; radix += 5) ASSERT_EQ(BigInteger(a.ToString(radix), radix), a);
    }
}

TEST(BigInteger, HexAndWordFormsUseTwosComplement) {
    struct Case {
        BigInteger value;
        const char* hex;
    };
    // Positive values drop leading zeros, while negative ones show whole 32-bit words with the
    // sign filled in. The hex text alone is therefore ambiguous: -1 and 18446744073709551615 both
    // print sixteen F.
    const Case cases[] = {
        {0, "0"},
        {255, "FF"},
        {-1, "FFFFFFFFFFFFFFFF"},
        {-5, "FFFFFFFFFFFFFFFB"},
        {BigInteger("4294967296"), "100000000"},
        {BigInteger("2147483648"), "80000000"},
        {BigInteger("-2147483648"), "FFFFFFFF80000000"},
        {BigInteger("18446744073709551615"), "FFFFFFFFFFFFFFFF"},
        {BigInteger("-18446744073709551616"), "FFFFFFFF0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.ToHexString(), c.hex);
        // The words from GetDigits still carry the sign, so they restore the value where the hex
        // text could not.
        EXPECT_EQ(BigInteger(c.value.GetDigits()), c.value);
    }
    // The words are listed with the highest first, and zero still uses one word.
    EXPECT_EQ(BigInteger(-5).GetDataAsString(), "DataUsed=2 [FFFFFFFF FFFFFFFB]");
    EXPECT_EQ(BigInteger(0).GetDataAsString(), "DataUsed=1 [00000000]");

    // Words are given lowest first, and the top bit of the last word taken is the sign. The first
    // word alone is -1, but followed by a zero word it is 4294967295.
    const std::vector<uint32_t> words = {0xFFFFFFFFu, 0u, 0x80000000u};
    EXPECT_EQ(BigInteger(std::span<const uint32_t>(words.data(), 1)), -1);
    EXPECT_EQ(BigInteger(words, 2), BigInteger("4294967295"));
    EXPECT_EQ(BigInteger(words, 1, 1), 0);
    // Offset 1 and length 2 take the words 0 and 80000000 (hex), which make -2^63.
    EXPECT_EQ(BigInteger(words, 1, 2), -BigInteger::Pow(2, 63));
    // Two words from offset 2 would run past the three available.
    EXPECT_EQ(ParamOf([&] { BigInteger v(words, 2, 2); }), "length");

    DigitsArray digits(2, 1);
    digits[0] = 0xFFFFFFFFu;
    // Writing a word does not settle how many are in use, so the count is refreshed after each
    // change before it is read.
    digits.ResetDataUsed();
    EXPECT_EQ(digits.DataUsed(), 1u);
    EXPECT_EQ(BigInteger(digits).ToString(), "4294967295");  // the spare word keeps it positive
    digits[1] = digits[2] = DigitsArray::AllBits;
    digits.ResetDataUsed();
    EXPECT_EQ(digits.DataUsed(), 2u);
    EXPECT_EQ(BigInteger(digits), -1);
}

// Each limit is tried from both sides: the last value that fits converts, and the next one raises
// instead of wrapping. An unsigned target also refuses -1.
TEST(BigInteger, NarrowingConversionsCheckTheRange) {
    EXPECT_EQ(BigInteger::ToInt16(BigInteger(-32768)), -32768);
    EXPECT_THROW(BigInteger::ToInt16(BigInteger(32768)), NumberOverflowError);
    EXPECT_EQ(BigInteger::ToUInt16(BigInteger(65535)), 65535);
    EXPECT_THROW(BigInteger::ToUInt16(BigInteger(-1)), NumberOverflowError);
    EXPECT_EQ(BigInteger::ToInt32(BigInteger("-2147483648")), INT32_MIN);
    EXPECT_THROW(BigInteger::ToInt32(BigInteger("2147483648")), NumberOverflowError);
    EXPECT_EQ(BigInteger::ToUInt32(BigInteger("4294967295")), UINT32_MAX);
    EXPECT_EQ(BigInteger::ToInt64(BigInteger("-9223372036854775808")), INT64_MIN);
    EXPECT_THROW(BigInteger::ToInt64(BigInteger("9223372036854775808")), NumberOverflowError);
    EXPECT_EQ(BigInteger::ToUInt64(BigInteger("18446744073709551615")), UINT64_MAX);
    EXPECT_THROW(BigInteger::ToUInt64(BigInteger("18446744073709551616")), NumberOverflowError);
}

TEST(BigInteger, ConvertsToAndFromTextAndComparesByValue) {
    // As the player record keeps its coin balance.
    BigInteger coins = std::string("1000000000000000000000");
    // The sum turns into text through the implicit conversion to std::string.
    const std::string text = coins + BigInteger(1);
    EXPECT_EQ(text, "1000000000000000000001");
    EXPECT_TRUE(coins == BigInteger("1000000000000000000000"));
    // Text is turned back into a number for this comparison.
    EXPECT_TRUE(coins != text);
    EXPECT_LT(coins, BigInteger(text));
    EXPECT_GT(BigInteger(-1), BigInteger("-2"));
    EXPECT_EQ(coins.CompareTo(text), -1);
    EXPECT_TRUE(BigInteger(7).Equals(7u));
    EXPECT_EQ(StringFormat("[Coin]{0}", BigInteger(-42)), "[Coin]-42");

    BigInteger n = 9;
    // The postfix form returns the old value 9 and leaves 10, so the prefix form after it gives
    // 11.
    EXPECT_EQ(n++, 9);
    EXPECT_EQ(++n, 11);
    EXPECT_EQ(--n, 10);
    EXPECT_TRUE(BigInteger().IsZero());
    EXPECT_EQ(BigInteger::Abs(-5), 5);
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
}

TEST(BigInteger, CopiesAndMovesKeepTheirOwnValue) {
    // About 793 bits, far more than a built-in integer holds.
    const BigInteger wide = BigInteger::Pow(3, 500);
    BigInteger copy = wide;
    BigInteger moved = std::move(copy);
    copy = BigInteger(5);  // a moved-from value can be given a new one
    EXPECT_EQ(moved, wide);
    EXPECT_EQ(copy, 5);
    // Assigning a value to itself must leave it intact.
    BigInteger& self = moved;
    moved = self;
    EXPECT_EQ(moved, wide);
    std::vector<BigInteger> list(20, wide);
    // Growing from 20 to 200 elements moves the list to new storage, so the old elements must
    // survive being relocated.
    list.resize(200, BigInteger(-1));
    EXPECT_EQ(list[19], wide);
    EXPECT_EQ(list[199], -1);
}

}  // namespace
