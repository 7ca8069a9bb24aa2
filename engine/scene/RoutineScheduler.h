#pragma once
// The host's routine scheduler. Routines resume in the routine pass of a frame
// (next frame, scaled or real seconds, wait objects, other routines), after a
// fixed step, or at the end-of-frame point.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Host;
class Component;

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    bool owned = false;
    std::string ownerName;
    Wait wait = WaitNextFrame{};
    int64_t stamp = 0;  // frame or pass counter when the wait began
    double due = 0;     // for timed waits
    bool running = false;
    bool stopped = false;
    bool finished = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Host& host);
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    size_t RunningCount() const;

    void RunFramePass();
    void RunFixedPass();
    void RunEndOfFramePass();

private:
    enum class Pass { Frame, Fixed, EndOfFrame };
    bool Ready(RoutineState& s, Pass pass);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void AfterStep(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Prune();

    Host& host_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    int64_t fixedPasses_ = 0;
    int64_t endOfFramePasses_ = 0;
};

}  // namespace engine
