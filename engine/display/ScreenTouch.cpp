#include "engine/display/ScreenTouch.h"

#include "engine/gui/GuiStage.h"
#include "engine/input/PointerInput.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

namespace {

// The same pixel with y counted from the bottom, as the world's cameras take it.
Vec2 FromBottom(Vec2 p) {
    const Host* host = Host::TryCurrent();
    const float height = host ? static_cast<float>(host->device().screenHeight) : 0;
    return {p.x, height - p.y};
}

// The world's pointer input, or null when no host runs (it lives on the host).
PointerInput* WorldInput() {
    return Host::TryCurrent() ? &PointerInput::Instance() : nullptr;
}

}  // namespace

void ScreenTouch::Press(const TouchPlace& place) {
    if (route_ != TouchRoute::None) Release(TouchPlace::Nothing());
    if (GuiObject* object = place.object()) {
        held_ = object->ref();
        onObject_ = true;
        route_ = TouchRoute::Ui;
        return;
    }
    if (!place.point()) return;
    const Vec2 p = *place.point();
    last_ = p;
    onObject_ = false;
    if (GuiStage* stage = GuiStage::Find()) {
        if (stage->TouchBegin(p, kPointerId)) {
            route_ = TouchRoute::Ui;
            return;
        }
        // The stage keeps a record of every touch begun; this one was on
        // nothing of the UI, so it ends here without any event.
        stage->TouchEnd(p, kPointerId);
    }
    if (PointerInput* world = WorldInput()) {
        world->Press(kPointerId, FromBottom(p));
        route_ = TouchRoute::World;
    }
}

void ScreenTouch::Move(const TouchPlace& place) {
    if (onObject_ || !place.point()) return;
    const Vec2 p = *place.point();
    last_ = p;
    switch (route_) {
        case TouchRoute::Ui:
            if (GuiStage* stage = GuiStage::Find()) stage->TouchMove(p, kPointerId);
            break;
        case TouchRoute::World:
            if (PointerInput* world = WorldInput()) world->Move(kPointerId, FromBottom(p));
            break;
        case TouchRoute::None:
            break;
    }
}

void ScreenTouch::Release(const TouchPlace& place) {
    const TouchRoute route = route_;
    // Cleared first: a release handler may start the next touch.
    route_ = TouchRoute::None;
    if (route == TouchRoute::None) return;
    if (onObject_) {
        const Ref<GuiObject> held = std::move(held_);
        held_ = {};
        onObject_ = false;
        GuiObject* object = held.get();
        if (object && place.object() == object) {
            GuiStage* stage = object->stage();
            if (stage && !stage->TapObject(object, kPointerId))
                EngineLog::Info("[ScreenTouch] the tap on " + object->name() +
                                " did not reach it: it is hidden, takes no touches or something in front covers it");
        }
        return;
    }
    if (place.point()) last_ = *place.point();
    if (route == TouchRoute::Ui) {
        if (GuiStage* stage = GuiStage::Find()) stage->TouchEnd(last_, kPointerId);
    } else if (PointerInput* world = WorldInput()) {
        world->Release(kPointerId, FromBottom(last_));
    }
}

}  // namespace engine
