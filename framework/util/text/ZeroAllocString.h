#pragma once
// Formatting that creates no string: one shared FixedStringBuilder of
// Capacity characters whose whole storage is the result text. Every Format
// overwrites the previous result, and the text always holds Capacity
// characters: the formatted content, then blanks (FillChar) in the spare
// positions, so a caller that shows the text shows only the content.
//
// A formatted text longer than Capacity is cut at Capacity.
// The builder belongs to the calling thread; in this client, the main thread.

#include <cstddef>
#include <span>
#include <string_view>

#include "framework/util/text/FixedStringBuilder.h"
#include "framework/util/text/FormatArg.h"

namespace ZendricCore::ZeroAllocString {

inline constexpr size_t Capacity = 2048;
inline constexpr char FillChar = FixedStringBuilder::FillChar;

// Empties the builder with ClearWithSpaces, writes the composite formatting of
// the values (StringFormat rules) and returns Text().
std::string_view Format(std::string_view format, std::span<const FormatArg> args);
template <typename... Args>
std::string_view Format(std::string_view format, const Args&... args) {
    return Format(format, std::span<const FormatArg>(FormatArgs(args...)));
}

// The shared storage text: the same characters in memory on every call,
// showing the builder's current content.
std::string_view Text();
// Length 0; the storage keeps its characters.
void Clear();
// Length 0 and every storage position a blank.
void ClearWithSpaces();

}  // namespace ZendricCore::ZeroAllocString
