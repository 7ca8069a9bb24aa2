#pragma once
// Line splitting for the text files of this folder.

#include <string_view>
#include <vector>

namespace ZendricCore::TextLines {

// The lines as a stream line reader yields them: each ends at "\r\n", "\n" or
// "\r" (the break not included); a last line without a break counts when it
// is not empty, so "a\n" is one line and "" none.
std::vector<std::string_view> ReaderLines(std::string_view text);

// The text without the UTF-8 byte order mark that may open a file.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace ZendricCore::TextLines
