#pragma once
// Hit tests under the mouse and sphere overlaps, over the scene's 3D box
// colliders (engine::Physics). The mouse is the pointer input's last screen
// point, (0, 0) when the host has no pointer input. Main thread only.

#include <span>

#include "engine/input/BoxCollider.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore::PhysicsUtil {

// Whether the camera's ray through the mouse, of unlimited length and
// restricted to the mask, first hits a collider of the object itself.
bool IsMouseOver(const engine::Camera& camera, int layerMask, const engine::SceneObject* object);
// The same ray cast into the caller's buffer (nothing allocated): whether a
// hit was written and the buffer's first entry, the nearest, is the object's.
bool IsMouseOver(std::span<engine::RaycastHit> hits, const engine::Camera& camera, int layerMask,
                 const engine::SceneObject* object);
bool CheckSphere(const engine::Vec3& center, float radius, int layerMask);
// The colliders within the sphere, written into the caller's buffer; returns how many.
int OverlapSphere(const engine::Vec3& center, float radius, std::span<engine::BoxCollider*> colliders, int layerMask);

}  // namespace ZendricCore::PhysicsUtil
