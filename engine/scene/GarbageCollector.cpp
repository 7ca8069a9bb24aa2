/*
 * Keeps one process-wide mode and its listeners in a function-local static, built on first use. A
 * change stores the new mode before it tells the listeners, so one that calls Mode() already reads
 * the new value, and Host::Guard keeps a throwing listener from stopping the rest.
 */
#include "engine/scene/GarbageCollector.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Host.h"

namespace engine {

namespace {

struct Subscription {
    int id;
    GarbageCollector::Listener listener;
};

struct CollectorState {
    GCMode mode = GCMode::Enabled;
    std::vector<Subscription> listeners;
    int nextId = 1;
};

CollectorState& State() {
    static CollectorState state;
    return state;
}

}  // namespace

const char* GCModeName(GCMode mode) {
    switch (mode) {
        case GCMode::Disabled: return "Disabled";
        case GCMode::Enabled: return "Enabled";
        case GCMode::Manual: return "Manual";
    }
    return "Enabled";
}

GCMode GarbageCollector::Mode() { return State().mode; }

void GarbageCollector::SetMode(GCMode mode) {
    CollectorState& state = State();
    if (state.mode == mode) return;
    state.mode = mode;
    // A listener may add or remove listeners; the ones present now are told.
    const std::vector<Subscription> snapshot = state.listeners;
    // A listener removed by an earlier one during this loop is still called this time.
    for (const auto& s : snapshot) {
        Host::Guard("[GarbageCollector] mode listener", [&] { s.listener(mode); });
    }
}

int GarbageCollector::AddModeChangedListener(Listener listener) {
    CollectorState& state = State();
    // An empty function gets 0, which no real listener has, since ids start at 1.
    if (!listener) return 0;
    const int id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return id;
}

void GarbageCollector::RemoveModeChangedListener(int id) {
    std::erase_if(State().listeners, [id](const Subscription& s) { return s.id == id; });
}

}  // namespace engine
