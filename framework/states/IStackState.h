#pragma once
// Marks the states a stack machine accepts. A stack machine always passes the
// StackStateOp of the change as `info` and the caller's value as `extra`.

#include "framework/states/IState.h"

namespace ZendricCore {

class IStackState : public IState {};

}  // namespace ZendricCore
