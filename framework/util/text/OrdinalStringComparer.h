#pragma once
// Orders entries that carry a text `key` (such as the named references of a
// reference collector) by that key, byte by byte with no culture rules. Has no
// state; usable as the comparer of std::sort and of ordered containers.

#include <string_view>

namespace ZendricCore {

template <typename Entry>
concept KeyedEntry = requires(const Entry& e) { std::string_view(e.key); };

struct OrdinalStringComparer {
    // Negative, zero or positive as x's key orders before, with or after y's.
    template <KeyedEntry Entry>
    int Compare(const Entry& x, const Entry& y) const {
        const int c = std::string_view(x.key).compare(std::string_view(y.key));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    template <KeyedEntry Entry>
    bool operator()(const Entry& x, const Entry& y) const {
        return Compare(x, y) < 0;
    }
};

}  // namespace ZendricCore
