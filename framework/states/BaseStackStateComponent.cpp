/*
 * Turns the machine's untyped calls into a listener round followed by the typed hook, both given
 * the same op and param. Listeners therefore run before the state's own reaction.
 */
#include "framework/states/BaseStackStateComponent.h"

namespace ZendricCore {

namespace {

IState* AsStackState(IState* state) { return dynamic_cast<IStackState*>(state) ? state : nullptr; }

}  // namespace

void BaseStackStateComponent::OnEnter(IState* previous, const std::any& info, const std::any& extra) {
    const StackStateOp* op = StackStateOps::FromInfo(info, "BaseStackStateComponent");
    if (!op) return;
    if (_onEnter) (*_onEnter)(AsStackState(previous), *op, extra);
    // The hook gets previous unfiltered, so unlike the listeners it may see a state that is no
    // stack state.
    OnEnter(previous, *op, extra);
}

void BaseStackStateComponent::OnLeave(IState* next, const std::any& info, const std::any& extra) {
    const StackStateOp* op = StackStateOps::FromInfo(info, "BaseStackStateComponent");
    if (!op) return;
    if (_onLeave) (*_onLeave)(AsStackState(next), *op, extra);
    OnLeave(next, *op, extra);
}

void BaseStackStateComponent::OnDestroy() {
    _onEnter.reset();
    _onLeave.reset();
}

}  // namespace ZendricCore
