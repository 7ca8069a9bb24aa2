/*
 * Pairs each attach request with a record of node, callback and event name, so that DetachAll can
 * later request the matching detaches. The destructor runs it too, which keeps nodes from holding
 * callbacks of a vanished owner once they apply the requests.
 */
#include "framework/events/EventNodeBinding.h"

#include "engine/log/Log.h"

namespace ZendricCore {

EventNodeBinding::~EventNodeBinding() {
    DetachAll();
}

void EventNodeBinding::AddListener(EventNode* node, EventNodeCallback callback, const std::string& eventName,
                                   int priority, ListenMode mode) {
    if (!node || !node->alive()) {
        engine::EngineLog::Warning("[EventNodeBinding]AddListener: no event node for event " + eventName);
        return;
    }
    if (node->HasListener(eventName, callback)) {
        engine::EngineLog::Warning("添加消息失败重复添加消息id=" + eventName);
        return;
    }
    // Stores a copy of the callback, since the next line moves the original away.
    entries_.push_back({node->refAs<EventNode>(), callback, eventName});
    node->AttachListener(eventName, std::move(callback), priority, mode);
}

void EventNodeBinding::AddListener(EventNode* node, EventNodeCallback callback, int eventId, int priority,
                                   ListenMode mode) {
    // The same decimal text that EventNode uses, so id 7 can be detached under "7".
    AddListener(node, std::move(callback), std::to_string(eventId), priority, mode);
}

void EventNodeBinding::DetachListener(EventNode* node, const EventNodeCallback& callback,
                                      const std::string& eventName) {
    if (!node || !node->alive() || !node->HasListener(eventName, callback)) return;
    node->DetachListener(eventName, callback);
    // Compares the node by address, so equal listeners on other nodes keep their records.
    std::erase_if(entries_, [&](const BindingEntry& e) {
        return e.node.raw() == node && e.eventName == eventName && e.callback == callback;
    });
}

void EventNodeBinding::DetachAll() {
    for (const BindingEntry& e : entries_) {
        // The handle yields null for a destroyed node, whose record is then simply dropped.
        if (EventNode* node = e.node.get()) node->DetachListener(e.eventName, e.callback);
    }
    entries_.clear();
}

}  // namespace ZendricCore
