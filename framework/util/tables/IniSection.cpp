#include "framework/util/tables/IniSection.h"

#include "framework/util/text/StringUtil.h"

namespace ZendricCore {

namespace {

// Lines are split at line feeds only; a carriage return inside a line stays in it.
bool HasLineBreak(std::string_view text) { return text.find('\n') != std::string_view::npos; }

bool StartsWithCommentMarker(std::string_view text) {
    return text.starts_with("//") || text.starts_with('#') || text.starts_with(';');
}

bool IsWritableKey(std::string_view key, std::optional<std::string_view> value) {
    if (HasLineBreak(key) || key.find('=') != std::string_view::npos || StringUtil::Trim(key) != key ||
        StartsWithCommentMarker(key))
        return false;
    // "[a=b]" would read back as a section header.
    return !(key.starts_with('[') && value && value->ends_with(']'));
}

bool IsWritableValue(std::string_view value) { return !HasLineBreak(value) && StringUtil::Trim(value) == value; }

}  // namespace

bool IniSection::IsWritableComment(std::string_view comment) {
    if (comment.empty()) return true;
    for (size_t start = 0;;) {
        const size_t end = comment.find('\n', start);
        const std::string_view line = comment.substr(start, end == std::string_view::npos ? end : end - start);
        if (!StartsWithCommentMarker(line) || StringUtil::Trim(line) != line) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool IniSection::Set(std::string_view key, std::optional<std::string_view> value,
                     std::optional<std::string_view> comment) {
    const auto it = index_.find(key);
    // The value the entry will hold: the new one, else the one it keeps.
    std::optional<std::string_view> finalValue = value;
    if (!finalValue && it != index_.end()) finalValue.emplace(entries_[it->second].second.Value);
    if (!IsWritableKey(key, finalValue) || (value && !IsWritableValue(*value)) ||
        (comment && !IsWritableComment(*comment)))
        return false;
    if (it != index_.end()) {
        entries_[it->second].second.Set(value, comment);
        return true;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), IniEntry{});
    entries_.back().second.Set(value, comment);
    return true;
}

const IniEntry* IniSection::Get(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

bool IniSection::Remove(std::string_view key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [name, at] : index_)
        if (at > position) --at;
    return true;
}

void IniSection::AddHeaderComment(std::string_view comment) {
    if (comment.empty()) return;
    if (!headerComment_.empty()) headerComment_ += '\n';
    headerComment_ += comment;
}

}  // namespace ZendricCore
