/*
 * Reads bracketed texts by cutting them into views and copying the trimmed pieces out. The nested
 * readers share SplitGroups, which hands each group to ParseList; ParseDict walks the groups
 * itself because it must cut off what follows a group's closing brace. Nesting depth is not
 * tracked: brackets are just split points or characters to drop.
 */
#include "framework/util/text/StringParseUtil.h"

#include "framework/util/text/StringUtil.h"

namespace ZendricCore::StringParseUtil {

namespace {

std::string Without(std::string_view text, char removed) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != removed) out.push_back(c);
    return out;
}

// The text split at every `separator`: n separators give n + 1 pieces.
std::vector<std::string_view> SplitAll(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is kept even when empty, so the result has at least one
    // piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::vector<std::string>> SplitGroups(std::string_view text, char open, char close) {
    std::vector<std::vector<std::string>> groups;
    if (text.empty()) return groups;
    // The first character is dropped whatever it is.
    for (const std::string_view piece : SplitAll(text.substr(1), open)) groups.push_back(ParseList(Without(piece, close)));
    return groups;
}

}  // namespace

std::vector<std::string> ParseList(std::string_view text) {
    std::string body(text);
    if (body.starts_with('[')) {
        body = Without(body, '[');
        if (body.ends_with(']')) body = Without(body, ']');
    }
    std::vector<std::string> items;
    // The pieces view body, which therefore has to stay unchanged until they are copied into
    // items.
    for (const std::string_view piece : SplitAll(body, ',')) items.emplace_back(StringUtil::Trim(piece));
    return items;
}

std::vector<std::vector<std::string>> ParseNestedList(std::string_view text) { return SplitGroups(text, '[', ']'); }

std::vector<std::vector<std::string>> ParseGroups(std::string_view text) { return SplitGroups(text, '{', '}'); }

std::optional<std::map<std::string, std::string>> ParseDict(std::string_view text) {
    std::map<std::string, std::string> map;
    if (text.empty()) return map;
    // Dropping the first "{" avoids an empty leading piece: "{k,v},{x,y}" splits into "k,v}," and
    // "x,y}".
    for (const std::string_view piece : SplitAll(text.substr(1), '{')) {
        // What stands after the group's last "}" is the separator to the next
        // group, not an element of this one.
        const size_t close = piece.rfind('}');
        const std::string_view inside = close == std::string_view::npos ? piece : piece.substr(0, close);
        const std::vector<std::string> group = ParseList(Without(inside, '}'));
        // "{k,}" passes with an empty value; "{k}" makes the whole read fail.
        if (group.size() < 2) return std::nullopt;
        if (!map.emplace(group[0], group[1]).second) return std::nullopt;
    }
    return map;
}

}  // namespace ZendricCore::StringParseUtil
