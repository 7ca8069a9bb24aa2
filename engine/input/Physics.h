#pragma once
// Physics queries over the scene's 3D box colliders (BoxCollider): rays and
// sphere overlaps. Only enabled colliders on active objects take part, and
// only those whose object's layer bit is set in the layer mask (bit n for
// layer n). Boxes are the colliders' world bounds, axis-aligned. Main thread
// only.

#include <limits>
#include <span>

#include "engine/input/BoxCollider.h"
#include "engine/input/Ray.h"
#include "engine/scene/Host.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

// Where a ray met a collider: the distance along the ray in units of its
// direction's length (0 when the origin is inside the box) and the point.
struct RaycastHit {
    Ref<BoxCollider> collider;
    float distance = 0;
    Vec3 point;
};

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr int kAllLayers = -1;

// The nearest hit within maxDistance; false (and `hit` untouched) when none.
bool Raycast(Host& host, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kAllLayers);
// Writes the hits, nearest first, into the caller's buffer without
// allocating; returns how many were written (at most the buffer's size; the
// nearest ones when there are more).
int RaycastNonAlloc(Host& host, const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                    int layerMask = kAllLayers);
// Whether any collider's box comes within radius of the centre (touching counts).
bool CheckSphere(Host& host, const Vec3& center, float radius, int layerMask = kAllLayers);
// Writes the colliders that CheckSphere would find, in scene order, into the
// caller's buffer; returns how many were written (at most its size).
int OverlapSphereNonAlloc(Host& host, const Vec3& center, float radius, std::span<BoxCollider*> colliders,
                          int layerMask = kAllLayers);

}  // namespace Physics

}  // namespace engine
