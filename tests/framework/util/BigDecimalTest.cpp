/*
 * Checks decimal arithmetic that works on numbers held as text. Most cases are tables of operands
 * and the exact text expected, since the form of a result (sign, leading and trailing zeros)
 * matters as much as its value. The static functions take texts, while the operators work on
 * BigDecimal values and use a scale shared by the whole process. That scale limits the fraction
 * digits of divisions and comparisons, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/util/math/BigDecimal.h"

using namespace ZendricCore;

namespace {

// The shared scale is process-wide; every case starts from the default.
class BigDecimalTest : public ::testing::Test {
protected:
    BigDecimalTest() { BigDecimal::setscale(100); }
    // Resetting here as well keeps a test that sets another scale, such as 3, from affecting
    // whatever runs next in the process.
    ~BigDecimalTest() override { BigDecimal::setscale(100); }
};

// Picks the function for an operator sign. An unknown sign gives "?", which matches no expected
// result, so a slip in the table fails instead of passing.
std::string Apply(char op, const std::string& l, const std::string& r) {
    switch (op) {
        case '+':
            return BigDecimal::Add(l, r);
        case '-':
            return BigDecimal::Subtract(l, r);
        case '*':
            return BigDecimal::Multiply(l, r);
        case '/':
            return BigDecimal::Divide(l, r);
        case '%':
            return BigDecimal::Modulus(l, r);
        case '^':
            return BigDecimal::Pow(l, r);
    }
    return "?";
}

// Results come in their shortest form: 1.50 - 0.5 is "1", 007.100 + 0 is "7.1", and a zero carries
// no minus. An empty text counts as 0.
TEST_F(BigDecimalTest, OperationsOnTexts) {
    struct Case {
        const char* left;
        char op;
        const char* right;
        std::string want;
    };
    // Modulus drops the fractions of both operands first, so 7.9 % 3 is 7 % 3 = 1, and 5 % 0.5 has
    // a divisor of 0 and gives 0. Its sign follows the left operand. Pow cuts the exponent the
    // same way: 3.9 acts as 3, and -0.5 as 0, which gives 1. A whole negative exponent gives 0,
    // and so does the 19-digit one.
    const Case cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.50", '-', "0.5", "1"},
        {"-2.5", '*', "4", "-10"},
        {"1", '-', "3", "-2"},
        {"-0.5", '+', "0.5", "0"},
        {"-1.5", '-', "-1.5", "0"},
        {"007.100", '+', "0", "7.1"},
        {"+5", '+', "-7", "-2"},
        {"", '+', "2.5", "2.5"},
        {"5.", '+', "1", "6"},
        {"123456789012345678901234567890.123", '+', "0.877", "123456789012345678901234567891"},
        {"0.001", '*', "0.001", "0.000001"},
        {"-3", '*', "-3", "9"},
        {"-0.0001", '*', "0", "0"},
        {"1", '/', "3", "0." + std::string(100, '3')},
        {"2", '/', "3", "0." + std::string(100, '6')},
        {"10", '/', "4", "2.5"},
        {"-7", '/', "2", "-3.5"},
        {"1", '/', "-8", "-0.125"},
        {"0.5", '/', "0.25", "2"},
        {"", '/', "5", "0"},
        {"7", '%', "3", "1"},
        {"-7", '%', "3", "-1"},
        {"7.9", '%', "3", "1"},
        {"7", '%', "-3", "1"},
        {"-6", '%', "3", "0"},
        {"5", '%', "0.5", "0"},
        {"", '%', "5", "0"},
        {"123456789012345678901234567890", '%', "97", "52"},
        {"5", '%', "100000000000000000000", "5"},
        {"2", '^', "10", "1024"},
        {"2", '^', "3", "8"},
        {"2", '^', "-1", "0"},
        {"5", '^', "0", "1"},
        {"3", '^', "", "1"},
        {"1.5", '^', "2", "2.25"},
        {"0.1", '^', "3", "0.001"},
        {"-2", '^', "3", "-8"},
        {"-2", '^', "2", "4"},
        {"2", '^', "3.9", "8"},
        {"2", '^', "-0.5", "1"},
        {"10", '^', "1234567890123456789", "0"},
        {"2", '^', "100", "1267650600228229401496703205376"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.op + " " + c.right);
        EXPECT_EQ(Apply(c.op, c.left, c.right), c.want);
    }
}

TEST_F(BigDecimalTest, DivisionIsCutAtTheScale) {
    EXPECT_EQ(BigDecimal::Divide("1", "3", 2), "0.33");
    // The digits are cut, not rounded: 0.666... becomes 0.66.
    EXPECT_EQ(BigDecimal::Divide("2", "3", 2), "0.66");
    // When the cut leaves nothing but zero, the minus goes too.
    EXPECT_EQ(BigDecimal::Divide("-1", "3", 0), "0");
    EXPECT_EQ(BigDecimal::Divide("22", "7", 0), "3");
    // A negative scale works like 0.
    EXPECT_EQ(BigDecimal::Divide("22", "7", -5), "3");
    // The first non-zero digit of 0.001 is the third, so two digits leave 0 and three keep it.
    EXPECT_EQ(BigDecimal::Divide("1", "1000", 2), "0");
    EXPECT_EQ(BigDecimal::Divide("1", "1000", 3), "0.001");
    BigDecimal::setscale(3);
    // The operator has no scale argument and takes the shared one.
    EXPECT_EQ((BigDecimal(1) / BigDecimal(3)).value, "0.333");
    // The setter stores a negative scale as 0, so 7 / 2 below is cut from 3.5 to 3.
    BigDecimal::setscale(-4);
    EXPECT_EQ(BigDecimal::getscale(), 0);
    EXPECT_EQ((BigDecimal(7) / BigDecimal(2)).value, "3");
}

TEST_F(BigDecimalTest, InvalidOperandsGiveNeutralResults) {
    // For an invalid operand the first three operations return a zero written out with all scale
    // digits, whereas the others return a plain "0". A caller comparing texts has to expect both
    // forms.
    const std::string zeroOfDefaultScale = "0." + std::string(100, '0');
    // ".5" is refused as an operand, although "5." is accepted and the functions that split a
    // number take ".5".
    const char* invalid[] = {"abc", "1e5", " 1", "1,000", ".5", "-", "1.2.3", "--1", "NaN"};
    for (const char* bad : invalid) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(BigDecimal::Add(bad, "1"), zeroOfDefaultScale);
        EXPECT_EQ(BigDecimal::Subtract("1", bad), zeroOfDefaultScale);
        EXPECT_EQ(BigDecimal::Multiply(bad, "2"), zeroOfDefaultScale);
        EXPECT_EQ(BigDecimal::Divide(bad, "1"), "0");
        EXPECT_EQ(BigDecimal::Modulus(bad, "2"), "0");
        EXPECT_EQ(BigDecimal::Pow(bad, "2"), "0");
        // An invalid operand compares as 0 even against -5, so a result of 0 does not prove that
        // two texts are equal.
        EXPECT_EQ(BigDecimal::CompareTo(bad, "-5"), 0);
    }
    // A scale passed to the call sets the number of zeros; at 0 the dot is left out as well.
    EXPECT_EQ(BigDecimal::Add("abc", "1", 3), "0.000");
    EXPECT_EQ(BigDecimal::Add("abc", "1", 0), "0");
    EXPECT_EQ((BigDecimal(std::nan("")) + BigDecimal(1)).value, zeroOfDefaultScale);
}

TEST_F(BigDecimalTest, DivisionByZeroRaises) {
    // Runs the function and returns the text of its division error, or a marker if none was
    // raised, so both outcomes can be compared as strings.
    auto message = [](auto f) {
        try {
            f();
        } catch (const DivideByZeroError& e) {
            return std::string(e.what());
        }
        return std::string("(no error)");
    };
    // An empty divisor and a divisor that is zero in value raise the same error type with
    // different messages.
    EXPECT_EQ(message([] { BigDecimal::Divide("1", ""); }), "Divide By ZERO");
    EXPECT_EQ(message([] { BigDecimal::Divide("", ""); }), "Divide By ZERO");
    EXPECT_EQ(message([] { BigDecimal::Modulus("1", ""); }), "Divide By ZERO");
    EXPECT_EQ(message([] { BigDecimal::Divide("1", "0"); }), "Division By ZERO");
    EXPECT_EQ(message([] { BigDecimal::Divide("1", "000.00"); }), "Division By ZERO");
    EXPECT_EQ(message([] { BigDecimal::Divide("1", "-0.0"); }), "Division By ZERO");
    // Modulus raises only for an empty divisor; a written zero gives 0.
    EXPECT_EQ(BigDecimal::Modulus("7", "0"), "0");
}

TEST_F(BigDecimalTest, ComparisonLooksAtScaleFractionDigits) {
    struct Case {
        std::string left, right;
        int want;
    };
    // At the default scale of 100 a difference in fraction digit 101 is not seen, while one in
    // digit 100 is. The minus of a zero counts only if the text has a fraction: -0.0 sorts below
    // 0, but -0 equals it.
    const Case cases[] = {
        {"1", "1." + std::string(100, '0') + "1", 0},
        {"1", "1." + std::string(99, '0') + "1", -1},
        {"1.5", "1.50", 0},
        {"-0", "0", 0},
        {"-0.0", "0", -1},
        {"0", "-0.0", 1},
        {"-0.0", "-0.00", 0},
        {"-1", "-2", 1},
        {"-2.5", "-2.25", -1},
        {"10", "9", 1},
        {"0.09", "0.1", -1},
        {"-0.5", "0.5", -1},
        {"", "0", 0},
        {"007", "7", 0},
        {"+3", "3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left + " <=> " + c.right);
        EXPECT_EQ(BigDecimal::CompareTo(c.left, c.right), c.want);
    }
    // The third argument limits the digits for this call: 1.001 equals 1 at two digits and is
    // larger at three.
    EXPECT_EQ(BigDecimal::CompareTo("1", "1.001", 2), 0);
    EXPECT_EQ(BigDecimal::CompareTo("1", "1.001", 3), -1);
}

TEST_F(BigDecimalTest, OperatorsUseTheValuesAndTheSharedScale) {
    const BigDecimal a("1.50");
    const BigDecimal b("1.5");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // Equals compares the texts, so 1.50 and 1.5 differ here although == finds them equal.
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(BigDecimal("1.50")));
    EXPECT_TRUE(BigDecimal("-3") < BigDecimal(2));
    EXPECT_TRUE(BigDecimal("2.01") >= b);
    EXPECT_EQ((a + 0.25).value, "1.75");
    EXPECT_EQ((BigDecimal(10) - "12.5").value, "-2.5");
    EXPECT_EQ((a * a).value, "2.25");
    // ^ means power here. It binds more weakly than + or *, so mixed expressions need brackets.
    EXPECT_EQ((BigDecimal(2) ^ 10).value, "1024");
    EXPECT_EQ((BigDecimal("17") % 5).value, "2");
    // The conversion to a string gives the stored text, trailing zero included.
    const std::string text = a;
    EXPECT_EQ(text, "1.50");
    EXPECT_EQ(a.ToString(), "1.50");
}

TEST_F(BigDecimalTest, ConstructorsGiveTheOrdinaryDecimalText) {
    // A double becomes its short decimal text, not the long binary expansion of 0.1, and has no
    // exponent even at 1e20 or 1e-7.
    EXPECT_EQ(BigDecimal(0.1).value, "0.1");
    EXPECT_EQ(BigDecimal(1e20).value, "100000000000000000000");
    EXPECT_EQ(BigDecimal(1e-7).value, "0.0000001");
    EXPECT_EQ(BigDecimal(2.5f).value, "2.5");
    EXPECT_EQ(BigDecimal(-42).value, "-42");
    EXPECT_EQ(BigDecimal(UINT64_MAX).value, "18446744073709551615");
    EXPECT_EQ(BigDecimal(INT64_MIN).value, "-9223372036854775808");
    // A character stands for its digit, not for its character code.
    EXPECT_EQ(BigDecimal('7').value, "7");
    EXPECT_EQ(BigDecimal(BigInteger::Pow(2, 70)).value, "1180591620717411303424");
    // Text is stored as given; it takes its short form only in the result of an operation.
    EXPECT_EQ(BigDecimal("007.50").value, "007.50");
    EXPECT_EQ(BigDecimal().value, "");
}

TEST_F(BigDecimalTest, RoundKeepsExactlyTheScaleDigits) {
    struct Case {
        const char* value;
        int scale;
        const char* want;
    };
    // Halves round away from zero, so -1.25 becomes -1.3. A carry may add a digit (9.95 gives
    // 10.0), and missing digits are filled with zeros. A negative scale or an invalid text leaves
    // the value untouched.
    const Case cases[] = {
        {"7", 2, "7.00"},   {"1.2", 3, "1.200"},  {"9.95", 1, "10.0"},   {"-1.25", 1, "-1.3"},
        {"1.24", 1, "1.2"}, {"0.999", 2, "1.00"}, {"-9.96", 1, "-10.0"}, {"12.", 1, "12.0"},
        {"7", 0, "7"},      {"1.25", -1, "1.25"}, {"abc", 2, "abc"},     {"3.14159", 4, "3.1416"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // round changes the object itself, so each case needs its own.
        BigDecimal v(c.value);
        v.round(c.scale);
        EXPECT_EQ(v.value, c.want);
    }
}

TEST_F(BigDecimalTest, IntegerAndFractionParts) {
    struct Case {
        const char* value;
        const char* intPart;
        const char* decPart;
    };
    // A missing integer part reads as 0 but keeps its sign, so -.5 gives "-0"; a missing fraction
    // reads as "0".
    const Case cases[] = {
        {"12.34", "12", "34"}, {".5", "0", "5"},   {"-.5", "-0", "5"},
        {"12", "12", "0"},     {"12.", "12", "0"}, {"-3.25", "-3", "25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const BigDecimal v(c.value);
        EXPECT_EQ(v.getIntPart(), c.intPart);
        EXPECT_EQ(v.getDecPart(), c.decPart);
        EXPECT_EQ(BigDecimal::getIntPart(v).value, c.intPart);
        EXPECT_EQ(BigDecimal::getDecPart(v).value, c.decPart);
        EXPECT_EQ(BigDecimal::getLeftOfDot(c.value), c.intPart);
    }
}

TEST_F(BigDecimalTest, NumberConversionsRaiseOnBadText) {
    EXPECT_EQ(BigDecimal("123").toInt(), 123);
    EXPECT_EQ(BigDecimal("-2147483648").toInt(), INT32_MIN);
    EXPECT_EQ(BigDecimal("+7").toULong(), 7u);
    EXPECT_EQ(BigDecimal("18446744073709551615").toULong(), UINT64_MAX);
    EXPECT_EQ(BigDecimal("-9223372036854775808").toLong(), INT64_MIN);
    // Negative zero fits an unsigned type, whereas -1 raises an overflow.
    EXPECT_EQ(BigDecimal("-0").toUInt(), 0u);
    EXPECT_THROW(BigDecimal("2147483648").toInt(), NumberOverflowError);
    EXPECT_THROW(BigDecimal("-1").toUInt(), NumberOverflowError);
    EXPECT_THROW(BigDecimal("99999999999999999999").toULong(), NumberOverflowError);
    // A fraction is a format error for the integer conversions and is not cut off.
    EXPECT_THROW(BigDecimal("1.5").toInt(), NumberFormatError);
    EXPECT_THROW(BigDecimal("abc").toLong(), NumberFormatError);
    // An empty text counts as 0 in arithmetic but cannot be converted to a number.
    EXPECT_THROW(BigDecimal("").toInt(), NumberFormatError);
    EXPECT_DOUBLE_EQ(BigDecimal("1.5").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(BigDecimal("+2.25").toDouble(), 2.25);
    EXPECT_FLOAT_EQ(BigDecimal("3.25").toFloat(), 3.25f);
    EXPECT_THROW(BigDecimal("abc").toDouble(), NumberFormatError);
    EXPECT_THROW(BigDecimal("1.5x").toDouble(), NumberFormatError);
    // Too large for a double, which raises; the tiny value below becomes 0 without an error.
    EXPECT_THROW(BigDecimal("1" + std::string(400, '0')).toDouble(), NumberOverflowError);
    EXPECT_EQ(BigDecimal("0." + std::string(400, '0') + "1").toDouble(), 0.0);
}

}  // namespace
