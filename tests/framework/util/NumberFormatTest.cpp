/*
 * Pins the exact texts that the number formatters produce, from the table of unit suffixes up to
 * balances of hundreds of digits. Entry n of the table stands for 1000 to the power n, and the
 * formatters choose the entry from the number of digits. They differ in when a unit appears and in
 * how the rest is rounded, so the cases sit close to those limits. A last test repeats some calls
 * under another global locale, since the texts must be the same on each device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "framework/util/math/BigInteger.h"
#include "framework/util/math/MathUtil.h"
#include "framework/util/math/NumberFormat.h"

using namespace ZendricCore;

namespace {

TEST(NumberFormat, UnitTableHas107Suffixes) {
    const auto& u = NumberUnitFormat::Units;
    // Fatal, because the cases below index as far as entry 106.
    ASSERT_EQ(u.size(), 107u);
    struct Case {
        size_t n;
        const char* suffix;
    };
    // The rows are uneven: a and b run to z, but c ends at cy in entry 81 and da follows, and d
    // ends at dy. That makes 5 + 26 + 26 + 25 + 25 = 107, so computing the letters from the index
    // would go wrong from entry 82 on.
    const Case cases[] = {
        {0, ""},    {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},   {5, "aa"},  {13, "ai"}, {14, "aj "},
        {15, "ak"}, {30, "az"}, {31, "ba"}, {56, "bz"}, {57, "ca"}, {81, "cy"}, {82, "da"}, {106, "dy"},
    };
    for (const auto& c : cases) EXPECT_EQ(u[c.n], c.suffix) << "entry " << c.n;
    // Every entry from 5 on is two lowercase letters in order (the blank of entry 14 aside).
    for (size_t n = 6; n < u.size(); ++n) {
        // Cuts the suffix to two letters so that the trailing blank of entry 14 does not count.
        // The strict comparison also rules out duplicates.
        const std::string prev(u[n - 1].substr(0, 2));
        const std::string cur(u[n].substr(0, 2));
        ASSERT_EQ(cur.size(), 2u);
        EXPECT_LT(prev, cur) << "entry " << n;
    }
}

TEST(NumberFormat, DigitCount) {
    struct Case {
        double value;
        int want;
    };
    // The count is the base-10 logarithm rounded up, not the number of written digits: 1000 gives
    // 3 and 1001 gives 4. Values up to 1, negative ones and infinity give 0.
    const Case cases[] = {{1000, 3},
                          {1001, 4},
                          {999, 3},
                          {1, 0},
                          {0.5, 0},
                          {-5000, 0},
                          {10, 1},
                          {11, 2},
                          {1e6, 6},
                          {2.5e6, 7},
                          {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases) EXPECT_EQ(NumberUnitFormat::DigitCount(c.value), c.want) << c.value;
}

TEST(NumberFormat, UnitTexts) {
    // The calls run while the table is being built, so a failure shows the two texts but not the
    // call behind them.
    struct Case {
        std::string got, want;
    };
    // Whole units are cut and follow DigitCount, so exactly 1000000 has a count of 6 and stays
    // "1000K". FormatUnits rounds, and drops the decimals when no unit applies: 12.5 becomes "13".
    // FormatCeilUnits rounds up, so 1000001 gives "1,001K", and it writes negatives out in full.
    // The text version cuts digits and counts leading zeros: "0001234567" has ten digits, takes M
    // and keeps 0001. INT64_MIN is included because its absolute value does not fit an int64_t.
    const Case cases[] = {
        {NumberUnitFormat::FormatWholeUnits(1500), "1K"},
        {NumberUnitFormat::FormatWholeUnits(2500000), "2M"},
        {NumberUnitFormat::FormatWholeUnits(999), "999"},
        {NumberUnitFormat::FormatWholeUnits(999.9), "999"},
        {NumberUnitFormat::FormatWholeUnits(1000000), "1000K"},
        {NumberUnitFormat::FormatWholeUnits(123456789012.0), "123B"},
        {NumberUnitFormat::FormatWholeUnits(3.2e15), "3aa"},
        {NumberUnitFormat::FormatWholeUnits(-2500), "-2500"},
        {NumberUnitFormat::FormatUnits(1500, 1), "1.5K"},
        {NumberUnitFormat::FormatUnits(999.6, 2), "1000"},
        {NumberUnitFormat::FormatUnits(12.5, 2), "13"},
        {NumberUnitFormat::FormatUnits(1234567, 2), "1.23M"},
        {NumberUnitFormat::FormatUnits(1999999, 0), "2M"},
        {NumberUnitFormat::FormatUnits(4.5e42, 1), "4.5aj "},
        {NumberUnitFormat::FormatCeilUnits(123456), "123,456"},
        {NumberUnitFormat::FormatCeilUnits(1234567), "1,235K"},
        {NumberUnitFormat::FormatCeilUnits(2147483647), "2,148M"},
        {NumberUnitFormat::FormatCeilUnits(1000001), "1,001K"},
        {NumberUnitFormat::FormatCeilUnits(1), "1"},
        {NumberUnitFormat::FormatCeilUnits(-1234567), "-1,234,567"},
        {NumberUnitFormat::FormatUnitsWithSeparator(123456789, ","), "123,457K"},
        {NumberUnitFormat::FormatUnitsWithSeparator(1234567.4, " "), "1 234 567"},
        {NumberUnitFormat::FormatUnitsWithSeparator(999, ","), "999"},
        {NumberUnitFormat::FormatUnitsWithSeparator(12345678901.0, "."), "12.346M"},
        {NumberUnitFormat::FormatUnitsWithSeparator(123456789012.0, ","), "123,457M"},
        {NumberUnitFormat::GroupWithDots(1234567), "1.234.567"},
        {NumberUnitFormat::GroupWithDots(999), "999"},
        {NumberUnitFormat::GroupWithDots(100000), "100.000"},
        {NumberUnitFormat::GroupWithDots(-1234), "-1.234"},
        {NumberUnitFormat::GroupWithDots(INT64_MIN), "-9.223.372.036.854.775.808"},
        {NumberTextFormat::FormatWithUnits("1234567"), "1,234K"},
        {NumberTextFormat::FormatWithUnits("123456789"), "123,456K"},
        {NumberTextFormat::FormatWithUnits("1234567890"), "1,234M"},
        {NumberTextFormat::FormatWithUnits("123456"), "123,456"},
        {NumberTextFormat::FormatWithUnits("12345678.9"), "12,345K"},
        {NumberTextFormat::FormatWithUnits("7"), "7"},
        {NumberTextFormat::FormatWithUnits("-1234567"), "-1,234K"},
        {NumberTextFormat::FormatWithUnits("0001234567"), "0,001M"},
        {NumberTextFormat::FormatWithUnits("0001234"), "0,001K"},
        {NumberTextFormat::FormatWithUnits("000123"), "000,123"},
        {NumberTextFormat::FormatWithUnits("-000000123"), "000,000K"},
        {NumberTextFormat::FormatWithUnits("-0000000"), "0,000K"},
        {NumberTextFormat::FormatWithUnits("12a4"), "0"},
        {NumberTextFormat::FormatWithUnits(""), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(NumberFormat, BigBalancesUseTheLastUnit) {
    // Twelve digits and 318 zeros make 330 digits. The last unit, entry 106, covers 106 * 3 = 318
    // of them, so the twelve that remain are grouped in front of it however many they are.
    const std::string digits330 = "123456789012" + std::string(318, '0');
    EXPECT_EQ(NumberTextFormat::FormatWithUnits(digits330), "123,456,789,012dy");
    // A BigInteger balance's text, as the coin display would pass it.
    EXPECT_EQ(NumberTextFormat::FormatWithUnits(BigInteger::Pow(10, 20).ToString()), "100,000aa");
    // One more digit moves to the next unit: 21 digits leave six in front of aa, while 22 leave
    // four in front of ab.
    EXPECT_EQ(NumberTextFormat::FormatWithUnits(BigInteger::Pow(10, 21).ToString()), "1,000ab");
}

TEST(NumberFormat, FixedPointRoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* want;
    };
    // 2.5 and 0.125 are exact in binary and so are true halves, while 1.005 is stored slightly
    // below its written value and rounds down. A negative value that rounds to zero loses its
    // sign, and large values are written without an exponent.
    const Case cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.00"},  // 1.00499999...
        {-0.04, 1, "0.0"},
        {999.96, 1, "1000.0"},
        {1e21, 0, "1000000000000000000000"},
        {0.1, 20, "0.10000000000000000555"},
        {5e-324, 3, "0.000"},
        {7, 3, "7.000"},
        {std::nan(""), 2, "NaN"},
        {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedPointText(c.value, c.decimals), c.want) << c.value;
}

// A locale with "," as decimal point and "." for thousands, as many devices use.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Each character of this string is a group size as a number, so the byte 3 means groups of
    // three digits; the character '3' would mean 51.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, TextsDoNotFollowTheDeviceLocale) {
    // The locale takes over the facet made with new and deletes it with its last reference, so no
    // delete is needed here.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(NumberUnitFormat::FormatUnits(1500, 1), "1.5K");
    EXPECT_EQ(NumberUnitFormat::FormatUnitsWithSeparator(1234567, ","), "1,234,567");
    EXPECT_EQ(MathUtil::ToOneDecimalText(2.25f), "2.3");
    EXPECT_EQ(BigInteger("1234567").ToString(), "1234567");
    // Reached even after a mismatch, since the checks above are not fatal. An ASSERT would return
    // early and leave later tests running in the comma locale.
    std::locale::global(saved);
}

}  // namespace
