#pragma once
// Starts a profiler capture (see ProfilerRecorder) on a root object of its own,
// "[ProfilerOfflineDostorer]", made at first use and kept across scene loads.
// Only one recorder runs at a time: a start while one runs changes nothing.

#include "engine/scene/SceneObject.h"

namespace ZendricCore::ProfilerOfflineDostorer {

// Null when no host runs.
engine::SceneObject* Root();
void StartRecord();

}  // namespace ZendricCore::ProfilerOfflineDostorer
