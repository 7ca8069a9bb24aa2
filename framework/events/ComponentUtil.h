#pragma once
// Pointer helpers over engine objects: the raycasters a camera carries, UI
// raycasts at a screen point and at the first touch, and the pass-through of
// pointer notifications to the objects under the one that received them.
//
// Pass-through (PassPressEvent, PassDragEvent): the objects under the record's
// screen position, nearest first, that lie below the object named by the
// record's current raycast (all of them when that object is not among them),
// each get the notification with a new record: its position and current
// raycast name where it was passed to, its press targets (or drag target) the
// object itself, nothing else of the incoming record. Naming the receiver lets
// a pass-through object further down pass on only to what lies below it, so
// stacked pass-through objects end at the bottom. PassTo::FirstOnly stops
// after the first such object, whether or not it handles the notification.
//
// The first-touch helpers answer as if nothing were under a touch when no
// pointer is down. Main thread only.

#include <vector>

#include "engine/input/Camera.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore::ComponentUtil {

enum class PassTo { FirstOnly, Every };

// The camera's raycaster of the kind, added when it has none; nothing without a camera.
engine::Physics2DRaycaster* GetOrAddPhysics2DRaycaster(engine::Camera* camera);
engine::PhysicsRaycaster* GetOrAddPhysicsRaycaster(engine::Camera* camera);
engine::GraphicRaycaster* GetOrAddGraphicRaycaster(engine::Camera* camera);
// Gets or adds the raycaster and sets its enabled state when it differs.
void SetPhysics2DRaycasterEnabled(engine::Camera* camera, bool enabled);
void SetPhysicsRaycasterEnabled(engine::Camera* camera, bool enabled);
void SetGraphicRaycasterEnabled(engine::Camera* camera, bool enabled);

// The object's click handlers get a new record (no position, no press target).
void SendClick(engine::SceneObject* object);
// Every raycaster's results at the screen point, nearest first.
std::vector<engine::RaycastResult> RaycastUI(const engine::Vec2& screenPosition);
bool IsFirstTouchOverNothing();
engine::SceneObject* GetObjectUnderFirstTouch();
// The first touch is over an object that a raycaster finds.
bool IsFirstTouchOverUI();

namespace detail {
// What the new record names the receiver as.
enum class PassedAs { Press, Drag };
// The objects the pass-through reaches, nearest first, with where each was found.
std::vector<engine::RaycastResult> PassTargets(const engine::PointerEventData& eventData, PassTo passTo);
engine::PointerEventData PassRecord(const engine::PointerEventData& eventData,
                                    const engine::RaycastResult& target, PassedAs passedAs);

template <typename Handler>
void Pass(const engine::PointerEventData& eventData, PassTo passTo, PassedAs passedAs) {
    for (const engine::RaycastResult& target : PassTargets(eventData, passTo)) {
        engine::PointerEventData pass = PassRecord(eventData, target, passedAs);
        engine::ExecuteEvents::Execute<Handler>(target.gameObject.get(), pass);
    }
}
}  // namespace detail

// The new records name the receiver as raw press target and press target.
template <typename Handler>
void PassPressEvent(const engine::PointerEventData& eventData, PassTo passTo) {
    detail::Pass<Handler>(eventData, passTo, detail::PassedAs::Press);
}

// The new records name the receiver as raw press target and drag target.
template <typename Handler>
void PassDragEvent(const engine::PointerEventData& eventData, PassTo passTo) {
    detail::Pass<Handler>(eventData, passTo, detail::PassedAs::Drag);
}

}  // namespace ZendricCore::ComponentUtil
