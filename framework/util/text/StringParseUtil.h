#pragma once
// A small reader of bracketed list and map texts, as configuration cells
// write them. Every element is trimmed of the white space around it
// (StringUtil::Trim) and empty elements stay:
//
//   ParseList        "[a, b, c]" or "a,b,c"     -> {a, b, c}
//   ParseNestedList  "[[a,b],[c,d]]"           -> groups split at "["
//   ParseGroups      "{a,b},{c,d}"             -> groups split at "{"
//   ParseDict        "{key1,value1},{key2,value2}" -> key1 -> value1, ...
//
// The group readers keep the commas between groups, so each group but the
// last ends with an empty element and the part before the first inner bracket
// is a group of its own: "[[1,2],[3,4]]" gives {""}, {"1", "2", ""}, {"3", "4"}.
// Callers rely on that layout.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore::StringParseUtil {

// When the text starts with "[", every "[" goes, and then, when it ends with
// "]", every "]" goes (all of them, not only the outer ones); the rest is split
// at every ",". "a,,b" gives three elements, "a," two, "" one empty element.
std::vector<std::string> ParseList(std::string_view text);

// The text without its first character, split at every "["; each piece loses
// every "]" and is read by ParseList. The empty text gives no groups.
std::vector<std::vector<std::string>> ParseNestedList(std::string_view text);

// ParseNestedList with "{" as the split and "}" as the removed character.
std::vector<std::vector<std::string>> ParseGroups(std::string_view text);

// The groups of ParseGroups as pairs: each group's first element is a key and
// its second the value; further elements are ignored, and so is the empty
// element that the "," after a group leaves. Nothing when a group has fewer
// than two elements or a key comes twice. The empty text gives an empty map.
std::optional<std::map<std::string, std::string>> ParseDict(std::string_view text);

}  // namespace ZendricCore::StringParseUtil
