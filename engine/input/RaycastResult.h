#pragma once
// One object found under a screen point by a raycaster: the object, the
// raycaster that found it, how far from the camera it lies and its place in
// the combined list of every raycaster's results (0 is the nearest).

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;  // along the camera's view, from the camera's plane
    int index = 0;       // place in the combined result list
    Vec3 worldPosition;
    Vec2 screenPosition;

    // A result names an object that is still alive.
    bool isValid() const { return gameObject.alive(); }
};

}  // namespace engine
