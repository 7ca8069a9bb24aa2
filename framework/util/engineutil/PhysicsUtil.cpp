/*
 * Tells whether the mouse points at a given scene object, and forwards sphere queries to the
 * engine. Both mouse tests build the same ray from the camera, cast it with no length limit and
 * compare the owner of the first collider hit with the object asked about. They query the host of
 * the camera's own object, while the sphere functions query the current host.
 */
#include "framework/util/engineutil/PhysicsUtil.h"

#include "engine/input/PointerInput.h"
#include "engine/scene/Host.h"

namespace ZendricCore::PhysicsUtil {

namespace {

engine::Ray MouseRay(const engine::Camera& camera) {
    const engine::PointerInput* input = engine::PointerInput::Find();
    return camera.ScreenPointToRay(input ? input->mousePosition() : engine::Vec2{});
}

// Owners are compared by identity, so a collider on a child of the object does not count.
bool BelongsTo(const engine::RaycastHit& hit, const engine::SceneObject* object) {
    const engine::BoxCollider* collider = hit.collider.get();
    return collider && object && collider->owner() == object;
}

}  // namespace

bool IsMouseOver(const engine::Camera& camera, int layerMask, const engine::SceneObject* object) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(camera.owner()->host(), MouseRay(camera), hit, engine::Physics::kInfinity,
                                    layerMask) &&
           BelongsTo(hit, object);
}

bool IsMouseOver(std::span<engine::RaycastHit> hits, const engine::Camera& camera, int layerMask,
                 const engine::SceneObject* object) {
    const int count = engine::Physics::RaycastNonAlloc(camera.owner()->host(), MouseRay(camera), hits,
                                                       engine::Physics::kInfinity, layerMask);
    // The count is tested first because, with nothing written, hits[0] would be a stale entry or,
    // for an empty span, out of range.
    return count > 0 && BelongsTo(hits[0], object);
}

bool CheckSphere(const engine::Vec3& center, float radius, int layerMask) {
    return engine::Physics::CheckSphere(engine::Host::Current(), center, radius, layerMask);
}

int OverlapSphere(const engine::Vec3& center, float radius, std::span<engine::BoxCollider*> colliders, int layerMask) {
    return engine::Physics::OverlapSphereNonAlloc(engine::Host::Current(), center, radius, colliders, layerMask);
}

}  // namespace ZendricCore::PhysicsUtil
