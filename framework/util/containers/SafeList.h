#pragma once
// A list of removable items that stays safe to walk while items are added and
// removed: changes wait for Apply. Main thread only.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/core/IRemovableItem.h"

namespace ZendricCore {

// A list of handles (pointers or shared pointers) to removable items whose changes
// wait for Apply, so walking it between two Apply calls is always safe.
template <typename T>
class SafeList {
public:
    // Queued until Apply, then appended in order.
    void AddLater(T item) {
        pending_.push_back(std::move(item));
        addsPending_ = true;
    }
    // Flags the item removed; it stays listed until Apply.
    void RemoveLater(const T& item) {
        if (!item) return;
        item->SetIsRemoved(true);
        removalsPending_ = true;
    }
    // Removes, at once, the first element equal to the element at index.
    void RemoveAt(size_t index) {
        if (index >= list_.size()) return;
        const T target = list_[index];
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (*it == target) {
                list_.erase(it);
                return;
            }
        }
    }
    // Drops the flagged items (the others keep their order), then appends the queued ones.
    // Dropped items keep their flag; whoever adds one again clears it first.
    void Apply() {
        if (removalsPending_) {
            std::erase_if(list_, [](const T& item) { return item && item->IsRemoved(); });
            removalsPending_ = false;
        }
        if (addsPending_) {
            for (auto& item : pending_) list_.push_back(std::move(item));
            pending_.clear();
            addsPending_ = false;
        }
    }

    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const T& operator[](size_t index) const { return list_[index]; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    const std::vector<T>& Items() const { return list_; }
    bool HasPendingAdds() const { return addsPending_; }
    bool HasPendingRemovals() const { return removalsPending_; }

private:
    std::vector<T> list_;
    std::vector<T> pending_;
    bool addsPending_ = false;
    bool removalsPending_ = false;
};

}  // namespace ZendricCore
