#pragma once
// Base of plain-object states of a stack machine. The machine's untyped enter
// and leave calls become the typed hooks, which tell the state by which stack
// operation it is entered (Push: pushed, Pop: uncovered) or left (Push: covered,
// Pop: popped, Stop: the machine stopped). Stack states have no id (always 0).

#include <any>
#include <cstdint>

#include "framework/states/IStackState.h"
#include "framework/states/StackStateOp.h"

namespace ZendricCore {

class BaseStackState : public IStackState {
public:
    uint32_t StateId() const final { return 0; }
    // Call the typed hook with the op taken out of info. A change without an op
    // (not from a stack machine) is logged and ignored.
    void OnEnter(IState* previous, const std::any& info, const std::any& extra) final;
    void OnLeave(IState* next, const std::any& info, const std::any& extra) final;

protected:
    BaseStackState() = default;

    virtual void OnEnter(IState* previous, StackStateOp op, const std::any& param) = 0;
    virtual void OnLeave(IState* next, StackStateOp op, const std::any& param) = 0;
};

}  // namespace ZendricCore
