#pragma once
// The records handed to pointer and selection handlers.
//
// BaseEventData carries what every notification shares: the object selected
// when it was sent. PointerEventData is the state of one pointer (a finger):
// where it is and was pressed, what lies under it now and lay under it at the
// press, which objects took the press and the drag, and the click count of
// quick repeated presses on the same object. PointerInput keeps one record per
// pointer id and hands the same record to every notification of that pointer;
// other code may make fresh records (with no position and no targets) to send
// notifications of its own. Object fields are weak handles and read empty once
// their object is destroyed.

#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    Ref<SceneObject> selectedObject;
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    InputButton button = InputButton::Left;

    Vec2 position;       // screen position now
    Vec2 delta;          // movement since the last notification of this pointer
    Vec2 pressPosition;  // screen position of the last press
    Vec2 scrollDelta;    // wheel movement of a scroll notification

    RaycastResult pointerCurrentRaycast;  // nearest object under the pointer now
    RaycastResult pointerPressRaycast;    // nearest object under the pointer at the press

    Ref<SceneObject> pointerEnter;          // object the pointer is over (it got the enter)
    Ref<SceneObject> pointerPress;          // object that took the press and may get the click
    Ref<SceneObject> lastPress;             // previous press target, for counting repeated clicks
    Ref<SceneObject> rawPointerPress;       // object under the pointer at the press, handler or not
    Ref<SceneObject> pointerDrag;           // object that takes the drag
    std::vector<Ref<SceneObject>> hovered;  // the entered object and its entered parents

    int clickCount = 0;             // 1 for a single press, 2 for the second quick press, ...
    float clickTime = 0;            // unscaled seconds of the last press
    bool eligibleForClick = false;  // still a click candidate (no drag took the press)
    bool dragging = false;
    bool useDragThreshold = true;  // a drag begins only after the pointer moved far enough
};

}  // namespace engine
