#pragma once
// The listener list behind a state component's enter and leave events.
//
// Listeners run in the order they were added. Invoke walks a copy, so a
// listener may add or remove listeners (the change applies to the next call).
// A listener's exception is not caught: it reaches whoever switched the state.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/core/Callback.h"

namespace ZendricCore {

template <typename... Args>
class StateEventList {
public:
    using Listener = Action<Args...>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    // Removes the most recently added listener equal to this one; nothing when none is.
    void RemoveListener(const Listener& listener) {
        const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
    }
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace ZendricCore
