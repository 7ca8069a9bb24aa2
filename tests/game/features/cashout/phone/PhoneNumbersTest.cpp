// The rules of the phone-number entry: the built-in countries as UTF-8, the
// country a number's start names, the separators typed numbers get, and the
// numbers that may be sent.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/features/cashout/phone/PhoneNumbers.h"

namespace {

using ProjectApp::VerifyCodeRequestArgs;
namespace PhoneNumbers = ProjectApp::PhoneNumbers;

std::vector<VerifyCodeRequestArgs> BuiltIn() {
    return PhoneNumbers::ParseCountries(PhoneNumbers::BuiltInCountryText());
}

TEST(PhoneNumbersTest, TheBuiltInListHolds236CountriesWithTheirUtf8Names) {
    const std::vector<VerifyCodeRequestArgs> countries = BuiltIn();
    ASSERT_EQ(countries.size(), 236u);
    const struct {
        size_t index;
        VerifyCodeRequestArgs country;
    } cases[] = {
        {0, {"376", "AD", "Andorra"}},
        {3, {"1", "AG", "Antigua"}},
        {38, {"225", "CI", "C\xC3\xB4te d'Ivoire"}},
        {42, {"86", "CN", "China"}},
        {47, {"599", "CW", "Cura\xC3\xA7" "ao"}},
        {177, {"262", "RE", "R\xC3\xA9union"}},
        {235, {"263", "ZW", "Zimbabwe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(countries.at(c.index), c.country);
    }
    std::set<std::string> isoCodes;
    int sharingOne = 0;
    std::vector<std::string> sharing44;
    for (const VerifyCodeRequestArgs& c : countries) {
        isoCodes.insert(c.isoCode);
        ASSERT_EQ(c.isoCode.size(), 2u) << c.name;
        EXPECT_TRUE(c.isoCode[0] >= 'A' && c.isoCode[0] <= 'Z' && c.isoCode[1] >= 'A' && c.isoCode[1] <= 'Z');
        EXPECT_FALSE(c.dialCode.empty()) << c.name;
        EXPECT_EQ(c.dialCode.find_first_not_of("0123456789"), std::string::npos) << c.name;
        sharingOne += c.dialCode == "1" ? 1 : 0;
        if (c.dialCode == "44") sharing44.push_back(c.isoCode);
    }
    EXPECT_EQ(isoCodes.size(), 236u);
    EXPECT_EQ(sharingOne, 25);
    EXPECT_EQ(sharing44, (std::vector<std::string>{"GB", "GG", "IM", "JE"}));
}

TEST(PhoneNumbersTest, ParsingStopsAtTheFirstEmptyEntryAndSkipsBrokenOnes) {
    const std::vector<VerifyCodeRequestArgs> parsed = PhoneNumbers::ParseCountries("1:US:United States|broken|7:RU:Russia||44:GB:UK|");
    EXPECT_EQ(parsed, (std::vector<VerifyCodeRequestArgs>{{"1", "US", "United States"}, {"7", "RU", "Russia"}}));
    EXPECT_TRUE(PhoneNumbers::ParseCountries("").empty());
    EXPECT_TRUE(PhoneNumbers::ParseCountries("|86:CN:China|").empty());
}

TEST(PhoneNumbersTest, TheNumbersStartNamesTheFirstCountryOfItsDialCode) {
    const std::vector<VerifyCodeRequestArgs> countries = BuiltIn();
    const struct {
        const char* typed;
        const char* iso;  // none: nullptr
    } cases[] = {
        {"+86", "CN"},           {"+86 138", "CN"},  {"+447911", "GB"}, {"+1", "AG"},
        {"+1 242", "AG"},        {"+7", "KZ"},       {"+35512", "AL"},  {" ++262 ", "RE"},
        {"+999", nullptr},       {"+", nullptr},     {"", nullptr},     {"+0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<VerifyCodeRequestArgs> found = PhoneNumbers::RecogniseCountry(countries, c.typed);
        if (!c.iso) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->isoCode, c.iso);
    }
    EXPECT_EQ(PhoneNumbers::FindCountry(countries, "CA")->dialCode, "1");
    EXPECT_FALSE(PhoneNumbers::FindCountry(countries, "XX"));
}

TEST(PhoneNumbersTest, ASeparatorGoesInWhereTheTableSays) {
    const struct {
        const char* text;
        const char* dialCode;
        const char* grouped;  // nullptr: none
    } cases[] = {
        {"+861", "86", "+86 1"},
        {"+86 1381", "86", "+86 138 1"},
        {"+86 138 12345", "86", "+86 138 1234 5"},
        {"+86 13", "86", nullptr},
        {"+12", "1", "+1 2"},
        {"+1 2345", "1", "+1 234-5"},
        {"+1 234-5678", "1", "+1 234-567-8"},
        {"+628", "62", "+62 8"},
        {"+62 8123", "62", "+62 812-3"},
        {"+62 812-3456", "62", "+62 812-345-6"},
        {"+551", "55", "+55 1"},
        {"+55 119", "55", "+55 11 9"},
        {"+55 11 98765", "55", "+55 11 9876-5"},
        {"+4479", "44", nullptr},
        {"+447911123", "44", nullptr},
        {"+8\xC3\xA9", "86", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> grouped = PhoneNumbers::WithSeparator(c.text, c.dialCode);
        if (!c.grouped) {
            EXPECT_FALSE(grouped);
        } else {
            EXPECT_EQ(grouped, std::optional<std::string>(c.grouped));
        }
    }
}

TEST(PhoneNumbersTest, OnlyACleanedNumberOfThePatternMayBeSent) {
    const struct {
        const char* typed;
        const char* cleaned;
        bool sendable;
    } cases[] = {
        {"+86 138 1234 5678", "+8613812345678", true},
        {"+1 234-567-8901", "+12345678901", true},
        {"  +44 7911 123456\t", "+447911123456", true},
        {"(86)13812345678", "(86)13812345678", true},
        {"++44.7911/123", "++44.7911/123", true},
        // The last bracket admits a backslash and the letter s, not white space.
        {"+86\\138", "+86\\138", true},
        {"+86s138", "+86s138", true},
        {"+86\t138", "+86\t138", false},
        {"abc", "abc", false},
        {"+86 138x", "+86138x", false},
        {"+(12345)", "+(12345)", false},
        {"+", "+", false},
        {"", "", false},
        {"   ", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string cleaned = PhoneNumbers::CleanNumber(c.typed);
        EXPECT_EQ(cleaned, c.cleaned);
        EXPECT_EQ(PhoneNumbers::IsSendable(cleaned), c.sendable);
    }
}

TEST(PhoneNumbersTest, ANumberIsLoggedOnlyMasked) {
    EXPECT_EQ(PhoneNumbers::ForLog("+8613812345678"), "*** (14 chars)");
}

}  // namespace
