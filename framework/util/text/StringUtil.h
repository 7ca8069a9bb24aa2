#pragma once
// Text helpers used all over the client: joining two or three texts and
// composite formatting (StringFormat rules) through one shared builder, a
// builder lent to callers, ordinal (code unit by code unit) comparisons and
// trimming.
//
// The shared builders belong to the calling thread, so a call never sees
// another thread's half-built text; in this client they serve the main thread.
// A caller of GetBuilder must be done with it before the next GetBuilder or
// ReleaseBuilder on that thread.

#include <span>
#include <string>
#include <string_view>

#include "framework/util/text/FormatArg.h"

namespace ZendricCore::StringUtil {

// A new string holding a then b (then c). The shared builder is emptied first,
// so nothing of an earlier call is left in it; it keeps its capacity.
std::string Concat(std::string_view a, std::string_view b);
std::string Concat(std::string_view a, std::string_view b, std::string_view c);

// Composite formatting of the values, with the rules of StringFormat.
std::string Format(std::string_view format, std::span<const FormatArg> args);
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(format, std::span<const FormatArg>(FormatArgs(args...)));
}

// The lending builder, emptied.
std::string& GetBuilder();
// Empties the lending builder.
void ReleaseBuilder();

// Ordinal comparisons: the same bytes, no culture rules.
bool StartsWithOrdinal(std::string_view text, std::string_view prefix);
bool EndsWithOrdinal(std::string_view text, std::string_view suffix);
bool EqualsOrdinal(std::string_view a, std::string_view b);

// The text without the white space around it: ASCII blanks and controls
// (tab, line feed, vertical tab, form feed, carriage return) and the Unicode
// spaces, including the full-width space U+3000, as UTF-8.
std::string_view Trim(std::string_view text);

}  // namespace ZendricCore::StringUtil
