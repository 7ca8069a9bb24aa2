#pragma once
// Where a box collider's centre lies in the world, for drawing markers over
// colliders: the transform's world position, world rotation and world (lossy)
// scale applied, in the order scale, rotate, move, to the collider's centre.

#include "engine/input/BoxCollider.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore::GizmoUtil {

inline engine::Vec3 GetBoxColliderWorldCenter(const engine::SceneObject& transform, const engine::BoxCollider& collider) {
    return transform.position() + transform.rotation().Rotate(engine::Scale(collider.center, transform.lossyScale()));
}

}  // namespace ZendricCore::GizmoUtil
