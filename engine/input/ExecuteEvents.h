#pragma once
// Sends a notification of one handler kind (EventHandlers.h) to the components
// of an object that take it.
//
// Only components that are alive, enabled and on an active object count. The
// handlers are gathered before the first is called, and each is asked again
// whether it still counts just before its call, so a handler may destroy or
// disable others. A handler that throws is logged as an engine exception and
// the others are still called.

#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Host.h"
#include "engine/scene/SceneObject.h"

namespace engine::ExecuteEvents {

namespace detail {
const std::string& HandlerCallName();
}

// Whether a component of the object takes the kind.
template <typename Handler>
bool CanHandle(const SceneObject* target) {
    if (!target || !target->alive()) return false;
    for (Component* c : target->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) return true;
    }
    return false;
}

// Calls every handler of the kind on the object; returns whether there was one.
template <typename Handler>
bool Execute(SceneObject* target, typename Handler::EventData& eventData) {
    if (!target || !target->alive()) return false;
    std::vector<Ref<Component>> handlers;
    for (Component* c : target->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) handlers.push_back(c->ref());
    }
    for (const auto& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Handler* handler = dynamic_cast<Handler*>(c);
        Host::Guard(detail::HandlerCallName(),
                    [handler, &eventData] { (handler->*Handler::kCall)(eventData); });
    }
    return !handlers.empty();
}

// The object itself or its nearest parent with a handler of the kind; nothing when none has one.
template <typename Handler>
SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent()) {
        if (CanHandle<Handler>(o)) return o;
    }
    return nullptr;
}

// Sends the notification to GetEventHandler's object; returns that object, or nothing.
template <typename Handler>
SceneObject* ExecuteHierarchy(SceneObject* start, typename Handler::EventData& eventData) {
    SceneObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, eventData);
    return target;
}

}  // namespace engine::ExecuteEvents
