/*
 * Switches between registered states by id and forwards each step to the current one. The current
 * state is held apart from the registration table, so clearing the table alone does not end it.
 * Every lookup goes through StateRef, which makes a destroyed component state read as null.
 */
#include "framework/states/StateMachine.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace ZendricCore {

uint32_t StateMachine::CurrentStateId() const {
    const IState* current = CurrentState();
    return current ? current->StateId() : 0;
}

bool StateMachine::IsInState(uint32_t stateId) const {
    const IState* current = CurrentState();
    return current && current->StateId() == stateId;
}

bool StateMachine::RegisterState(IState* state) {
    if (!state) {
        engine::EngineLog::Error("注册状态 不能为空");
        return false;
    }
    const uint32_t id = state->StateId();
    auto& slot = states_[id];
    if (slot) {
        engine::EngineLog::Error("这个状态已经注册过了 不能重复注册" + std::to_string(id));
        return false;
    }
    // Either a new slot or one whose component state was destroyed.
    slot = StateRef<IState>(state);
    return true;
}

bool StateMachine::UnregisterState(uint32_t stateId) {
    const auto found = states_.find(stateId);
    if (found == states_.end()) return false;
    // Read before the erase invalidates the iterator; an entry whose component was destroyed is
    // removed too, but yields false.
    const bool registered = static_cast<bool>(found->second);
    states_.erase(found);
    if (IState* current = CurrentState(); current && current->StateId() == stateId) current_ = {};
    return registered;
}

IState* StateMachine::GetState(uint32_t stateId) const {
    const auto found = states_.find(stateId);
    return found == states_.end() ? nullptr : found->second.get();
}

bool StateMachine::ChangeState(uint32_t stateId, const std::any& info, const std::any& extra) {
    if (IsInState(stateId)) return false;
    const auto found = states_.find(stateId);
    if (found == states_.end() || !found->second) return false;

    // Held by value: the hooks may register, unregister or destroy states.
    const StateRef<IState> next = found->second;
    const StateRef<IState> previous = current_;
    // With the new state current before the hooks, a switch from 1 to 2 whose OnLeave asks for 2
    // again gets false.
    current_ = next;
    if (IState* left = previous.get()) left->OnLeave(next.get(), info, extra);
    // Read afresh, because OnLeave may have destroyed the new state; OnEnter is then skipped, yet
    // the switch is still reported and returns true.
    if (IState* entered = next.get()) entered->OnEnter(previous.get(), info, extra);
    OnStateChanged(next.get(), previous.get(), info, extra);
    return true;
}

void StateMachine::OnStateChanged(IState* newState, IState* previousState, const std::any& info,
                                  const std::any& extra) {
    // The reset comes after both hooks: leaving a state after 3.5 s, OnLeave and OnEnter still
    // read 3.5 and the callback reads 0.
    currentStateTime_ = 0;
    // A copy: the callback may replace itself.
    if (const StateSwitchCallback callback = onStateChange) callback(previousState, newState, info, extra);
}

void StateMachine::Stop(const std::any& info, const std::any& extra) {
    // Emptied before the hook, as a switch makes its new state current before
    // its hooks: a ChangeState from inside OnLeave then stands.
    const StateRef<IState> left = current_;
    current_ = {};
    if (IState* state = left.get()) state->OnLeave(nullptr, info, extra);
}

void StateMachine::Tick() {
    if (IState* current = CurrentState()) {
        const engine::Host* host = engine::Host::TryCurrent();
        // Time is added before OnUpdate, so the hook sees this frame included; without a host it
        // adds 0 and OnUpdate still runs.
        currentStateTime_ += host ? static_cast<double>(host->time().deltaTime) : 0.0;
        current->OnUpdate();
    }
    OnTick();
}

void StateMachine::FixedTick() {
    if (IState* current = CurrentState()) current->OnFixedUpdate();
    OnFixedTick();
}

void StateMachine::LateTick() {
    if (IState* current = CurrentState()) current->OnLateUpdate();
    OnLateTick();
}

void StateMachine::Dispose() {
    onStateChange = {};
    // Cleared before Stop so that a ChangeState from the last OnLeave finds no registered state
    // and returns false.
    states_.clear();
    Stop();
}

}  // namespace ZendricCore
