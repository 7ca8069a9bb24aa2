#pragma once
// A callback field that several owners share: each combines its own callback
// with what the field already holds (+=) and takes it out again (-=); a call
// runs them all in the order they were added.
//
// A call runs over the callbacks the field held when the call began, so a
// callback may add or remove callbacks (its own included) without changing
// that call. An exception from a callback ends the call and reaches the caller.
// Copies share the list until one of them changes, so calling and copying
// allocate nothing. Main thread only.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Callback.h"

namespace ZendricCore {

template <typename... Args>
class MulticastAction {
public:
    using Callback = Action<Args...>;

    MulticastAction() = default;
    MulticastAction(Callback callback) { *this += std::move(callback); }

    // Adds a callback after the others; an empty one is ignored. Equal callbacks may be added twice.
    MulticastAction& operator+=(Callback callback) {
        if (!callback) return *this;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(std::move(callback));
        list_ = std::move(next);
        return *this;
    }
    // Takes out the last callback equal to the given one, if any.
    MulticastAction& operator-=(const Callback& callback) {
        if (!list_) return *this;
        const auto found = std::find(list_->rbegin(), list_->rend(), callback);
        if (found == list_->rend()) return *this;
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + (std::distance(found, list_->rend()) - 1));
        list_ = next->empty() ? nullptr : std::move(next);
        return *this;
    }

    void Clear() { list_.reset(); }
    explicit operator bool() const { return list_ != nullptr; }
    size_t size() const { return list_ ? list_->size() : 0; }

    void operator()(Args... args) const {
        if (!list_) return;
        // Shared with the field: the list stays whole even if a callback changes the field.
        const std::shared_ptr<const List> calling = list_;
        for (const Callback& callback : *calling) callback(args...);
    }

private:
    using List = std::vector<Callback>;
    // Shared by the field, its copies and the calls running over it; never changed once made.
    std::shared_ptr<const List> list_;
};

}  // namespace ZendricCore
