/*
 * Finds the objects under a screen point and puts them in order. RaycastAll empties the list, lets
 * each raycaster of the host append its hits, then sorts and numbers them. Both raycasters take
 * the camera from eventCamera(), turn the screen point into a world point and test the colliders
 * of the whole host, not just those of their own object.
 */
#include <algorithm>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PhysicsRaycaster.h"

namespace engine {

// Looked up on each call, so disabling the raycaster or its camera takes effect at once; on null,
// Raycast adds nothing.
Camera* BaseRaycaster::eventCamera() const {
    if (!isActiveAndEnabled()) return nullptr;
    Camera* camera = owner()->GetComponent<Camera>();
    return camera && camera->enabled() ? camera : nullptr;
}

void Physics2DRaycaster::Raycast(const Vec2& screenPosition, std::vector<RaycastResult>& results) const {
    const Camera* camera = eventCamera();
    if (!camera) return;
    const Vec3 point = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    const float eyeZ = camera->owner()->position().z;
    for (BoxCollider2D* collider : owner()->host().FindComponents<BoxCollider2D>()) {
        if (!collider->enabled() || !collider->OverlapPoint({point.x, point.y})) continue;
        const float z = collider->worldCenter().z;
        // Skips colliders behind the camera; one level with it stays, at distance 0. With the
        // camera at z -10, a collider at z 5 is 15 away.
        if (z < eyeZ) continue;
        RaycastResult hit;
        hit.gameObject = collider->owner()->ref();
        hit.module = refAs<BaseRaycaster>();
        hit.distance = z - eyeZ;
        hit.worldPosition = {point.x, point.y, z};
        hit.screenPosition = screenPosition;
        results.push_back(std::move(hit));
    }
}

void PhysicsRaycaster::Raycast(const Vec2& screenPosition, std::vector<RaycastResult>& results) const {
    const Camera* camera = eventCamera();
    if (!camera) return;
    const Vec3 origin = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    for (BoxCollider* collider : owner()->host().FindComponents<BoxCollider>()) {
        float distance = 0;
        if (!collider->enabled() || !collider->RaycastForward(origin, distance)) continue;
        RaycastResult hit;
        hit.gameObject = collider->owner()->ref();
        hit.module = refAs<BaseRaycaster>();
        hit.distance = distance;
        // The ray runs along +z, so x and y stay those of the origin.
        hit.worldPosition = {origin.x, origin.y, origin.z + distance};
        hit.screenPosition = screenPosition;
        results.push_back(std::move(hit));
    }
}

void RaycastAll(Host& host, const Vec2& screenPosition, std::vector<RaycastResult>& results) {
    results.clear();
    for (const BaseRaycaster* raycaster : host.FindComponents<BaseRaycaster>()) {
        raycaster->Raycast(screenPosition, results);
    }
    const auto depthOf = [](const RaycastResult& r) {
        const BaseRaycaster* module = r.module.get();
        const Camera* camera = module ? module->eventCamera() : nullptr;
        return camera ? camera->depth : 0.0f;
    };
    // Camera depth outranks distance: a hit 50 away at depth 1 comes before one 2 away at depth 0.
    // Full ties keep the order they were found in.
    std::stable_sort(results.begin(), results.end(), [&](const RaycastResult& a, const RaycastResult& b) {
        const float da = depthOf(a), db = depthOf(b);
        if (da != db) return da > db;
        return a.distance < b.distance;
    });
    // Numbered after the sort, since sorting moves the results.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

}  // namespace engine
