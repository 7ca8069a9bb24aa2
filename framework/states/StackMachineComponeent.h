#pragma once
// A stack state machine as a component on a scene object (see StateStack for
// the stack's rules). The host drives it: its per-frame, late and fixed-step
// hooks run the machine's steps, so it runs only while it and its object are
// active, and CurrentStateTime counts the frame's scaled delta. Destroying the
// component sends the top state alone OnLeave(null, Stop, empty) and empties
// the stack. Derived machines add per-step work in OnTick, OnLateTick and
// OnFixedTick; the host hooks themselves are sealed so the steps always run.

#include <type_traits>

#include "engine/scene/Host.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/BaseStackStateComponent.h"
#include "framework/states/StateStack.h"

namespace ZendricCore {

template <typename TState>
class StackMachineComponeent : public engine::Component, public StateStack<TState> {
    static_assert(std::is_base_of_v<BaseStackStateComponent, TState>, "its states are stack state components");

public:
    void Update() final { this->RunTick(owner()->host().time().deltaTime); }
    void LateUpdate() final { this->RunLateTick(); }
    void FixedUpdate() final { this->RunFixedTick(); }
    void OnDestroy() final { this->RunStop(); }

protected:
    StackMachineComponeent() = default;
};

}  // namespace ZendricCore
