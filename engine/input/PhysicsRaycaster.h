#pragma once
// Finds the 3D box colliders that the camera's view ray through a screen point
// meets (BoxCollider::RaycastForward from the camera's plane).

#include "engine/input/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster : public Cloneable<PhysicsRaycaster, BaseRaycaster> {
public:
    void Raycast(const Vec2& screenPosition, std::vector<RaycastResult>& results) const override;
};

}  // namespace engine
