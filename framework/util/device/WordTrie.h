#pragma once
// A filter of forbidden words kept in a character tree, which scans a text
// with at most one walk of the tree per start position.
//
// Words are taken as given (not trimmed); empty words are left out. From each
// start position the shortest word found wins: with the words "ab" and "abc",
// "abc" holds "ab" and masks to "**c". A masked character is one "*" per code
// point, and masking goes on one position after the start of the masked word.
// Built once, then only read; main thread.

#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class WordTrie {
public:
    struct TrieNode {
        char32_t Char = 0;
        int IsEnd = 0;  // 1 where a word ends at this node
        std::vector<TrieNode> Children;  // in insertion order, looked up by a linear scan
    };

    WordTrie() = default;
    explicit WordTrie(const std::vector<std::string>& words) { Build(words); }
    ~WordTrie();
    WordTrie(const WordTrie&) = delete;
    WordTrie& operator=(const WordTrie&) = delete;

    // Starts afresh from the words.
    void Build(const std::vector<std::string>& words);

    bool ContainsWord(std::string_view text) const;
    // A new text in which the found words are replaced by stars.
    std::string Mask(std::string_view text) const;

private:
    // The root's character is never compared.
    static constexpr char32_t kRootChar = U'R';

    void Release();

    TrieNode root_{kRootChar, 0, {}};
};

}  // namespace ZendricCore
