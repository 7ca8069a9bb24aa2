#pragma once
// Base of stack-machine states that live as components on scene objects.
//
// Entering or leaving first fires the matching event list, with the other
// state only when it is a stack state (else null), then calls the typed hook.
// The lists exist only once a listener has been added, and are dropped when the
// component is destroyed; from then on a machine treats the state as absent.
// The step hooks are empty here and may be overridden. Stack states have no id
// (always 0).

#include <any>
#include <cstdint>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "framework/states/IStackState.h"
#include "framework/states/LazyEvent.h"
#include "framework/states/StackStateChangeEvent.h"
#include "framework/states/StackStateOp.h"

namespace ZendricCore {

class BaseStackStateComponent : public engine::Component, public IStackState {
public:
    LazyEvent<StackStateChangeEvent> OnEentEvent() { return LazyEvent<StackStateChangeEvent>(_onEnter); }
    LazyEvent<StackStateChangeEvent> OnLeaveEvent() { return LazyEvent<StackStateChangeEvent>(_onLeave); }

    uint32_t StateId() const final { return 0; }
    // A change without an op (not from a stack machine) is logged and ignored.
    void OnEnter(IState* previous, const std::any& info, const std::any& extra) final;
    void OnLeave(IState* next, const std::any& info, const std::any& extra) final;

    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

    // Drops both event lists; an override calls this base.
    void OnDestroy() override;

protected:
    BaseStackStateComponent() = default;

    virtual void OnEnter(IState* previous, StackStateOp op, const std::any& param) = 0;
    virtual void OnLeave(IState* next, StackStateOp op, const std::any& param) = 0;

    std::unique_ptr<StackStateChangeEvent> _onEnter;
    std::unique_ptr<StackStateChangeEvent> _onLeave;
};

}  // namespace ZendricCore
