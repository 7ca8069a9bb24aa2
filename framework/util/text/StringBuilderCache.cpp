/*
 * Formats into one builder per thread, emptied before each use, and returns the result as a
 * separate string, or nothing when AppendFormat fails.
 */
#include "framework/util/text/StringBuilderCache.h"

#include "framework/util/text/FixedStringBuilder.h"

namespace ZendricCore::StringBuilderCache {

std::optional<std::string> Format(std::string_view format, std::span<const FormatArg> args) {
    thread_local FixedStringBuilder builder(Capacity);
    builder.Clear();
    if (!builder.AppendFormat(format, args)) return std::nullopt;
    return builder.ToString();
}

}  // namespace ZendricCore::StringBuilderCache
