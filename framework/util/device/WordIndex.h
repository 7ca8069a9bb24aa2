#pragma once
// A filter of forbidden words that groups the words by their first character
// and tests whole words against a text. Suits short word lists: every
// candidate word is a substring search.
//
// Words are trimmed of surrounding white space; empty words and repeats are
// left out. A found word is masked by one "*" per character (code point);
// at each position the first listed word that fits wins, even when a longer
// listed word would also fit there. Built once, then only read; main thread.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZendricCore {

class WordIndex {
public:
    WordIndex() = default;
    explicit WordIndex(const std::vector<std::string>& words) { Build(words); }

    // Starts afresh from the words.
    void Build(const std::vector<std::string>& words);

    // True when the text holds none of the words (and for an empty text).
    bool IsClean(std::string_view text) const;
    // The text with every found word replaced by stars; the text unchanged when none is found.
    std::string Mask(std::string_view text) const;

private:
    // First character to the words beginning with it, in the order they were given.
    std::unordered_map<char32_t, std::vector<std::u32string>> groups_;
};

}  // namespace ZendricCore
