#pragma once
// A 2D box that pointer raycasts hit, on the object's plane (its world z).
//
// The box is axis-aligned in world space: its centre is the object's world
// point at `offset` and its extent is `size` times the object's world scale;
// the object's rotation turns neither. A disabled collider, or one on an
// inactive object, is not hit.

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D> {
public:
    Vec2 offset;
    Vec2 size{1, 1};

    Vec3 worldCenter() const;
    Vec2 worldSize() const;
    // Whether the world point (x, y) lies in the box, edges included.
    bool OverlapPoint(const Vec2& worldPoint) const;
};

}  // namespace engine
