#pragma once
// A stack state machine as a plain object (see StateStack for the stack's
// rules). Its owner drives it: Tick once per frame, LateTick late in each frame,
// FixedTick at each fixed step; CurrentStateTime counts the host's scaled frame
// delta in Tick. Dispose sends the top state alone OnLeave(null, Stop, empty)
// and empties the stack; the machine may be used again afterwards. Destroying
// the machine without Dispose sends nothing.

#include "engine/scene/Host.h"
#include "framework/states/StateStack.h"

namespace ZendricCore {

template <typename TState>
class StackMachine : public StateStack<TState> {
public:
    StackMachine() = default;

    virtual void Dispose() { this->RunStop(); }

    void Tick() {
        const engine::Host* host = engine::Host::TryCurrent();
        this->RunTick(host ? host->time().deltaTime : 0.0f);
    }
    void LateTick() { this->RunLateTick(); }
    void FixedTick() { this->RunFixedTick(); }
};

}  // namespace ZendricCore
