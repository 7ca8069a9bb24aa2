#pragma once
// One touch from outside the host (a terminal's mouse, a script) routed the
// way a phone's touch goes: to the UI toolkit first, and to the world's
// pointer input when no UI object lies under it. A touch stays with whichever
// took its press until its release, so a drag that starts on a button never
// reaches the world and a swipe over the board never presses a button.
//
// Points are host screen pixels with y growing downward, as the UI toolkit
// takes them; the world's pointer input counts y from the bottom of the
// screen, so its points are turned over here. The touch is pointer 0 on both
// sides. The UI side reacts at once; the world side takes the input at the
// start of the next frame, so a long press is Press, host steps, Release.
// A press while a touch is still down first releases that touch where it
// last was. Holds no handles: the stage and the pointer input are looked up
// on every call, so either may be destroyed between touches. Main thread only.

#include "engine/scene/Math.h"

namespace engine {

enum class TouchRoute { None, Ui, World };

class ScreenTouch {
public:
    static constexpr int kPointerId = 0;

    void Press(Vec2 screenPoint);
    void Move(Vec2 screenPoint);
    void Release(Vec2 screenPoint);

    // Who holds the touch now (None when no touch is down).
    TouchRoute route() const { return route_; }

private:
    TouchRoute route_ = TouchRoute::None;
    Vec2 last_;
};

}  // namespace engine
