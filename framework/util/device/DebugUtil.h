#pragma once
// Developer aids: the current stack trace in the log, the system clipboard,
// and the texts of lists and maps for log lines.

#include <concepts>
#include <iterator>
#include <string>
#include <string_view>

#include "framework/util/text/StringFormat.h"

namespace ZendricCore::DebugUtil {

template <typename M>
concept KeyedRange = requires(const M& m) {
    typename M::key_type;
    typename M::mapped_type;
    std::begin(m);
};
template <typename S>
concept ListRange = !KeyedRange<S> && requires(const S& s) {
    std::begin(s);
    std::end(s);
};

// Info line "[DebugUtil]ExtractStackTrace:\n<trace>\nEND".
void LogStackTrace();
// Puts the text on the system clipboard.
void CopyToClipboard(std::string_view text);

// "null" for none; else "{", the elements' texts joined by ", ", then "}".
template <ListRange S>
std::string ToText(const S* values) {
    if (!values) return "null";
    std::string out = "{";
    bool first = true;
    for (const auto& v : *values) {
        if (!first) out += ", ";
        first = false;
        out += ZendricCore::ToText(v);
    }
    return out + "}";
}

// "null" for none; else "{", the entries as key ":" value joined by ", ", then "}".
template <KeyedRange M>
std::string ToText(const M* entries) {
    if (!entries) return "null";
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : *entries) {
        if (!first) out += ", ";
        first = false;
        out += ZendricCore::ToText(key);
        out += ':';
        out += ZendricCore::ToText(value);
    }
    return out + "}";
}

template <typename R>
    requires ListRange<R> || KeyedRange<R>
std::string ToText(const R& values) {
    return ToText(&values);
}

}  // namespace ZendricCore::DebugUtil
