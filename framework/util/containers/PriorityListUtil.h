#pragma once
// An in-place sort by an integer priority through one reused scratch list per
// item type. Main thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace ZendricCore {

// Sorts in place by an integer key, smallest first, through one reused scratch list
// per item type. Unstable: items with equal keys may come out in any order. A key
// callback must not start another sort of the same item type.
class PriorityListUtil {
public:
    // 1 when a is greater, -1 when smaller, 0 when equal.
    static int Compare(int32_t a, int32_t b) { return a > b ? 1 : (a < b ? -1 : 0); }

    template <typename T, typename Key>
    static void SortByKey(std::vector<T>& list, Key&& key) {
        if (list.empty()) return;
        Sort(std::span<T>(list), key);
    }
    template <typename T, typename Key>
    static void SortByKey(std::span<T> array, Key&& key) {
        if (array.size() < 2) return;
        Sort(array, key);
    }

private:
    static void LogNestedSort();

    template <typename T>
    struct Entry {
        int32_t priority;
        T item;
    };
    template <typename T>
    struct Scratch {
        std::vector<Entry<T>> entries;
        bool busy = false;
    };
    template <typename T>
    static Scratch<T>& ScratchOf() {
        static Scratch<T> scratch;
        return scratch;
    }

    template <typename T, typename Key>
    static void Sort(std::span<T> items, Key& key) {
        Scratch<T>& scratch = ScratchOf<T>();
        if (scratch.busy) {
            LogNestedSort();
            return;
        }
        scratch.busy = true;
        struct Done {
            bool& busy;
            ~Done() { busy = false; }
        } done{scratch.busy};
        auto& entries = scratch.entries;
        for (size_t i = 0; i < items.size(); ++i) {
            const int32_t priority = static_cast<int32_t>(key(items[i]));
            if (i < entries.size()) {
                entries[i].priority = priority;
                entries[i].item = std::move(items[i]);
            } else {
                entries.push_back(Entry<T>{priority, std::move(items[i])});
            }
        }
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(items.size());
        std::sort(entries.begin(), last,
                  [](const Entry<T>& a, const Entry<T>& b) { return Compare(a.priority, b.priority) < 0; });
        for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(entries[i].item);
    }
};

}  // namespace ZendricCore
