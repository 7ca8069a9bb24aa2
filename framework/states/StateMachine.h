#pragma once
// A flat finite-state machine. States are registered under their StateId and
// the machine switches between them by id, handing two free values (info and
// extra) to the leave and enter hooks, timing how long the current state has
// been current and reporting every switch to onStateChange.
//
// The owner drives it: Tick once per frame, FixedTick at each fixed step,
// LateTick late in each frame. CurrentStateTime counts the host's scaled frame
// delta in Tick only, so it stands still while the time scale is 0, and is reset
// by a successful ChangeState alone.
//
// The machine refers to its states and never destroys one. A state that is a
// component counts as absent (not registered, not current) once destroyed.
// Nothing is caught: an exception from a hook or the callback reaches the
// caller, with the machine changed as far as the switch got. Main thread only.

#include <any>
#include <cstdint>
#include <unordered_map>

#include "framework/states/IState.h"
#include "framework/states/StateRef.h"
#include "framework/states/StateSwitchCallback.h"

namespace ZendricCore {

class StateMachine {
public:
    StateMachine() = default;
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Called after every successful switch with (previous, new state, info, extra).
    StateSwitchCallback onStateChange;

    // Seconds the current state has been current, on the scaled frame clock.
    double CurrentStateTime() const { return currentStateTime_; }
    IState* CurrentState() const { return current_.get(); }
    // Id of the current state; 0 without one (IsInState(0) tells a state with id 0 apart).
    uint32_t CurrentStateId() const;
    bool IsInState(uint32_t stateId) const;

    // False with a logged error for a null state or an id already taken (the
    // earlier registration stays).
    bool RegisterState(IState* state);
    // Unregistering the current state empties CurrentState at once, without
    // OnLeave and without the callback.
    bool UnregisterState(uint32_t stateId);
    IState* GetState(uint32_t stateId) const;

    // False, running no hook, when the id is the current state's or not registered.
    // Otherwise the found state becomes current before any hook runs; then the old
    // state's OnLeave, the new state's OnEnter, and OnStateChanged.
    bool ChangeState(uint32_t stateId, const std::any& info = {}, const std::any& extra = {});
    // Leaves the current state (OnLeave with a null next) without the callback and
    // without resetting CurrentStateTime.
    void Stop(const std::any& info = {}, const std::any& extra = {});

    void Tick();
    void FixedTick();
    void LateTick();

    // Drops the callback and every registration, then stops. The machine stays
    // usable as an empty one.
    void Dispose();

    // Per-step work of derived machines, after the current state's hook; empty here.
    virtual void OnTick() {}
    virtual void OnFixedTick() {}
    virtual void OnLateTick() {}

protected:
    // Resets CurrentStateTime, then calls onStateChange(previous, new state, info, extra).
    // An override that keeps the timing and the callback calls this base.
    virtual void OnStateChanged(IState* newState, IState* previousState, const std::any& info,
                                const std::any& extra);

private:
    std::unordered_map<uint32_t, StateRef<IState>> states_;
    StateRef<IState> current_;
    double currentStateTime_ = 0;
};

}  // namespace ZendricCore
