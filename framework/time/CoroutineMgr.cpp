/*
 * Builds routines that run an action after a number of frames or once a condition holds, skipping
 * an empty action.
 */
#include "framework/time/CoroutineMgr.h"

namespace ZendricCore {

engine::Routine CoroutineMgr::FrameCountWait(int frames, Action<> action) {
    int counter = 0;
    while (true) {
        // Tested before the yield: 2 frames yield twice and then run the action, while 0 runs it
        // in the routine's first step.
        if (counter >= frames) {
            if (action) action();
            co_return;
        }
        co_yield engine::kNextFrame;
        ++counter;
    }
}

engine::RoutineHandle CoroutineMgr::WaitForFrames(int frames, Action<> action) {
    return StartRoutine(FrameCountWait(frames, std::move(action)));
}

engine::Routine CoroutineMgr::StartJobUntil(std::function<bool()> condition, Action<> action) {
    co_yield engine::WaitUntil{std::move(condition)};
    if (action) action();
}

engine::Routine CoroutineMgr::StartJobUntil(std::function<bool()> condition, Action<const std::any&> action,
                                            std::any value) {
    co_yield engine::WaitUntil{std::move(condition)};
    if (action) action(value);
}

}  // namespace ZendricCore
