#pragma once
// The game's base of scene components bound to a board entity. It adds
// nothing to the framework's BaseMonoComponent; game components derive from
// it so that a game-wide addition has one place to go.

#include "framework/ecs/BaseMonoComponent.h"

namespace ProjectApp {

class MonoComponent : public ZendricCore::BaseMonoComponent {};

}  // namespace ProjectApp
