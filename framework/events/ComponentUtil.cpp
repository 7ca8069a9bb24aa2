#include "framework/events/ComponentUtil.h"

#include <algorithm>

#include "engine/input/BaseRaycaster.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Host.h"

namespace ZendricCore::ComponentUtil {

namespace {

template <typename Raycaster>
Raycaster* GetOrAdd(engine::Camera* camera) {
    return camera && camera->alive() ? camera->owner()->GetOrAddComponent<Raycaster>() : nullptr;
}

template <typename Raycaster>
void SetEnabled(engine::Camera* camera, bool enabled) {
    Raycaster* raycaster = GetOrAdd<Raycaster>(camera);
    if (raycaster && raycaster->enabled() != enabled) raycaster->SetEnabled(enabled);
}

// The first touch's pointer id and position, when a pointer is down.
const engine::PointerInput* InputWithTouch() {
    const engine::PointerInput* input = engine::PointerInput::Find();
    return input && input->touchCount() > 0 ? input : nullptr;
}

}  // namespace

engine::Physics2DRaycaster* GetOrAddPhysics2DRaycaster(engine::Camera* camera) {
    return GetOrAdd<engine::Physics2DRaycaster>(camera);
}
engine::PhysicsRaycaster* GetOrAddPhysicsRaycaster(engine::Camera* camera) {
    return GetOrAdd<engine::PhysicsRaycaster>(camera);
}
engine::GraphicRaycaster* GetOrAddGraphicRaycaster(engine::Camera* camera) {
    return GetOrAdd<engine::GraphicRaycaster>(camera);
}
void SetPhysics2DRaycasterEnabled(engine::Camera* camera, bool enabled) {
    SetEnabled<engine::Physics2DRaycaster>(camera, enabled);
}
void SetPhysicsRaycasterEnabled(engine::Camera* camera, bool enabled) {
    SetEnabled<engine::PhysicsRaycaster>(camera, enabled);
}
void SetGraphicRaycasterEnabled(engine::Camera* camera, bool enabled) {
    SetEnabled<engine::GraphicRaycaster>(camera, enabled);
}

void SendClick(engine::SceneObject* object) {
    engine::PointerEventData eventData;
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(object, eventData);
}

std::vector<engine::RaycastResult> RaycastUI(const engine::Vec2& screenPosition) {
    std::vector<engine::RaycastResult> results;
    if (engine::Host* host = engine::Host::TryCurrent()) engine::RaycastAll(*host, screenPosition, results);
    return results;
}

bool IsFirstTouchOverNothing() {
    return GetObjectUnderFirstTouch() == nullptr;
}

engine::SceneObject* GetObjectUnderFirstTouch() {
    const engine::PointerInput* input = InputWithTouch();
    if (!input) return nullptr;
    const auto results = RaycastUI(input->GetTouch(0).position);
    return results.empty() ? nullptr : results.front().gameObject.get();
}

bool IsFirstTouchOverUI() {
    const engine::PointerInput* input = InputWithTouch();
    return input && input->IsPointerOverObject(input->GetTouch(0).fingerId);
}

namespace detail {

std::vector<engine::RaycastResult> PassTargets(const engine::PointerEventData& eventData, PassTo passTo) {
    const engine::SceneObject* receiver = eventData.pointerCurrentRaycast.gameObject.get();
    std::vector<engine::RaycastResult> results = RaycastUI(eventData.position);
    // Only what lies below the receiver: above it are the objects that passed the notification down.
    const auto at = std::find_if(results.begin(), results.end(), [receiver](const engine::RaycastResult& r) {
        return r.gameObject.get() == receiver;
    });
    if (at != results.end()) results.erase(results.begin(), at + 1);
    std::erase_if(results,
                  [receiver](const engine::RaycastResult& r) { return r.gameObject.get() == receiver; });
    if (passTo == PassTo::FirstOnly && results.size() > 1) results.resize(1);
    return results;
}

engine::PointerEventData PassRecord(const engine::PointerEventData& eventData,
                                    const engine::RaycastResult& target, PassedAs passedAs) {
    engine::PointerEventData pass;
    pass.position = eventData.position;
    pass.pointerCurrentRaycast = target;
    pass.rawPointerPress = target.gameObject;
    if (passedAs == PassedAs::Press) {
        pass.pointerPress = target.gameObject;
    } else {
        pass.pointerDrag = target.gameObject;
    }
    return pass;
}

}  // namespace detail

}  // namespace ZendricCore::ComponentUtil
