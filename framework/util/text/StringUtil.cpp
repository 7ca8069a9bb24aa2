/*
 * Joins and formats through one string per thread and returns copies of it, while a second string
 * per thread is lent to callers by reference. Because the two are separate, Concat and Format
 * leave a text being built in the lent one untouched. Trim peels off one white-space character at
 * a time, using helpers that answer its length in bytes.
 */
#include "framework/util/text/StringUtil.h"

#include <array>

#include "framework/util/text/StringFormat.h"

namespace ZendricCore::StringUtil {

namespace {

std::string& FormatBuilder() {
    thread_local std::string builder;
    return builder;
}

std::string& LendingBuilder() {
    thread_local std::string builder;
    return builder;
}

// The white-space characters beyond ASCII, as UTF-8: U+0085, U+00A0, U+1680,
// U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
constexpr std::array<std::string_view, 19> kWideSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the white-space character at the front (or back) of the text; 0 when none.
size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    if (IsAsciiSpace(text.front())) return 1;
    for (const std::string_view s : kWideSpaces)
        if (text.starts_with(s)) return s.size();
    return 0;
}

size_t TrailingSpace(std::string_view text) {
    if (text.empty()) return 0;
    if (IsAsciiSpace(text.back())) return 1;
    // Every entry begins with a UTF-8 lead byte, so in valid UTF-8 a match here is a whole
    // character, not the tail of a longer one.
    for (const std::string_view s : kWideSpaces)
        if (text.ends_with(s)) return s.size();
    return 0;
}

}  // namespace

std::string Concat(std::string_view a, std::string_view b) { return Concat(a, b, std::string_view()); }

std::string Concat(std::string_view a, std::string_view b, std::string_view c) {
    std::string& builder = FormatBuilder();
    // No reference to this builder leaves the file, so a, b and c cannot be views of the text
    // cleared here.
    builder.clear();
    builder.append(a).append(b).append(c);
    // Returned by copy, which leaves the builder its storage for the next call.
    return builder;
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string& builder = FormatBuilder();
    builder.clear();
    StringSink sink(builder);
    // The result can be ignored because a StringSink never refuses a piece.
    detail::FormatComposite(sink, format, args);
    return builder;
}

std::string& GetBuilder() {
    std::string& builder = LendingBuilder();
    builder.clear();
    return builder;
}

void ReleaseBuilder() { LendingBuilder().clear(); }

bool StartsWithOrdinal(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWithOrdinal(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool EqualsOrdinal(std::string_view a, std::string_view b) { return a == b; }

// Returns a view into the caller's text. A text of white space alone shrinks to empty, where both
// helpers answer 0 and the loops end.
std::string_view Trim(std::string_view text) {
    while (const size_t n = LeadingSpace(text)) text.remove_prefix(n);
    while (const size_t n = TrailingSpace(text)) text.remove_suffix(n);
    return text;
}

}  // namespace ZendricCore::StringUtil
