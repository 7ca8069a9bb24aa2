#pragma once
// The shared owner of routines for code that is not itself a scene component.
// A manager under "[MonoManager]"; its routines stop with its object.

#include <any>
#include <functional>

#include "engine/scene/Routine.h"
#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class CoroutineMgr : public BaseMonoMgr<CoroutineMgr> {
public:
    // Starts the routine here; its first step runs inside this call.
    engine::RoutineHandle StartRoutine(engine::Routine routine) { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(const engine::RoutineHandle& handle) { Component::StopRoutine(handle); }
    void StopAllRoutine() { Component::StopAllRoutines(); }

    // Runs the action `frames` frames from now (at once for 0 or less).
    engine::RoutineHandle WaitForFrames(int frames, Action<> action);

    // A routine, not yet started, that runs the action in the first routine pass
    // in which the condition holds; an empty action is skipped.
    static engine::Routine StartJobUntil(std::function<bool()> condition, Action<> action);
    static engine::Routine StartJobUntil(std::function<bool()> condition, Action<const std::any&> action, std::any value);

    static engine::Routine FrameCountWait(int frames, Action<> action);
};

}  // namespace ZendricCore
