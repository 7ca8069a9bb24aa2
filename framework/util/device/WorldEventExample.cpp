/*
 * Registers pointer handlers on world objects in Start and leaves the rest to events. Each target
 * goes through the same steps: its two listeners are fetched, logging handlers go on the click
 * listener and the drag handlers on the drag listener. The handlers work from the event data and a
 * captured camera handle, not from the component.
 */
#include "framework/util/device/WorldEventExample.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/events/ClickListener.h"
#include "framework/events/ClickPenetrater.h"
#include "framework/events/ComponentUtil.h"
#include "framework/events/DragListener.h"

namespace ZendricCore {

namespace {

std::string NameOf(const engine::Ref<engine::SceneObject>& object) { return object ? object->name() : std::string(); }

}  // namespace

void WorldEventExample::Start() {
    if (camera) ComponentUtil::GetOrAddPhysics2DRaycaster(camera.get());
    for (const auto& target : targetObjs) {
        ClickListener* click = ClickListener::GetForm2D(target.get());
        DragListener* drag = DragListener::GetForm2D(target.get());
        if (!click || !drag) continue;
        click->onClick += Action<engine::PointerEventData&>(
            [](engine::PointerEventData& e) { engine::EngineLog::Info("点击物体 " + NameOf(e.pointerPress)); });
        click->onPointerEnter += Action<engine::PointerEventData&>(
            [](engine::PointerEventData& e) { engine::EngineLog::Info("进入物体 " + NameOf(e.pointerEnter)); });
        click->onPointerExit += Action<engine::PointerEventData&>(
            [](engine::PointerEventData& e) { engine::EngineLog::Info("离开物体 " + NameOf(e.pointerEnter)); });
        drag->onBeginDrag += Action<engine::PointerEventData&>([](engine::PointerEventData& e) {
            if (e.pointerDrag) ClickPenetrater::Add(e.pointerDrag.get());
        });
        // The handle is copied when Start runs, so assigning another camera to the field later
        // does not reach these handlers.
        drag->onDrag += Action<engine::PointerEventData&>([view = camera](engine::PointerEventData& e) {
            engine::SceneObject* dragged = e.pointerDrag.get();
            if (!dragged || !view) return;
            // The offset is added in screen space and z passes through untouched: screen (100, 50,
            // 10) with delta (3, -2) becomes (103, 48, 10).
            engine::Vec3 screen = view->WorldToScreenPoint(dragged->position());
            screen.x += e.delta.x;
            screen.y += e.delta.y;
            dragged->SetPosition(view->ScreenToWorldPoint(screen));
        });
    }
}

}  // namespace ZendricCore
