#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "framework/util/device/DevSearchUtil.h"
#include "framework/util/device/Utf8Chars.h"
#include "framework/util/device/WordIndex.h"
#include "framework/util/device/WordTrie.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

struct MaskCase {
    std::vector<std::string> words;
    std::string text;
    std::string masked;
    bool holdsWord;
};

TEST(WordIndexTest, MasksAndTestsListedWords) {
    const MaskCase cases[] = {
        {{"ab", "abc"}, "xabcx", "x**cx", true},  // the first listed word that fits wins
        {{"abc", "ab"}, "xabcx", "x***x", true},
        {{"ab"}, "zzabzz", "zz**zz", true},
        {{"ab"}, "zzazbz", "zzazbz", false},
        {{" ab\t"}, "xabx", "x**x", true},  // words are trimmed
        {{"ab", " ab ", "ab"}, "ab ab", "** **", true},
        {{"", "   "}, "a   b", "a   b", false},  // blank words are left out
        {{"ab"}, "", "", false},
        {{}, "ab", "ab", false},
        {{"aa"}, "aaa", "**a", true},
        {{"坏蛋"}, "你是坏蛋吗", "你是**吗", true},  // one star per character, not per byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const WordIndex index(c.words);
        EXPECT_EQ(index.Mask(c.text), c.masked);
        EXPECT_EQ(index.IsClean(c.text), !c.holdsWord);
    }
}

TEST(WordIndexTest, BuildStartsAfresh) {
    WordIndex index({"ab"});
    index.Build({"cd"});
    EXPECT_TRUE(index.IsClean("ab"));
    EXPECT_FALSE(index.IsClean("xcd"));
}

TEST(WordTrieTest, MasksAndFindsTheShortestWordFromEachStart) {
    const MaskCase cases[] = {
        {{"abc"}, "aabcc", "a***c", true},  // the restart after "aa" finds it
        {{"abc"}, "aabc", "a***", true},
        {{"abc"}, "abx", "abx", false},
        {{"ab", "abc"}, "abc", "**c", true},
        {{"abc", "ab"}, "abc", "**c", true},
        // A longer attempt that runs off the end of the text must not hide a word
        // that starts later.
        {{"abcd", "bc"}, "abc", "a**", true},
        {{"ba"}, "aba", "a**", true},
        {{" ab"}, "xab", "xab", false},  // words are taken as given
        {{" ab"}, "x ab", "x***", true},
        {{""}, "abc", "abc", false},
        {{"abc"}, "", "", false},
        {{"坏蛋"}, "你是坏蛋吗", "你是**吗", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const WordTrie trie(c.words);
        EXPECT_EQ(trie.Mask(c.text), c.masked);
        EXPECT_EQ(trie.ContainsWord(c.text), c.holdsWord);
    }
}

TEST(WordTrieTest, AVeryLongWordBuildsAndTearsDown) {
    const std::string word(200000, 'a');
    {
        const WordTrie trie({word});
        EXPECT_TRUE(trie.ContainsWord(word));
        EXPECT_FALSE(trie.ContainsWord("aab"));
    }
}

TEST(Utf8CharsTest, StrayBytesSurviveTheRoundTrip) {
    const std::string texts[] = {"plain", "ünï €𝄞", std::string("a\xff\xc3", 3), std::string("\xe2\x82", 2),
                                 std::string("\xc0\xaf", 2)};
    for (const auto& t : texts) EXPECT_EQ(Utf8Chars::Encode(Utf8Chars::Decode(t)), t);
    EXPECT_EQ(Utf8Chars::Decode("ü€𝄞").size(), 3u);
    // A stray byte is a character of its own and never equals a real one.
    EXPECT_EQ(WordTrie({"\xff"}).Mask(std::string("a\xff" "b")), "a*b");
    EXPECT_FALSE(WordTrie({"\xc3\xbc"}).ContainsWord(std::string("\xc3")));
}

class DevSearchUtilTest : public qxtest::FrameworkTest {};

TEST_F(DevSearchUtilTest, SearchErrorOpensFourPagesWithTheEscapedMessage) {
    DevSearchUtil::SearchError(std::runtime_error("bad arg: x=1&y=2 #3 ü/ok"));
    const auto& opened = host->openedUrls();
    ASSERT_EQ(opened.size(), 4u);
    const std::string query = "bad%20arg%3A%20x%3D1%26y%3D2%20%233%20%C3%BC%2Fok";
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i], DevSearchUtil::ErrorSearchUrls[i] + query);
    }
    EXPECT_EQ(DevSearchUtil::EscapeQuery("AZaz09-._~"), "AZaz09-._~");
    EXPECT_FALSE(log.Contains("bad arg")) << "the message is not logged";
}

TEST_F(DevSearchUtilTest, OpenJsonViewerCopiesTheJsonAndOpensTheViewer) {
    const std::map<std::string, std::vector<int>> record{{"ids", {1, 2}}};
    DevSearchUtil::OpenJsonViewer(record);
    EXPECT_EQ(host->clipboardText(), R"({"ids":[1,2]})");
    ASSERT_EQ(host->openedUrls().size(), 1u);
    EXPECT_EQ(host->openedUrls()[0], DevSearchUtil::JsonViewerUrl);
}

}  // namespace
