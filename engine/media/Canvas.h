#pragma once
// A world-space canvas: the root of labels and images drawn in the scene by
// a world camera. The camera is held weakly (it belongs to its own object) and
// reads empty once destroyed. In an object template it is the "Canvas"
// component (no fields: the camera is given at run time).

#include "engine/input/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    static constexpr const char* TypeName = "Canvas";

    Ref<Camera> worldCamera;
};

}  // namespace engine
