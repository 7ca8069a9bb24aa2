#pragma once
// The add-and-remove face of an event list that a component creates only on
// first use: adding a listener creates the list, removing one from a list that
// does not exist does nothing. It refers to the component's list field and is
// meant to be used at once, as in `state.onEnter().Add(listener)`.

#include <memory>
#include <utility>

namespace ZendricCore {

template <typename List>
class LazyEvent {
public:
    using Listener = typename List::Callback;

    explicit LazyEvent(std::unique_ptr<List>& list) : list_(&list) {}

    void Add(Listener listener) {
        if (!*list_) *list_ = std::make_unique<List>();
        **list_ += std::move(listener);
    }
    void Remove(const Listener& listener) {
        if (*list_) **list_ -= listener;
    }

private:
    std::unique_ptr<List>* list_;
};

}  // namespace ZendricCore
