#pragma once
// Remembers the listeners an owner attached to event nodes so that it can
// detach them all in one call (DetachAll, also run when the binding is
// destroyed).
//
// Event nodes apply attach and detach requests only at their next per-frame
// step, and HasListener sees only applied ones, so within one frame: two
// AddListener calls for the same listener both record an entry and both
// request the attach (the node refuses the second with its info line), and a
// DetachListener after AddListener finds nothing to detach and keeps the entry.
// Nodes are held by weak handles; a destroyed node is skipped. Log lines go
// straight to the engine log. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/events/EventNode.h"

namespace ZendricCore {

class EventNodeBinding {
public:
    EventNodeBinding() = default;
    EventNodeBinding(const EventNodeBinding&) = delete;
    EventNodeBinding& operator=(const EventNodeBinding&) = delete;
    ~EventNodeBinding();

    // Refused with the warning "添加消息失败重复添加消息id=<name>" when the node already
    // holds an equal callback under the name.
    void AddListener(EventNode* node, EventNodeCallback callback, const std::string& eventName,
                     int priority = 0, ListenMode mode = ListenMode::EveryTime);
    void AddListener(EventNode* node, EventNodeCallback callback, int eventId, int priority = 0,
                     ListenMode mode = ListenMode::EveryTime);
    // Only a listener the node holds: requests its detach and forgets every matching entry.
    void DetachListener(EventNode* node, const EventNodeCallback& callback, const std::string& eventName);
    // Requests a detach for every recorded listener, in order, and forgets them all.
    void DetachAll();

    size_t size() const { return entries_.size(); }

private:
    struct BindingEntry {
        engine::Ref<EventNode> node;
        EventNodeCallback callback;
        std::string eventName;
    };
    std::vector<BindingEntry> entries_;
};

}  // namespace ZendricCore
