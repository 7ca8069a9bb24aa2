/*
 * Answers ray and sphere queries by testing the world box of every enabled collider that passes
 * the layer mask. Each query walks the scene through ForEachQueried and hands a callback to it, so
 * its cost grows with the number of colliders, whatever the size of the result. Rays go through
 * EnterDistance and spheres through SquaredDistanceToBox. Nothing is kept between calls; results
 * live in the caller's buffer.
 */
#include "engine/input/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A mask of 5 has bits 0 and 2 set: layer 2 gives (5 >> 2) & 1 = 1 and passes, layer 1 gives 0.
// The unsigned casts let kAllLayers (-1) read as 32 set bits, and the remainder keeps the shift
// below 32, where it is defined.
bool InMask(const BoxCollider& collider, int layerMask) {
    const unsigned layer = static_cast<unsigned>(collider.owner()->layer()) % 32u;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// The colliders queries look at, in scene order.
template <typename F>
void ForEachQueried(Host& host, int layerMask, F&& fn) {
    for (BoxCollider* collider : host.FindComponents<BoxCollider>()) {
        if (collider->enabled() && InMask(*collider, layerMask)) fn(*collider);
    }
}

// Slab test: where the ray enters the box, 0 when it starts inside.
bool EnterDistance(const Ray& ray, const Bounds& box, float& distance) {
    const Vec3 lo = box.min(), hi = box.max();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    // Starting at 0 rather than minus infinity clips the part behind the origin: an origin inside
    // the box yields 0, and a box wholly behind has a negative leave and fails.
    float enter = 0;
    float leave = Physics::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it can only hit when it
        // already runs between them; this also keeps the division below away from zero.
        if (dir[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / dir[axis];
        float t1 = (high[axis] - origin[axis]) / dir[axis];
        // A negative direction meets the high face first. With origin 10, direction -2 and a box
        // from 4 to 6, t0 = 3 and t1 = 2 are swapped to enter at 2 and leave at 3.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    distance = enter;
    return true;
}

float SquaredDistanceToBox(const Vec3& p, const Bounds& box) {
    const Vec3 lo = box.min(), hi = box.max();
    // Per axis, the distance outside the interval, or 0 within it; a point inside the box
    // therefore gets 0 in total. The result stays squared so that callers compare it with radius *
    // radius and need no root.
    const auto gap = [](float v, float a, float b) { return v < a ? a - v : v > b ? v - b : 0.0f; };
    const float dx = gap(p.x, lo.x, hi.x), dy = gap(p.y, lo.y, hi.y), dz = gap(p.z, lo.z, hi.z);
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

namespace Physics {

int RaycastNonAlloc(Host& host, const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask) {
    if (hits.empty()) return 0;
    size_t written = 0;
    ForEachQueried(host, layerMask, [&](BoxCollider& collider) {
        float distance = 0;
        if (!EnterDistance(ray, collider.bounds(), distance) || distance > maxDistance) return;
        // Keep the buffer sorted, nearest first; a full buffer drops its farthest.
        size_t at = written;
        while (at > 0 && hits[at - 1].distance > distance) --at;
        // Only a full buffer whose entries are all at least as near gets here. Equal distances
        // stay in scene order, because the search above stops at an equal entry.
        if (at == hits.size()) return;
        // With two slots holding 3 and 7, a hit at 5 gets at = 1 and last = 1: nothing shifts, 5
        // overwrites 7 and written stays 2.
        const size_t last = std::min(written, hits.size() - 1);
        for (size_t i = last; i > at; --i) hits[i] = hits[i - 1];
        hits[at] = RaycastHit{collider.refAs<BoxCollider>(), distance, ray.origin + ray.direction * distance};
        written = std::min(written + 1, hits.size());
    });
    return static_cast<int>(written);
}

bool Raycast(Host& host, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // With room for one entry, the sorted insertion leaves exactly the nearest hit.
    RaycastHit nearest[1];
    if (RaycastNonAlloc(host, ray, nearest, maxDistance, layerMask) == 0) return false;
    hit = nearest[0];
    return true;
}

bool CheckSphere(Host& host, const Vec3& center, float radius, int layerMask) {
    bool found = false;
    ForEachQueried(host, layerMask, [&](BoxCollider& collider) {
        // The walk cannot stop early, so found merely spares the remaining boxes the distance
        // test.
        if (!found && SquaredDistanceToBox(center, collider.bounds()) <= radius * radius) found = true;
    });
    return found;
}

int OverlapSphereNonAlloc(Host& host, const Vec3& center, float radius, std::span<BoxCollider*> colliders,
                          int layerMask) {
    size_t written = 0;
    ForEachQueried(host, layerMask, [&](BoxCollider& collider) {
        // When the buffer is full, later colliders are passed over, so the ones kept are the first
        // in scene order, not the nearest. The buffer gets plain pointers, which do not notice a
        // collider's destruction the way the handle in RaycastHit does.
        if (written < colliders.size() && SquaredDistanceToBox(center, collider.bounds()) <= radius * radius)
            colliders[written++] = &collider;
    });
    return static_cast<int>(written);
}

}  // namespace Physics

}  // namespace engine
