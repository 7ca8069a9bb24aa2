#pragma once
// One "key=value" entry of an INI file, with the comment that stands for it:
// the full comment text, markers included ("# note"), or empty. A comment of
// several lines keeps them joined by line feeds.

#include <optional>
#include <string>
#include <string_view>

namespace ZendricCore {

struct IniEntry {
    std::string Value;
    std::string Comment;

    // Sets each part that is given; a part left out keeps its text.
    void Set(std::optional<std::string_view> value, std::optional<std::string_view> comment) {
        if (value) Value = *value;
        if (comment) Comment = *comment;
    }
};

}  // namespace ZendricCore
