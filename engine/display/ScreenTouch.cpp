#include "engine/display/ScreenTouch.h"

#include "engine/gui/GuiStage.h"
#include "engine/input/PointerInput.h"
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

void ScreenTouch::Press(Vec2 p) {
    if (route_ != TouchRoute::None) Release(last_);
    last_ = p;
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

void ScreenTouch::Move(Vec2 p) {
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

void ScreenTouch::Release(Vec2 p) {
    last_ = p;
    const TouchRoute route = route_;
    // Cleared first: a release handler may start the next touch.
    route_ = TouchRoute::None;
    switch (route) {
        case TouchRoute::Ui:
            if (GuiStage* stage = GuiStage::Find()) stage->TouchEnd(p, kPointerId);
            break;
        case TouchRoute::World:
            if (PointerInput* world = WorldInput()) world->Release(kPointerId, FromBottom(p));
            break;
        case TouchRoute::None:
            break;
    }
}

}  // namespace engine
