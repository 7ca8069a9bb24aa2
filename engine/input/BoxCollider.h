#pragma once
// A 3D box that pointer raycasts hit.
//
// The box is axis-aligned in world space: its centre is the object's world
// point at `center` and its extent is `size` times the object's world scale;
// the object's rotation turns neither. A disabled collider, or one on an
// inactive object, is not hit.

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center;
    Vec3 size;
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
};

class BoxCollider : public Cloneable<BoxCollider> {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    Bounds bounds() const;
    // Where a ray from `origin` along +z (the view direction of a camera) first
    // meets the box: its distance from the origin, 0 when the origin is inside.
    // False when the ray misses the box or the box lies wholly behind the origin.
    bool RaycastForward(const Vec3& origin, float& distance) const;
};

}  // namespace engine
