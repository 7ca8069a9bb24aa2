/*
 * Exercises three ways of formatting into reused or bounded storage, which differ in what they do
 * when the text is too long. StringBuilderCache refuses the result and returns an empty optional,
 * whereas ZeroAllocString and FixedStringBuilder keep the part that fits. The latter two also hand
 * out views of their storage, so a view taken earlier shows whatever is written later.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CommaLocaleGuard.h"
#include "framework/util/text/FixedStringBuilder.h"
#include "framework/util/text/StringBuilderCache.h"
#include "framework/util/text/ZeroAllocString.h"

using namespace ZendricCore;

namespace {

// A floating-point value without an item format gets five decimals here, so 1.5 becomes "1.50000"
// where StringFormat gives "1.5". "{{" is an escaped brace, which turns "{{0}" into the literal
// "{0}" and leaves the argument unused.
TEST(StringBuilderCache, GarbageFreeFormatRoutine) {
    struct Case {
        std::optional<std::string> got;
        std::string want;
    };
    const Case cases[] = {
        {StringBuilderCache::Format("{0}{1:0.00}", 7, 1.5), "71.50"},
        {StringBuilderCache::Format("{0}", 1.5), "1.50000"},
        {StringBuilderCache::Format("{0}", 2.25f), "2.25000"},
        {StringBuilderCache::Format("{0:0}|{1:0.000}", 2.5, 3), "3|3.000"},
        {StringBuilderCache::Format("{0}-{1}-{2}-{3}", 1, 2u, "x", -4LL), "1-2-x--4"},
        {StringBuilderCache::Format("{{0}", 3), "{0}"},
        {StringBuilderCache::Format("{4}{0:x}", 1), "{4}{0:x}"},
    };
    for (const auto& c : cases) {
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(c.got.has_value()) << c.want;
        EXPECT_EQ(*c.got, c.want);
    }
}

TEST(StringBuilderCache, RefusesMoreThanFiftyCharacters) {
    EXPECT_EQ(StringBuilderCache::Format("{0}", std::string(50, 'a')), std::string(50, 'a'));
    EXPECT_FALSE(StringBuilderCache::Format("{0}", std::string(51, 'a')).has_value());
    // 49 letters plus the seven characters of "1.50000" make 56, so the limit applies to the whole
    // result and not to a single argument.
    EXPECT_FALSE(StringBuilderCache::Format("{0}{1}", std::string(49, 'a'), 1.5).has_value());
    // Nothing of the refused text is left for the next call.
    EXPECT_EQ(StringBuilderCache::Format("{0}", "ok"), "ok");
}

TEST(StringBuilderCache, NoDependenceOnTheDeviceLocale) {
    const qxtest::CommaLocaleGuard guard;
    EXPECT_EQ(StringBuilderCache::Format("{0}{1:0.00}", 7, 1.5), "71.50");
}

// The returned view spans the full 2048 characters and not just the formatted part; here 12
// characters of content are followed by blanks. Callers that need the content alone cannot rely on
// size().
TEST(ZeroAllocString, ResultIsTheSharedStorageFilledWithBlanks) {
    const std::string_view first = ZeroAllocString::Format("{0}-{1:00}", "long text", 3);
    ASSERT_EQ(first.size(), 2048u);
    EXPECT_EQ(first.substr(0, 12), "long text-03");
    EXPECT_EQ(first.find_first_not_of(' ', 12), std::string_view::npos);

    // Overwrites the text behind `first`, as both views point at the same storage. Copy a result
    // that has to outlive the next call.
    const std::string_view second = ZeroAllocString::Format("{0}", 7);
    EXPECT_EQ(second.data(), first.data());
    EXPECT_EQ(ZeroAllocString::Text().data(), first.data());
    // The earlier, longer result is gone: only blanks after the new content.
    EXPECT_EQ(first.substr(0, 2), "7 ");
    EXPECT_EQ(first.find_first_not_of(' ', 1), std::string_view::npos);
}

TEST(ZeroAllocString, ClearKeepsTheCharactersClearWithSpacesBlanksThem) {
    ZeroAllocString::Format("abc");
    ZeroAllocString::Clear();
    EXPECT_EQ(ZeroAllocString::Text().substr(0, 3), "abc");
    ZeroAllocString::ClearWithSpaces();
    EXPECT_EQ(ZeroAllocString::Text().find_first_not_of(' '), std::string_view::npos);
}

// The cut drops the last 952 letters and the "!" after them, without any sign in the returned
// view.
TEST(ZeroAllocString, LongerResultIsCutAtTheCapacity) {
    const std::string_view text = ZeroAllocString::Format("{0}!", std::string(3000, 'z'));
    ASSERT_EQ(text.size(), 2048u);
    EXPECT_EQ(text.find_first_not_of('z'), std::string_view::npos);
}

TEST(FixedStringBuilder, StorageViewFollowsLaterWrites) {
    FixedStringBuilder builder(100);
    // Taken before anything is written; the checks below rely on the storage staying at the same
    // address.
    const std::string_view storage = builder.StorageText();
    builder.ClearWithSpaces();
    const FormatArg args[] = {42, 1.234, 200.005, "label"};
    EXPECT_TRUE(builder.AppendFormat("{0}{1:0.00}{2:0.00}{3}", args));
    EXPECT_EQ(builder.View(), "421.23200.01label");
    // One character more than the content is compared, to prove that the blank after it is still
    // there.
    EXPECT_EQ(storage.substr(0, builder.Length() + 1), "421.23200.01label ");

    builder.ClearWithSpaces();
    // The span passes only the first of the four arguments, so index 1 is out of range.
    EXPECT_TRUE(builder.AppendComposite("{0:00}:{1:00}", std::span<const FormatArg>(args, 1)));
    EXPECT_EQ(storage.substr(0, 10), "42:{1:00} ");  // composite keeps a placeholder without an argument
}

TEST(FixedStringBuilder, AppendKeepsWhatFitsAndReportsTheCut) {
    FixedStringBuilder builder(4);
    EXPECT_TRUE(builder.Append("ab"));
    // Two of the four characters still fit: "cd" is stored and false reports the loss.
    EXPECT_FALSE(builder.Append("cdef"));
    EXPECT_EQ(builder.View(), "abcd");

    FixedStringBuilder moved(std::move(builder));
    EXPECT_EQ(moved.View(), "abcd");
    EXPECT_EQ(builder.Capacity(), 0u);  // a moved-from builder is empty
    // Capacity 0 turns a write to the moved-from builder into a plain refusal.
    EXPECT_FALSE(builder.Append("x"));
    EXPECT_EQ(builder.Length(), 0u);
}

}  // namespace
