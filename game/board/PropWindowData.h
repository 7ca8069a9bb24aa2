#pragma once
// The payload of the prop window (UICtrlMsg 300235): the prop that ran out
// and what the window runs once the player has obtained it. `useCb` may be
// empty; the window then grants nothing. A plain value, copied with the
// message.

#include <functional>

#include "game/board/PropType.h"

namespace ProjectApp {

struct PropWindowData {
    PropType propType = PropType::Decrease;
    std::function<void()> useCb;
};

}  // namespace ProjectApp
