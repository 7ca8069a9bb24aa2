#pragma once
// The stack and its operations, shared by StackMachine (driven by its owner)
// and StackMachineComponeent (driven by the host's frame loop).
//
// The bottom state is at index 0, the top at the end. Every change tells the
// state left and the state entered which operation caused it (passed as `info`)
// and hands the caller's param on as `extra`:
//   Push: the old top leaves (covered), BetweenSwitchState(old top, new, Push),
//         CurrentStateTime restarts, the new state is stacked and enters.
//   Pop:  each popped state leaves towards the uncovered one, the uncovered one
//         enters from the last (deepest) popped one, then
//         BetweenSwitchState(last popped, uncovered, Pop). Time keeps counting
//         from the last push.
// Note the callback runs before OnEnter on Push and after it on Pop.
//
// The stack refers to its states and never destroys one; the same state may be
// stacked more than once. A component state that has been destroyed counts as
// absent: it is skipped by the hooks, reads null, and is still removed by Pop.
// Nothing is caught: an exception from a hook or the callback reaches the
// caller with the stack changed as far as the steps got. Main thread only.

#include <any>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/states/IStackState.h"
#include "framework/states/StackStateOp.h"
#include "framework/states/StateRef.h"
#include "framework/states/StateSwitchCallback.h"

namespace ZendricCore {

template <typename TState>
class StateStack {
    static_assert(std::is_base_of_v<IStackState, TState>, "stack machines take stack states");

public:
    StateStack(const StateStack&) = delete;
    StateStack& operator=(const StateStack&) = delete;

    StateSwitchCallback BetweenSwitchState;

    // Seconds since the last push, on the scaled frame clock.
    double CurrentStateTime() const { return currentStateTime_; }
    // The top state; null when the stack is empty.
    TState* CurrentState() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    // The state directly below the top; null with fewer than two stacked.
    TState* UnderState() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].get(); }
    int StateNum() const { return static_cast<int>(stack_.size()); }
    // The state at an index from the bottom; null outside [0, StateNum).
    TState* GetState(int index) const {
        return index < 0 || index >= StateNum() ? nullptr : stack_[static_cast<size_t>(index)].get();
    }

    // Throws std::invalid_argument for a null (or destroyed component) state,
    // before anything changes.
    void Push(TState* state, const std::any& param = {}) {
        const StateRef<TState> entered(state);
        if (!entered) throw std::invalid_argument("压入堆栈的状态不能是空状态");
        const StateRef<TState> previous = stack_.empty() ? StateRef<TState>() : stack_.back();
        if (TState* covered = previous.get()) Leave(covered, entered.get(), StackStateOp::Push, param);
        Report(previous.get(), entered.get(), StackStateOp::Push, param);
        currentStateTime_ = 0;
        stack_.push_back(entered);
        if (TState* top = entered.get()) Enter(top, previous.get(), StackStateOp::Push, param);
    }

    // Pops count states (0 pops none and enters the top again). Throws
    // std::out_of_range for a count below 0 or above StateNum, before anything changes.
    void Pop(int count = 1, const std::any& param = {}) {
        if (count < 0 || count > StateNum()) throw std::out_of_range("要弹出的个数超出总个数");
        const int uncoveredIndex = StateNum() - count - 1;
        const StateRef<TState> uncovered =
            uncoveredIndex < 0 ? StateRef<TState>() : stack_[static_cast<size_t>(uncoveredIndex)];
        StateRef<TState> lastPopped;
        // A hook may have emptied the stack meanwhile; then there is nothing left to pop.
        for (int i = 0; i < count && !stack_.empty(); ++i) {
            lastPopped = stack_.back();
            if (TState* popped = lastPopped.get()) Leave(popped, uncovered.get(), StackStateOp::Pop, param);
            stack_.pop_back();
        }
        if (TState* top = uncovered.get()) Enter(top, lastPopped.get(), StackStateOp::Pop, param);
        Report(lastPopped.get(), uncovered.get(), StackStateOp::Pop, param);
    }

protected:
    StateStack() { stack_.reserve(4); }
    virtual ~StateStack() = default;

    // One frame: the top state's OnUpdate after adding the frame's scaled delta, then OnTick.
    void RunTick(float scaledDelta) {
        if (TState* top = CurrentState()) {
            currentStateTime_ += static_cast<double>(scaledDelta);
            top->OnUpdate();
        }
        OnTick();
    }
    void RunLateTick() {
        if (TState* top = CurrentState()) top->OnLateUpdate();
        OnLateTick();
    }
    void RunFixedTick() {
        if (TState* top = CurrentState()) top->OnFixedUpdate();
        OnFixedTick();
    }
    // The top state alone leaves with Stop; then the stack is emptied without the
    // callback. BetweenSwitchState and CurrentStateTime keep their values.
    void RunStop() {
        if (TState* top = CurrentState()) Leave(top, nullptr, StackStateOp::Stop, std::any());
        stack_.clear();
    }

    // Per-step work of derived machines, after the top state's hook; empty here.
    virtual void OnTick() {}
    virtual void OnLateTick() {}
    virtual void OnFixedTick() {}

private:
    // Through IState: a state class's typed hooks hide the untyped ones by name.
    static void Enter(IState* state, IState* previous, StackStateOp op, const std::any& param) {
        state->OnEnter(previous, std::any(op), param);
    }
    static void Leave(IState* state, IState* next, StackStateOp op, const std::any& param) {
        state->OnLeave(next, std::any(op), param);
    }
    void Report(IState* from, IState* to, StackStateOp op, const std::any& param) {
        // A copy: the callback may replace itself.
        if (const StateSwitchCallback callback = BetweenSwitchState) callback(from, to, std::any(op), param);
    }

    std::vector<StateRef<TState>> stack_;
    double currentStateTime_ = 0;
};

}  // namespace ZendricCore
