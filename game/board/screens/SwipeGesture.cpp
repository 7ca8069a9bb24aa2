#include "game/board/screens/SwipeGesture.h"

#include <utility>

#include "engine/gui/GuiStage.h"

namespace ProjectApp {

namespace {
// A touch point in UI units of the root: the area itself may scale while
// pressed (a button's press scale), which would bend its own space.
engine::Vec2 RootPoint(const engine::GuiObject& area, engine::Vec2 screen) {
    engine::GuiStage* stage = area.stage();
    return stage ? stage->root().GlobalToLocal(screen) : screen;
}
}  // namespace

void SwipeGesture::Attach(engine::GuiObject* area, EndCallback onEnd) {
    Detach();
    if (!area) return;
    area_ = area->ref();
    onEnd_ = std::move(onEnd);
    area->onTouchBegin().Add(engine::GuiHandler(this, &SwipeGesture::OnTouchBegin));
    area->onTouchMove().Add(engine::GuiHandler(this, &SwipeGesture::OnTouchMove));
    area->onTouchEnd().Add(engine::GuiHandler(this, &SwipeGesture::OnTouchEnd));
}

void SwipeGesture::Detach() {
    if (engine::GuiObject* area = area_.get()) {
        area->onTouchBegin().Remove(engine::GuiHandler(this, &SwipeGesture::OnTouchBegin));
        area->onTouchMove().Remove(engine::GuiHandler(this, &SwipeGesture::OnTouchMove));
        area->onTouchEnd().Remove(engine::GuiHandler(this, &SwipeGesture::OnTouchEnd));
    }
    area_.reset();
    onEnd_ = nullptr;
    following_ = false;
}

void SwipeGesture::OnTouchBegin(engine::GuiEvent& e) {
    engine::GuiObject* area = area_.get();
    if (!area) return;
    following_ = true;
    touchId_ = e.input.touchId;
    lastPoint_ = RootPoint(*area, e.input.position);
    lastStep_ = {};
}

bool SwipeGesture::Step(const engine::GuiEvent& e) {
    engine::GuiObject* area = area_.get();
    if (!following_ || !area || e.input.touchId != touchId_) return false;
    const engine::Vec2 point = RootPoint(*area, e.input.position);
    const engine::Vec2 step{point.x - lastPoint_.x, point.y - lastPoint_.y};
    // An end at the last point of the touch adds no step of its own.
    if (step.x != 0 || step.y != 0) lastStep_ = step;
    lastPoint_ = point;
    return true;
}

void SwipeGesture::OnTouchMove(engine::GuiEvent& e) { Step(e); }

void SwipeGesture::OnTouchEnd(engine::GuiEvent& e) {
    if (!Step(e)) return;
    following_ = false;
    // The callback may detach or destroy the gesture's owner.
    if (EndCallback onEnd = onEnd_) onEnd(lastStep_);
}

}  // namespace ProjectApp
