#pragma once
// The runtime's garbage-collector mode and its change notification.
//
// The mode belongs to the process, not to a host: Enabled (the collector runs
// when it likes), Disabled (it never runs) or Manual (it runs only when asked).
// Setting a different mode calls every listener with the new mode, in the
// order they were added; setting the mode it already has calls nobody. A
// listener that throws is logged and the others still run. Main thread only.

#include <functional>

namespace engine {

enum class GCMode { Disabled, Enabled, Manual };

// "Disabled", "Enabled", "Manual".
const char* GCModeName(GCMode mode);

class GarbageCollector {
public:
    using Listener = std::function<void(GCMode)>;

    GarbageCollector() = delete;

    static GCMode Mode();
    static void SetMode(GCMode mode);

    // Returns an id for RemoveModeChangedListener.
    static int AddModeChangedListener(Listener listener);
    static void RemoveModeChangedListener(int id);
};

}  // namespace engine
