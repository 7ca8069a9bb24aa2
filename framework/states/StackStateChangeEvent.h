#pragma once
// The enter or leave event list of a stack state component. Listeners take
// (other state, op, param): the other side of the change when it is a stack
// state (else null), the stack operation, and the caller's value.

#include <any>

#include "framework/states/IState.h"
#include "framework/states/StackStateOp.h"
#include "framework/core/MulticastAction.h"

namespace ZendricCore {

class StackStateChangeEvent : public MulticastAction<IState*, StackStateOp, const std::any&> {};

}  // namespace ZendricCore
