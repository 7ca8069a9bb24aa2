#pragma once
// A swipe on one UI object: it follows a touch that begins on the object (or
// a child) and, when the touch ends, reports the touch's last movement step
// in UI units (a step from the previous point of the touch to
// the next; zero when it never moved). Only the touch that began the swipe
// is followed.
//
// The gesture adds its handlers to the object's touch listeners when
// attached and removes them when detached or destroyed; it must not outlive
// the object it is attached to unless detached first. Main thread only.

#include <functional>

#include "engine/gui/GuiEvents.h"
#include "engine/gui/GuiObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace ProjectApp {

class SwipeGesture {
public:
    using EndCallback = std::function<void(engine::Vec2 lastStep)>;

    SwipeGesture() = default;
    ~SwipeGesture() { Detach(); }
    SwipeGesture(const SwipeGesture&) = delete;
    SwipeGesture& operator=(const SwipeGesture&) = delete;

    void Attach(engine::GuiObject* area, EndCallback onEnd);
    void Detach();

private:
    void OnTouchBegin(engine::GuiEvent& e);
    void OnTouchMove(engine::GuiEvent& e);
    void OnTouchEnd(engine::GuiEvent& e);
    // Records the point as the touch's next step; false when no swipe is followed.
    bool Step(const engine::GuiEvent& e);

    engine::Ref<engine::GuiObject> area_;
    EndCallback onEnd_;
    bool following_ = false;
    int touchId_ = 0;
    engine::Vec2 lastPoint_;
    engine::Vec2 lastStep_;
};

}  // namespace ProjectApp
