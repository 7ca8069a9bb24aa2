#include "framework/util/device/WordIndex.h"

#include <algorithm>
#include <unordered_set>

#include "framework/util/device/Utf8Chars.h"

namespace ZendricCore {

namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u32string Trim(const std::u32string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && IsWhiteSpace(s[begin])) ++begin;
    while (end > begin && IsWhiteSpace(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

}  // namespace

void WordIndex::Build(const std::vector<std::string>& words) {
    groups_.clear();
    for (const auto& raw : words) {
        const std::u32string word = Trim(Utf8Chars::Decode(raw));
        if (word.empty()) continue;
        auto& group = groups_[word.front()];
        if (std::find(group.begin(), group.end(), word) == group.end()) group.push_back(word);
    }
}

bool WordIndex::IsClean(std::string_view text) const {
    if (text.empty() || groups_.empty()) return true;
    const std::u32string chars = Utf8Chars::Decode(text);
    // A group's words occur in the text or not wherever its character stands, so each group is tested once.
    std::unordered_set<char32_t> tested;
    for (char32_t c : chars) {
        const auto it = groups_.find(c);
        if (it == groups_.end() || !tested.insert(c).second) continue;
        for (const auto& word : it->second) {
            if (chars.find(word) != std::u32string::npos) return false;
        }
    }
    return true;
}

std::string WordIndex::Mask(std::string_view text) const {
    if (text.empty() || groups_.empty()) return std::string(text);
    const std::u32string chars = Utf8Chars::Decode(text);
    std::u32string out;
    out.reserve(chars.size());
    bool changed = false;
    for (size_t i = 0; i < chars.size();) {
        const auto it = groups_.find(chars[i]);
        const std::u32string* found = nullptr;
        if (it != groups_.end()) {
            for (const auto& word : it->second) {
                if (chars.compare(i, word.size(), word) == 0) {
                    found = &word;
                    break;
                }
            }
        }
        if (found) {
            out.append(found->size(), U'*');
            i += found->size();
            changed = true;
        } else {
            out += chars[i];
            ++i;
        }
    }
    return changed ? Utf8Chars::Encode(out) : std::string(text);
}

}  // namespace ZendricCore
