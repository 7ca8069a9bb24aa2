#pragma once
// A world-space canvas: the root of a HUD drawn by a world camera. The camera
// is held weakly (it belongs to the camera manager's objects) and reads empty
// once destroyed. Registered for object templates as "HudCanvas" (RegisterType).

#include "engine/input/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class HudCanvas : public engine::Cloneable<HudCanvas> {
public:
    static constexpr const char* TypeName = "HudCanvas";
    // Makes the type known to object templates; a type already known is kept.
    static void RegisterType();

    engine::Ref<engine::Camera> worldCamera;
};

}  // namespace ProjectApp
