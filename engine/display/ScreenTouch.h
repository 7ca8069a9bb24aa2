#pragma once
// One touch from outside the host (a terminal's mouse, a script) routed the
// way a phone's touch goes. A touch stays with whichever took its press until
// its release, so a drag that starts on a button never reaches the world and
// a swipe over the board never presses a button.
//
// A touch lands at a TouchPlace:
// - on a UI object: the touch holds the object from the press, and its
//   release on that same object taps it (GuiStage::TapObject: a click when
//   the object can be touched, refused, with a line in the log, when it is
//   hidden, untouchable or covered); released anywhere else it ends without
//   a click. Moves do not
//   leave the object, as a finger that slides off a button and back would
//   still click it. The object itself is pressed, not a point: the toolkit's
//   package members have no place to press at.
// - at a screen point: to the UI toolkit first, and to the world's pointer
//   input when no UI object lies under it. Moves and the release follow it
//   at their points (at its last point when they are on no point).
// - on nothing: a press presses nothing; a release ends the touch where it
//   last was (for a touch on an object, without a click).
//
// Points are host screen pixels with y growing downward, as the UI toolkit
// takes them; the world's pointer input counts y from the bottom of the
// screen, so its points are turned over here. The touch is pointer 0 on both
// sides. The UI side reacts at once; the world side takes the input at the
// start of the next frame, so a long press is Press, host steps, Release.
// A press while a touch is still down first releases that touch where it
// last was. Holds only weak handles: the stage and the pointer input are
// looked up on every call, so either may be destroyed between touches.
// Main thread only.

#include "engine/display/TouchPlace.h"
#include "engine/scene/Math.h"

namespace engine {

enum class TouchRoute { None, Ui, World };

class ScreenTouch {
public:
    static constexpr int kPointerId = 0;

    void Press(const TouchPlace& place);
    void Move(const TouchPlace& place);
    void Release(const TouchPlace& place);
    // The same at a screen point.
    void Press(Vec2 screenPoint) { Press(TouchPlace::AtPoint(screenPoint)); }
    void Move(Vec2 screenPoint) { Move(TouchPlace::AtPoint(screenPoint)); }
    void Release(Vec2 screenPoint) { Release(TouchPlace::AtPoint(screenPoint)); }

    // Who holds the touch now (None when no touch is down).
    TouchRoute route() const { return route_; }

private:
    TouchRoute route_ = TouchRoute::None;
    // The object a touch on an object holds; empty for a touch at a point.
    Ref<GuiObject> held_;
    bool onObject_ = false;
    Vec2 last_;
};

}  // namespace engine
