#pragma once
// The host's pointer input: takes touches (press, move, release at screen
// points), finds what lies under them with RaycastAll and sends the pointer
// and selection notifications of EventHandlers.h to the objects concerned.
//
// PointerInput lives on its own root object "[PointerInput]" (it survives
// scene loads), created on first use by Instance(); a destroyed one is made
// anew by the next Instance(), so callers ask for it each time rather than
// keeping it. Input given between frames is queued and taken in order at the
// start of the next frame, before any component's Start or Update, on that
// frame's clocks; input given while a notification runs waits for the frame
// after. Main thread only.
//
// Touch rules, per pointer id:
// - Press: the pointer enters the object under it (and its parents), the
//   first object up from there that takes pointer down gets it and becomes
//   the press target (else the one that would take the click); the first that
//   takes drags becomes the drag target and gets initialize potential drag.
//   A press on the same press target as the last one, less than
//   kMultiClickInterval unscaled seconds after it, counts one click more;
//   otherwise the click count starts again at 1.
// - Move (only while pressed): exit and enter follow the object under the
//   pointer. Once the pointer is kDragThreshold pixels or more from where it
//   was pressed, the drag target gets begin drag and then drag on every move;
//   if the press target is another object it gets pointer up at once and
//   will not get the click.
// - Release: a move to the release point, then pointer up to the press target,
//   then the click if the pointer is over it (itself or a child without a
//   click handler of its own) and no drag took the press, else a drop to the
//   first object up from the one under the pointer that takes drops (when
//   dragging); then end drag, and the pointer exits everything it was over.
// - Every frame the selected object gets update selected; a press over an
//   object that is not the selected one (nor a child of it without its own
//   select handler) clears the selection.
// At most kMaxPointers pointers are held down at once and kMaxQueuedInputs
// inputs wait per frame; more are refused with a warning.

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class PointerInput : public Component {
public:
    static constexpr const char* kRootName = "[PointerInput]";
    static constexpr float kDragThreshold = 10;         // screen pixels
    static constexpr float kMultiClickInterval = 0.3f;  // unscaled seconds between presses
    static constexpr int kMaxPointers = 16;
    static constexpr int kMaxQueuedInputs = 1024;

    struct Touch {
        int fingerId = -1;
        Vec2 position;
    };

    static PointerInput& Instance();
    static PointerInput* Find();

    PointerInput();
    ~PointerInput() override;

    // Input for the next frame.
    void Press(int pointerId, const Vec2& screenPosition);
    void Move(int pointerId, const Vec2& screenPosition);
    void Release(int pointerId, const Vec2& screenPosition);
    // A wheel movement over the screen point, to the first object up from the one under it that takes
    // scrolls.
    void Scroll(const Vec2& screenPosition, const Vec2& delta);
    // Submit, to the selected object.
    void Submit();

    // Selection, changed at once: the old object gets deselect, the new one select.
    SceneObject* selectedObject() const { return selected_.get(); }
    void SetSelectedObject(SceneObject* object);

    // The pressed pointers, in the order they were pressed.
    int touchCount() const;
    // A pointer id of -1 for an index out of range.
    Touch GetTouch(int index) const;
    // The screen point of the last press, move, release or scroll taken (the
    // mouse of a desktop, the last touch of a phone); (0, 0) before any.
    Vec2 mousePosition() const { return mousePosition_; }
    // Whether the pointer is over an object (it is down and something lies under it).
    bool IsPointerOverObject(int pointerId) const;
    // The record of a pointer that is down or was released less than kMultiClickInterval ago.
    const PointerEventData* FindPointer(int pointerId) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        long pressOrder = 0;
    };
    enum class InputKind { Press, Move, Release, Scroll, Submit };
    struct Input {
        InputKind kind;
        int pointerId = 0;
        Vec2 position;
        Vec2 delta;
    };

    void Queue(Input input);
    void RunFrame();
    void DropStalePointers(float now);
    template <typename Handler>
    void SendToSelected();
    void Take(const Input& input);
    void PressPointer(int pointerId, const Vec2& position);
    void MovePointer(Pointer& pointer, const Vec2& position);
    void ReleasePointer(Pointer& pointer, const Vec2& position);
    void ScrollAt(const Vec2& position, const Vec2& delta);
    void Raycast(PointerEventData& data);
    void Drag(PointerEventData& data);
    void FollowHover(PointerEventData& data, SceneObject* target);
    void DeselectIfSelectionChanged(SceneObject* pressedOver);
    std::vector<const Pointer*> PressedInOrder() const;

    std::map<int, std::unique_ptr<Pointer>> pointers_;
    std::deque<Input> queue_;
    bool queueFullReported_ = false;
    PointerEventData scrollData_;
    Ref<SceneObject> selected_;
    bool selectionChanging_ = false;
    std::vector<RaycastResult> raycastScratch_;
    long pressCounter_ = 0;
    Vec2 mousePosition_;
    int frameCallback_ = 0;
};

}  // namespace engine
