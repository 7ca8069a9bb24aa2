#include "framework/util/device/WordTrie.h"

#include "framework/util/device/Utf8Chars.h"

namespace ZendricCore {

namespace {

const WordTrie::TrieNode* FindChild(const WordTrie::TrieNode& node, char32_t c) {
    for (const auto& child : node.Children) {
        if (child.Char == c) return &child;
    }
    return nullptr;
}

// The end of the shortest word that starts at `start`, or npos.
size_t ShortestWordEnd(const WordTrie::TrieNode& root, const std::u32string& chars, size_t start) {
    const WordTrie::TrieNode* node = &root;
    for (size_t p = start; p < chars.size(); ++p) {
        node = FindChild(*node, chars[p]);
        if (!node) return std::u32string::npos;
        if (node->IsEnd == 1) return p;
    }
    return std::u32string::npos;
}

}  // namespace

WordTrie::~WordTrie() { Release(); }

// Long words make deep trees; they are taken apart without recursion.
void WordTrie::Release() {
    std::vector<std::vector<TrieNode>> pending;
    pending.push_back(std::move(root_.Children));
    root_.Children.clear();
    while (!pending.empty()) {
        std::vector<TrieNode> nodes = std::move(pending.back());
        pending.pop_back();
        for (auto& node : nodes) {
            if (!node.Children.empty()) pending.push_back(std::move(node.Children));
        }
    }
}

void WordTrie::Build(const std::vector<std::string>& words) {
    Release();
    root_ = TrieNode{kRootChar, 0, {}};
    for (const auto& word : words) {
        if (word.empty()) continue;
        TrieNode* node = &root_;
        for (char32_t c : Utf8Chars::Decode(word)) {
            TrieNode* next = nullptr;
            for (auto& child : node->Children) {
                if (child.Char == c) {
                    next = &child;
                    break;
                }
            }
            if (!next) {
                node->Children.push_back(TrieNode{c, 0, {}});
                next = &node->Children.back();
            }
            node = next;
        }
        node->IsEnd = 1;
    }
}

bool WordTrie::ContainsWord(std::string_view text) const {
    const std::u32string chars = Utf8Chars::Decode(text);
    for (size_t start = 0; start < chars.size(); ++start) {
        if (ShortestWordEnd(root_, chars, start) != std::u32string::npos) return true;
    }
    return false;
}

std::string WordTrie::Mask(std::string_view text) const {
    std::u32string chars = Utf8Chars::Decode(text);
    for (size_t start = 0; start < chars.size(); ++start) {
        const size_t end = ShortestWordEnd(root_, chars, start);
        if (end == std::u32string::npos) continue;
        for (size_t p = start; p <= end; ++p) chars[p] = U'*';
    }
    return Utf8Chars::Encode(chars);
}

}  // namespace ZendricCore
