#pragma once
// The callback a state machine reports each switch to: (from, to, info, extra),
// where from is the state left and to the state entered; either may be null.
// Flat and stack machines share it; a stack machine passes its StackStateOp as info.

#include <any>

#include "framework/core/Callback.h"
#include "framework/states/IState.h"

namespace ZendricCore {

using StateSwitchCallback = Action<IState*, IState*, const std::any&, const std::any&>;

}  // namespace ZendricCore
