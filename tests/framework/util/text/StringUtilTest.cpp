/*
 * Covers joining, trimming and byte-wise comparison of strings, the builder that StringUtil lends
 * out, and the comparer used for sorting by key. The lent builder is one shared object that stays
 * separate from the work of Concat and Format, so a caller may fill it while calling those.
 * Comparisons take no account of case rules or language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/util/text/OrdinalStringComparer.h"
#include "framework/util/text/StringCaseUtil.h"
#include "framework/util/text/StringUtil.h"

using namespace ZendricCore;

namespace {

TEST(StringUtil, JoiningLeavesNothingOfAnEarlierCall) {
    EXPECT_EQ(StringUtil::Concat("a", "b"), "ab");
    EXPECT_EQ(StringUtil::Concat("c", "d", "e"), "cde");
    EXPECT_EQ(StringUtil::Concat("", "x", ""), "x");
}

TEST(StringUtil, LentBuilderIsEmptyAndSeparateFromTheFormatBuilder) {
    EXPECT_EQ(StringUtil::Concat("01234", "56789").size(), 10u);
    EXPECT_TRUE(StringUtil::GetBuilder().empty());
    EXPECT_EQ(StringUtil::Format("{0}", std::string(100, 'x')).size(), 100u);
    // Holds a reference, not a copy: the later checks see through it what the other calls do to
    // the shared builder.
    std::string& builder = StringUtil::GetBuilder();
    EXPECT_TRUE(builder.empty());

    builder += "mine";
    EXPECT_EQ(StringUtil::Concat("a", "b"), "ab");
    EXPECT_EQ(builder, "mine");
    // Releasing empties the text but keeps the object, so the old reference stays valid and the
    // next GetBuilder returns the same address.
    StringUtil::ReleaseBuilder();
    EXPECT_TRUE(builder.empty());
    EXPECT_EQ(&StringUtil::GetBuilder(), &builder);
}

// An empty second text counts as both prefix and suffix but is not equal to "abc". A second text
// longer than the first is simply no match.
TEST(StringUtil, OrdinalComparisons) {
    struct Case {
        const char* text;
        const char* other;
        bool starts, ends, equals;
    };
    const Case cases[] = {
        {"abc", "ab", true, false, false}, {"abc", "bc", false, true, false}, {"abc", "abc", true, true, true},
        {"abc", "", true, true, false},    {"ab", "abc", false, false, false}, {"Abc", "abc", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.other);
        EXPECT_EQ(StringUtil::StartsWithOrdinal(c.text, c.other), c.starts);
        EXPECT_EQ(StringUtil::EndsWithOrdinal(c.text, c.other), c.ends);
        EXPECT_EQ(StringUtil::EqualsOrdinal(c.text, c.other), c.equals);
    }
}

// Multi-byte white space is removed as a whole character, so the bytes of other characters at the
// ends are left intact. Inner blanks stay, and a text of nothing but white space becomes empty.
TEST(StringUtil, TrimTakesAsciiAndUnicodeWhiteSpace) {
    EXPECT_EQ(StringUtil::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(StringUtil::Trim("\xE3\x80\x80x\xC2\xA0"), "x");  // full-width space, no-break space
    EXPECT_EQ(StringUtil::Trim("\xE4\xB8\xAD"), "\xE4\xB8\xAD");  // a CJK letter stays
    EXPECT_EQ(StringUtil::Trim(" \n "), "");
}

// Only ASCII letters and digits count as alphanumeric, so the two UTF-8 bytes of an accented
// letter give true. An empty text contains no offending character and gives false.
TEST(StringCaseUtil, ContainsNonAlphanumeric) {
    struct Case {
        const char* text;
        bool want;
    };
    const Case cases[] = {{"Abc123", false}, {"ab_c", true}, {"x{", true},
                          {"", false},       {"a b", true},  {"caf\xC3\xA9", true}};
    for (const auto& c : cases) EXPECT_EQ(StringCaseUtil::ContainsNonAlphanumeric(c.text), c.want) << c.text;
}

// The comparer reads only `key`; `id` exists to show that entries with equal keys compare as 0
// whatever else differs.
struct NamedReference {
    std::string key;
    int id = 0;
};

TEST(OrdinalStringComparer, OrdersEntriesByKeyByteByByte) {
    const OrdinalStringComparer comparer;
    EXPECT_LT(comparer.Compare(NamedReference{"a"}, NamedReference{"b"}), 0);
    EXPECT_EQ(comparer.Compare(NamedReference{"a", 1}, NamedReference{"a", 2}), 0);
    EXPECT_GT(comparer.Compare(NamedReference{"b"}, NamedReference{"B"}), 0);

    std::vector<NamedReference> refs = {{"b"}, {"\xC3\xA9"}, {"ab"}, {"B"}, {"a"}};
    // The same object serves as the less-than predicate for std::sort. Bytes compare as unsigned
    // values: "B" (0x42) sorts before "a" (0x61), and 0xC3 goes last, where a signed char would
    // put it first.
    std::sort(refs.begin(), refs.end(), comparer);
    std::vector<std::string> keys;
    for (const auto& r : refs) keys.push_back(r.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "ab", "b", "\xC3\xA9"}));
}

}  // namespace
