/*
 * Derives world-space boxes from the owner's transform and tests a point or a +z ray against them,
 * with edges counting as hits.
 */
#include <cmath>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"

namespace engine {

namespace {

// A mirrored object has a negative scale, which would put a box's low edge above its high one so
// that nothing could hit it.
Vec3 AbsoluteScale(const SceneObject& o) {
    const Vec3 s = o.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

Vec3 BoxCollider2D::worldCenter() const {
    return owner()->TransformPoint({offset.x, offset.y, 0});
}

Vec2 BoxCollider2D::worldSize() const {
    const Vec3 s = AbsoluteScale(*owner());
    return {size.x * s.x, size.y * s.y};
}

bool BoxCollider2D::OverlapPoint(const Vec2& p) const {
    const Vec3 c = worldCenter();
    const Vec2 half = worldSize() * 0.5f;
    return p.x >= c.x - half.x && p.x <= c.x + half.x && p.y >= c.y - half.y && p.y <= c.y + half.y;
}

Bounds BoxCollider::bounds() const {
    return {owner()->TransformPoint(center), Scale(size, AbsoluteScale(*owner()))};
}

bool BoxCollider::RaycastForward(const Vec3& origin, float& distance) const {
    const Bounds b = bounds();
    const Vec3 lo = b.min(), hi = b.max();
    if (origin.x < lo.x || origin.x > hi.x || origin.y < lo.y || origin.y > hi.y || origin.z > hi.z)
        return false;
    // For a box from z 2 to 4, origin 0 gives 2 and origin 3 gives 0. On a miss `distance` is left
    // untouched.
    distance = origin.z >= lo.z ? 0.0f : lo.z - origin.z;
    return true;
}

}  // namespace engine
