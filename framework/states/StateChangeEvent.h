#pragma once
// The enter or leave event list of a flat state component. Listeners take
// (other state, info, extra): the state left on enter, the state entered on
// leave (either may be null), and the free values of the switch.

#include <any>

#include "framework/states/IState.h"
#include "framework/core/MulticastAction.h"

namespace ZendricCore {

class StateChangeEvent : public MulticastAction<IState*, const std::any&, const std::any&> {};

}  // namespace ZendricCore
