#pragma once
// Short labels formatted without boxing their numbers: one shared builder of
// Capacity characters that never grows, filled by the garbage-free format
// routine of FixedStringBuilder ("{N}", "{N:0.00}", "{{"; a floating-point
// value written by a plain "{N}" gets 5 decimals). A result longer than
// Capacity is refused.
//
// The builder belongs to the calling thread; in this client, the main thread.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/util/text/FormatArg.h"

namespace ZendricCore::StringBuilderCache {

inline constexpr size_t Capacity = 50;

// The formatted text; nothing when it would be longer than Capacity.
std::optional<std::string> Format(std::string_view format, std::span<const FormatArg> args);

// One to four values of any kind: integers, floating-point numbers, texts.
template <typename... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
std::optional<std::string> Format(std::string_view format, const Args&... args) {
    return Format(format, std::span<const FormatArg>(FormatArgs(args...)));
}

}  // namespace ZendricCore::StringBuilderCache
