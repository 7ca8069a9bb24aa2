#pragma once
// The component on "[PlatformOS]" that the native layer's platform-OS
// messages would reach. No message of that kind exists yet, so it handles none.

#include "engine/scene/SceneObject.h"

namespace ZendricPlugin {

class PlatformOSCallBackApi : public engine::Component {};

}  // namespace ZendricPlugin
