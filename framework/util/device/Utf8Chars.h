#pragma once
// Texts as sequences of characters (Unicode code points), for the word
// filters, which compare and mask whole characters rather than bytes.
//
// Decoding never fails: a byte that does not start a well-formed UTF-8
// sequence becomes one character of its own, kept apart from real code points,
// and encoding gives that byte back, so Encode(Decode(t)) == t for any text.

#include <string>
#include <string_view>

namespace ZendricCore::Utf8Chars {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view chars);

}  // namespace ZendricCore::Utf8Chars
