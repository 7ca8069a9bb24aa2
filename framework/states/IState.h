#pragma once
// One state of a state machine. A machine keeps a reference to each state it
// knows and calls these hooks on the main thread; the state's creator owns it.
//
// `info` and `extra` are free values the caller of a switch hands through to
// the leave and enter hooks; either may be empty. The state pointers passed to
// the hooks are valid for the call only.

#include <any>
#include <cstdint>

namespace ZendricCore {

class IState {
public:
    virtual ~IState() = default;

    // The key under which a flat machine registers the state; stack machines ignore it.
    virtual uint32_t StateId() const = 0;
    // The state has become current; previous is the state that was left, or null.
    virtual void OnEnter(IState* previous, const std::any& info, const std::any& extra) = 0;
    // The state stops being current; next is the state being entered, or null when
    // the machine stops or is disposed.
    virtual void OnLeave(IState* next, const std::any& info, const std::any& extra) = 0;
    // Called on the current state by the machine's per-frame, fixed-step and late drivers.
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

}  // namespace ZendricCore
