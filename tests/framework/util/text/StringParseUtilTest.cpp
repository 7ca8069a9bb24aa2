#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/util/text/StringParseUtil.h"

using namespace ZendricCore;

namespace {

using List = std::vector<std::string>;
using Groups = std::vector<List>;
using Dict = std::map<std::string, std::string>;

TEST(StringParseUtil, ParseList) {
    struct Case {
        const char* text;
        List want;
    };
    const Case cases[] = {
        {"[1, 2 ,3]", {"1", "2", "3"}},
        {"1,2", {"1", "2"}},
        {"[[x]]", {"x"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {"1]", {"1]"}},           // no "[" in front: the brackets stay
        {"[a]]", {"a"}},          // every "]" goes, not only the outer one
        {"[a],b", {"a]", "b"}},   // "]" goes only when the text then ends with it
        {" \t[ a ] ", {"[ a ]"}}, // the text itself is not trimmed first
    };
    for (const auto& c : cases) EXPECT_EQ(StringParseUtil::ParseList(c.text), c.want) << c.text;
}

TEST(StringParseUtil, GroupReadersKeepTheSeparatorLayout) {
    EXPECT_EQ(StringParseUtil::ParseNestedList("[[1,2],[3,4]]"), (Groups{{""}, {"1", "2", ""}, {"3", "4"}}));
    EXPECT_EQ(StringParseUtil::ParseGroups("{a,b},{c,d}"), (Groups{{"a", "b", ""}, {"c", "d"}}));
    EXPECT_EQ(StringParseUtil::ParseGroups("{ a , b }"), (Groups{{"a", "b"}}));
    EXPECT_TRUE(StringParseUtil::ParseNestedList("").empty());
    EXPECT_TRUE(StringParseUtil::ParseGroups("").empty());
}

TEST(StringParseUtil, ParseDict) {
    struct Case {
        const char* text;
        std::optional<Dict> want;
    };
    const Case cases[] = {
        {"{a,1},{b,2}", Dict{{"a", "1"}, {"b", "2"}}},
        {"{a,1},{a,2}", std::nullopt},  // repeated key
        {"{a},{b,2}", std::nullopt},    // short group in front
        {"{b,2},{a}", std::nullopt},    // short group at the end
        {"{a,1,x},{b,2}", Dict{{"a", "1"}, {"b", "2"}}},
        {"{ k , v }", Dict{{"k", "v"}}},
        {"{a,},{b,2}", Dict{{"a", ""}, {"b", "2"}}},
        {"", Dict{}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringParseUtil::ParseDict(c.text), c.want) << c.text;
}

}  // namespace
