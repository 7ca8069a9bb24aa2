#pragma once
// Text formatting with numbered placeholders, as in "[Loader]Load {0} in {1} s".
//
// "{N}" writes argument N as ToText does. "{N:format}" lays a number out:
//   "00", "0.00", ".0"  at least as many integer digits as there are zeros
//                       before the point (zero-filled after the sign), exactly
//                       as many decimals as there are zeros after it;
//   "D" / "dN"          an integer with at least N digits;
//   "F" / "fN"          N decimals (2 when N is left out).
// Texts and booleans ignore the item format. "{{" and "}}" give braces. A
// placeholder without an argument, or with an item format that its value does
// not take (an unknown one, "D" on a floating-point value), is kept as it is.
// Every value prints the same whatever the device locale.

#include <span>
#include <string>
#include <string_view>

#include "framework/util/text/FormatArg.h"
#include "framework/util/text/TextSink.h"
#include "framework/util/text/ToText.h"

namespace ZendricCore {

namespace detail {
// Writes the formatted text into the sink; false when the sink cut it (the
// writing stops there).
bool FormatComposite(TextSink& sink, std::string_view format, std::span<const FormatArg> args);
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);
}  // namespace detail

template <typename... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
    return detail::FormatComposite(format, FormatArgs(args...));
}

}  // namespace ZendricCore
