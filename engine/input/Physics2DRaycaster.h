#pragma once
// Finds the 2D box colliders under a screen point: those whose box holds the
// camera's world point of the screen point and whose plane lies on or in front
// of the camera. The distance is the collider's world z minus the camera's.

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Physics2DRaycaster : public Cloneable<Physics2DRaycaster, BaseRaycaster> {
public:
    void Raycast(const Vec2& screenPosition, std::vector<RaycastResult>& results) const override;
};

}  // namespace engine
