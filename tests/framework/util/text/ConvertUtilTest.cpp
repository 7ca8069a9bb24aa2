/*
 * Pins down how text becomes numbers, booleans, lists, maps and enum members, including what comes
 * back when the text does not fit. The scalar readers report failure by returning zero or false,
 * so a caller cannot tell "0" from "abc"; the map reader and the enum lookups return an empty
 * optional instead. Most tests walk a table of input and expected value and stream the input into
 * the failure message. The enum part supplies its own member table, which the lookups reach
 * through an overload chosen by the enum's type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/CommaLocaleGuard.h"
#include "framework/util/text/ConvertUtil.h"
#include "framework/util/text/EnumDescUtil.h"

using namespace ZendricCore;

namespace {

// Outer white space is dropped, then the whole rest must be one optional sign followed directly by
// digits, so " -7 " gives -7 but "- 7" gives 0. Overflow gives 0 as well: "2147483648" is one past
// the largest int32_t and is neither clamped nor wrapped.
TEST(ConvertUtil, ToInt) {
    struct Case {
        const char* text;
        int32_t want;
    };
    const Case cases[] = {
        {"12a", 0},          {"", 0},           {"2147483648", 0}, {" -7 ", -7},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"+5", 5},           {"+-5", 0},        {"--5", 0},        {"- 7", 0},
        {"1.0", 0},          {"1e3", 0},        {"0x10", 0},       {"1,000", 0},
        {"\t42\r\n", 42},    {"007", 7},        {"-0", 0},         {"+", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertUtil::ToInt(c.text), c.want) << '"' << c.text << '"';
}

// A dot is the only decimal separator, and hex, "nan", "inf" and suffixes are refused. A value too
// large for the type gives 0 and not infinity: "1e39" exceeds the float limit of about 3.4e38,
// while the double reader still takes "1e308".
TEST(ConvertUtil, ToFloatAndToDouble) {
    struct Case {
        const char* text;
        double want;
    };
    const Case floats[] = {
        {"abc", 0},   {"1.5", 1.5},  {" -2.5e2 ", -250}, {".5", 0.5},  {"5.", 5},   {"+1.25", 1.25},
        {"1,5", 0},   {"nan", 0},    {"inf", 0},         {"-Infinity", 0}, {"1e39", 0}, {"1e", 0},
        {"", 0},      {"-", 0},      {"0x1p3", 0},       {"1.5f", 0},
    };
    for (const auto& c : floats) EXPECT_EQ(ConvertUtil::ToFloat(c.text), static_cast<float>(c.want)) << c.text;
    const Case doubles[] = {{"0.1", 0.1}, {"1e308", 1e308}, {"1e309", 0}, {"-1.5E-3", -0.0015}, {"1.5.2", 0}};
    for (const auto& c : doubles) EXPECT_EQ(ConvertUtil::ToDouble(c.text), c.want) << c.text;
}

// Pairs a type's limit with its neighbour just outside. A negative text for an unsigned type gives
// 0 and does not wrap, so "-1" is not 255 as a byte.
TEST(ConvertUtil, IntegerRangesOfEveryWidth) {
    EXPECT_EQ(ConvertUtil::ToByte("255"), 255);
    EXPECT_EQ(ConvertUtil::ToByte("256"), 0);
    EXPECT_EQ(ConvertUtil::ToByte("-1"), 0);
    EXPECT_EQ(ConvertUtil::ToSByte("-128"), -128);
    EXPECT_EQ(ConvertUtil::ToSByte("128"), 0);
    EXPECT_EQ(ConvertUtil::ToShort("-32768"), -32768);
    EXPECT_EQ(ConvertUtil::ToShort("32768"), 0);
    EXPECT_EQ(ConvertUtil::ToUShort("65535"), 65535);
    EXPECT_EQ(ConvertUtil::ToUShort("65536"), 0);
    EXPECT_EQ(ConvertUtil::ToUInt("4294967295"), 4294967295u);
    EXPECT_EQ(ConvertUtil::ToUInt("4294967296"), 0u);
    EXPECT_EQ(ConvertUtil::ToUInt("-1"), 0u);
    EXPECT_EQ(ConvertUtil::ToLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ConvertUtil::ToLong("9223372036854775808"), 0);
    EXPECT_EQ(ConvertUtil::ToULong("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(ConvertUtil::ToULong("18446744073709551616"), 0u);
}

// The match is exact and nothing is trimmed, unlike in the number readers: " true" is false
// although " -7 " reads as -7.
TEST(ConvertUtil, ToBoolAcceptsOnlyItsFourTexts) {
    struct Case {
        const char* text;
        bool want;
    };
    const Case cases[] = {{"1", true},     {"TRUE", true},  {"True", true},  {"true", true},
                          {"True ", false}, {" true", false}, {"0", false},   {"tRue", false},
                          {"yes", false},  {"", false},      {"01", false}, {"false", false}};
    for (const auto& c : cases) EXPECT_EQ(ConvertUtil::ToBool(c.text), c.want) << '"' << c.text << '"';
}

// Type names are case-sensitive. An unknown name such as "Int" or "decimal" gives the
// default-constructed value, while a known name with unreadable text gives a zero of that type, so
// the two failures stay distinguishable.
TEST(ConvertUtil, ConvertByTypeName) {
    using V = ConvertUtil::TypedValue;
    struct Case {
        const char* text;
        const char* typeName;
        V want;
    };
    const Case cases[] = {
        {"x", "Int", V{}},
        {"x", "int", V{int32_t{0}}},
        {"42", "int", V{int32_t{42}}},
        {"abc", "string", V{std::string("abc")}},
        {"1", "bool", V{true}},
        {"255", "byte", V{uint8_t{255}}},
        {"-1", "sbyte", V{int8_t{-1}}},
        {"-2", "short", V{int16_t{-2}}},
        {"3", "ushort", V{uint16_t{3}}},
        {"4", "uint", V{uint32_t{4}}},
        {"-5", "long", V{int64_t{-5}}},
        {"7", "ulong", V{uint64_t{7}}},
        {"1.5", "float", V{1.5f}},
        {"2.5", "double", V{2.5}},
        {"1", "decimal", V{}},
        {"1", "", V{}},
    };
    for (const auto& c : cases) {
        const V got = ConvertUtil::ConvertByTypeName(c.text, c.typeName);
        // The alternative matters as well as the number: "3" read as "ushort" must hold a
        // uint16_t, and an int32_t 3 would fail here.
        EXPECT_EQ(got.index(), c.want.index()) << c.typeName;
        EXPECT_TRUE(got == c.want) << c.typeName;
    }
}

TEST(ConvertUtil, ListsAndMapsFromText) {
    EXPECT_EQ(ConvertUtil::ToList("[1, 2 ,3]"), (std::vector<std::string>{"1", "2", "3"}));
    // The third group is an empty one in front, left over from splitting at the inner brackets.
    EXPECT_EQ(ConvertUtil::ToNestedList("[[1,2],[3,4]]").size(), 3u);
    const auto dict = ConvertUtil::ToDict("{a,1},{b,2}");
    // Must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(dict.has_value());
    EXPECT_EQ(dict->at("b"), "2");
    // A repeated key rejects the whole map; neither the first nor the last value wins.
    EXPECT_FALSE(ConvertUtil::ToDict("{a,1},{a,2}").has_value());
    EXPECT_TRUE(ConvertUtil::StartsWithOrdinal("abc", "ab"));
    EXPECT_TRUE(ConvertUtil::EndsWithOrdinal("abc", "bc"));
    EXPECT_FALSE(ConvertUtil::EqualsOrdinal("abc", "ABC"));
}

// The guard has to stay alive for the whole body. A reader that followed a comma locale could stop
// at the dot in "1.5" or accept "1,5" as one and a half.
TEST(ConvertUtil, NoDependenceOnTheDeviceLocale) {
    const qxtest::CommaLocaleGuard guard;
    EXPECT_EQ(ConvertUtil::ToFloat("1.5"), 1.5f);
    EXPECT_EQ(ConvertUtil::ToDouble("-0.25"), -0.25);
    EXPECT_EQ(ConvertUtil::ToFloat("1,5"), 0.0f);
    EXPECT_EQ(ConvertUtil::ToInt("1.000"), 0);
    EXPECT_TRUE(ConvertUtil::ConvertByTypeName("2.5", "double") == ConvertUtil::TypedValue{2.5});
}

}  // namespace

namespace rewards {

enum class Reward { Coin, Gem, Ticket };

// Needs static storage, since EnumMembers hands out a span that points into it. Gem has no
// description, to cover that branch.
constexpr ZendricCore::EnumMember<Reward> kRewardMembers[] = {
    {Reward::Coin, "Coin", "Gold coins"},
    {Reward::Gem, "Gem", std::nullopt},
    {Reward::Ticket, "Ticket", "Raffle ticket"},
};
// The unnamed parameter only selects the overload. Argument-dependent lookup finds the function
// because it sits in the same namespace as Reward.
constexpr std::span<const ZendricCore::EnumMember<Reward>> EnumMembers(Reward) { return kRewardMembers; }

TEST(EnumDescUtil, DescriptionsAndMembersByName) {
    EXPECT_EQ(ZendricCore::EnumDescUtil::GetDescription(Reward::Coin), "Gold coins");
    EXPECT_EQ(ZendricCore::EnumDescUtil::GetDescription(Reward::Ticket), "Raffle ticket");
    EXPECT_FALSE(ZendricCore::EnumDescUtil::GetDescription(Reward::Gem).has_value());
    // 9 is a legal value of the enum's underlying type but has no row in the table; the result is
    // the same as for a member without a description.
    EXPECT_FALSE(ZendricCore::EnumDescUtil::GetDescription(static_cast<Reward>(9)).has_value());

    EXPECT_EQ(ZendricCore::EnumDescUtil::Parse<Reward>("Gem"), Reward::Gem);
    EXPECT_FALSE(ZendricCore::EnumDescUtil::Parse<Reward>("gem").has_value());
    // Gem has the numeric value 1, yet only names are parsed, not numbers.
    EXPECT_FALSE(ZendricCore::EnumDescUtil::Parse<Reward>("1").has_value());
}

}  // namespace rewards
