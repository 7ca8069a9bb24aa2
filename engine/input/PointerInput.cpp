/*
 * Turns queued touches, scrolls and submits into handler notifications once per frame. The public
 * input calls only append to a queue; RunFrame, hooked to the frame start in Awake, swaps that
 * queue out and passes each input through Take to the step for its kind. Those steps share one
 * record per pointer id, and the order in which they change it matters, since handlers read the
 * same record and the next press compares itself with what the last one left. Handlers may destroy
 * objects, so targets are kept as weak handles and mostly asked again after each notification.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>
#include <string>

#include "engine/input/BaseRaycaster.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

namespace {

// The most recently constructed instance. The destructor clears it only if it still points to
// itself, so an older instance that dies late does not unregister its successor.
PointerInput* g_pointerInput = nullptr;

Ref<SceneObject> RefOf(SceneObject* o) {
    return o ? o->ref() : Ref<SceneObject>{};
}

// The nearest object that holds both (each counts as holding itself), or nothing.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    // Climbs from a until an ancestor also holds b. For siblings A and B under Panel it returns
    // Panel; if b is a parent of a, it returns b itself.
    for (SceneObject* o = a; o; o = o->parent()) {
        if (b->IsChildOf(o)) return o;
    }
    return nullptr;
}

// A new press target keeps the old one as the last press, which counts repeated clicks.
void SetPressTarget(PointerEventData& data, SceneObject* target) {
    // Without this early return, setting the same target twice would overwrite lastPress with the
    // current target. Clearing an already empty target likewise leaves lastPress as it was.
    if (data.pointerPress.get() == target) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = RefOf(target);
}

}  // namespace

PointerInput* PointerInput::Find() {
    Host* host = Host::TryCurrent();
    // An instance counts only while it is alive and belongs to the current host; one left from
    // another host is treated as absent. The alive test comes before owner() is used.
    if (!g_pointerInput || !host || !g_pointerInput->alive() || &g_pointerInput->owner()->host() != host)
        return nullptr;
    return g_pointerInput;
}

PointerInput& PointerInput::Instance() {
    if (PointerInput* input = Find()) return *input;
    SceneObject* root = Host::Current().CreateObject(kRootName);
    root->MarkSurviveSceneLoad();
    // The constructor registers the new component, so the next Find returns it.
    return *root->AddComponent<PointerInput>();
}

PointerInput::PointerInput() {
    g_pointerInput = this;
}

PointerInput::~PointerInput() {
    if (g_pointerInput == this) g_pointerInput = nullptr;
}

void PointerInput::Awake() {
    // The callback captures this, so OnDestroy has to remove it before the component goes away. An
    // id of 0 means that none is registered.
    frameCallback_ = owner()->host().AddFrameCallback(FramePhase::FrameStart, [this] { RunFrame(); });
}

void PointerInput::OnDestroy() {
    if (frameCallback_) owner()->host().RemoveCallback(frameCallback_);
    frameCallback_ = 0;
}

// ---- input ----

void PointerInput::Queue(Input input) {
    if (static_cast<int>(queue_.size()) >= kMaxQueuedInputs) {
        // One warning per frame is enough; RunFrame resets the flag when it empties the queue.
        if (!queueFullReported_) {
            EngineLog::Warning("[PointerInput] more than " + std::to_string(kMaxQueuedInputs) +
                               " inputs in one frame; the rest of this frame's inputs are dropped");
            queueFullReported_ = true;
        }
        return;
    }
    queue_.push_back(input);
}

void PointerInput::Press(int pointerId, const Vec2& p) {
    Queue({InputKind::Press, pointerId, p, {}});
}
void PointerInput::Move(int pointerId, const Vec2& p) {
    Queue({InputKind::Move, pointerId, p, {}});
}
void PointerInput::Release(int pointerId, const Vec2& p) {
    Queue({InputKind::Release, pointerId, p, {}});
}
void PointerInput::Scroll(const Vec2& p, const Vec2& delta) {
    Queue({InputKind::Scroll, 0, p, delta});
}
void PointerInput::Submit() {
    Queue({InputKind::Submit, 0, {}, {}});
}

// ---- the frame ----

void PointerInput::RunFrame() {
    // Leaves before the queue is taken: inputs given while the component is disabled stay queued,
    // up to the limit, until it is enabled again.
    if (!isActiveAndEnabled()) return;
    // Pointers are erased here and nowhere else, so the references that Take and its steps hold
    // stay valid while handlers run.
    DropStalePointers(owner()->host().time().unscaledTime);
    // Goes out before this frame's inputs, so it reaches the selection as it stood before them.
    SendToSelected<IUpdateSelectedHandler>();
    // Inputs given by the notifications below wait for the next frame.
    std::deque<Input> inputs;
    inputs.swap(queue_);
    queueFullReported_ = false;
    for (const Input& input : inputs) {
        if (!alive()) return;  // a notification destroyed the input (a restart)
        Take(input);
    }
}

void PointerInput::DropStalePointers(float now) {
    // A released pointer stays for a while because its clickTime and lastPress are needed to count
    // a repeated press. The time runs from the press, not the release: pressed at 10.0 and
    // released at 10.1, it survives a frame at 10.2 and is gone at 10.4. A held pointer stays
    // however long it is down.
    std::erase_if(pointers_, [now](const auto& entry) {
        const Pointer& p = *entry.second;
        return !p.pressed && now - p.data.clickTime >= kMultiClickInterval;
    });
}

template <typename Handler>
void PointerInput::SendToSelected() {
    SceneObject* selected = selected_.get();
    if (!selected) return;
    BaseEventData data;
    data.selectedObject = selected_;
    ExecuteEvents::Execute<Handler>(selected, data);
}

void PointerInput::Take(const Input& input) {
    // Submit carries no position and would reset the mouse position to (0, 0). Other kinds set it
    // even when the input then has no effect, such as a move of a pointer that is not down.
    if (input.kind != InputKind::Submit) mousePosition_ = input.position;
    switch (input.kind) {
        case InputKind::Press:
            PressPointer(input.pointerId, input.position);
            return;
        case InputKind::Move:
        case InputKind::Release: {
            auto it = pointers_.find(input.pointerId);
            if (it == pointers_.end() || !it->second->pressed) return;  // a touch exists only while pressed
            // Held by the map while notifications run: pointers are dropped only at frame start.
            Pointer& pointer = *it->second;
            if (input.kind == InputKind::Move) {
                MovePointer(pointer, input.position);
            } else {
                ReleasePointer(pointer, input.position);
            }
            return;
        }
        case InputKind::Scroll:
            ScrollAt(input.position, input.delta);
            return;
        case InputKind::Submit:
            SendToSelected<ISubmitHandler>();
            return;
    }
}

void PointerInput::Raycast(PointerEventData& data) {
    RaycastAll(owner()->host(), data.position, raycastScratch_);
    // With nothing under the point the record gets an empty result, so the previous target does
    // not linger.
    data.pointerCurrentRaycast = raycastScratch_.empty() ? RaycastResult{} : raycastScratch_.front();
    // Clearing keeps the vector's capacity for the next raycast but drops its results.
    raycastScratch_.clear();
}

void PointerInput::PressPointer(int pointerId, const Vec2& position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        // Released pointers still waiting in the map for a repeated press do not count as down.
        const auto pressedCount = std::count_if(pointers_.begin(), pointers_.end(),
                                                [](const auto& entry) { return entry.second->pressed; });
        if (pressedCount >= kMaxPointers) {
            EngineLog::Warning("[PointerInput] press of pointer " + std::to_string(pointerId) +
                               " refused: " + std::to_string(kMaxPointers) + " pointers are already down");
            return;
        }
        auto fresh = std::make_unique<Pointer>();
        fresh->data.pointerId = pointerId;
        it = pointers_.emplace(pointerId, std::move(fresh)).first;
    }
    Pointer& pointer = *it->second;
    if (pointer.pressed) {
        EngineLog::Warning("[PointerInput] press of pointer " + std::to_string(pointerId) +
                           " ignored: it is already down");
        return;
    }
    pointer.pressed = true;
    // The map is sorted by pointer id, so this rising number is what preserves the order of
    // presses for PressedInOrder.
    pointer.pressOrder = ++pressCounter_;

    PointerEventData& d = pointer.data;
    d.position = position;
    d.delta = {};
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set again at each press, so a handler that wants drags to start at once has to clear it
    // every time, for instance on initialize potential drag below.
    d.useDragThreshold = true;
    Raycast(d);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A weak handle, because the hover, deselect and pointer down handlers below may destroy the
    // object; each step asks it again.
    const Ref<SceneObject> over = d.pointerCurrentRaycast.gameObject;

    FollowHover(d, over.get());
    // Runs before pointer down, so a selection made by a pointer down handler is not cleared by
    // this check.
    DeselectIfSelectionChanged(over.get());

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.get(), d);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    const float now = owner()->host().time().unscaledTime;
    // clickTime and lastPress still describe the previous press here, so both are updated only
    // after this test. Presses on one object at 5.0, 5.2 and 5.6 seconds count 1, 2 and 1 again,
    // as the last gap of 0.4 is too long. A press that found no target counts 1.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < kMultiClickInterval) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    SetPressTarget(d, pressed);
    d.rawPointerPress = over;
    d.pointerDrag = RefOf(ExecuteEvents::GetEventHandler<IDragHandler>(over.get()));
    if (SceneObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d);
}

void PointerInput::MovePointer(Pointer& pointer, const Vec2& position) {
    PointerEventData& d = pointer.data;
    // Must be taken before position is overwritten, or it would be zero.
    d.delta = position - d.position;
    d.position = position;
    Raycast(d);
    FollowHover(d, d.pointerCurrentRaycast.gameObject.get());
    Drag(d);
}

void PointerInput::Drag(PointerEventData& d) {
    // A move that stays on the same point sends no drag, so a release exactly where the pointer
    // already was adds none.
    if (!d.pointerDrag || (d.delta.x == 0 && d.delta.y == 0)) return;
    if (!d.dragging) {
        const Vec2 moved = d.position - d.pressPosition;
        // Compares squares to avoid a root, and measures from the press point rather than summing
        // moves: an offset of (6, 8) gives 100 and starts the drag, (6, 7) gives 85 and does not.
        const bool farEnough = moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold;
        if (d.useDragThreshold && !farEnough) return;
        // The flag is set after this call, so the begin drag handler still reads dragging as
        // false.
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), d);
        d.dragging = true;
    }
    // A drag taken by another object ends the press: no click will follow.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // Later moves of the same drag come through here with an empty press target: no second
        // pointer up is sent and lastPress keeps its value.
        if (SceneObject* press = d.pointerPress.get()) ExecuteEvents::Execute<IPointerUpHandler>(press, d);
        d.eligibleForClick = false;
        SetPressTarget(d, nullptr);
        d.rawPointerPress = {};
    }
    if (SceneObject* drag = d.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(drag, d);
}

void PointerInput::ReleasePointer(Pointer& pointer, const Vec2& position) {
    PointerEventData& d = pointer.data;
    // Brings hover up to date and sends any last drag, so that everything below works with the
    // object under the release point.
    MovePointer(pointer, position);
    const Ref<SceneObject> over = d.pointerCurrentRaycast.gameObject;

    if (SceneObject* press = d.pointerPress.get()) ExecuteEvents::Execute<IPointerUpHandler>(press, d);
    // Looked up after pointer up, so a click handler disabled by that notification is no longer
    // found.
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    SceneObject* press = d.pointerPress.get();
    // The click needs the same object at both ends: a child that took the pointer down but has no
    // click handler keeps its parent from being clicked.
    if (press && press == clickTarget && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, d);
    } else if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.get(), d);
    }
    // The end drag handler below sees no press target and no pending click. SetPressTarget moves
    // the old target to lastPress, where the next press looks for it.
    d.eligibleForClick = false;
    SetPressTarget(d, nullptr);
    d.rawPointerPress = {};
    // Tests dragging while it is still set; a press that never passed the threshold gets no end
    // drag.
    if (SceneObject* drag = d.pointerDrag.get(); drag && d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, d);
    }
    d.dragging = false;
    d.pointerDrag = {};
    FollowHover(d, nullptr);
    // Cleared last, so handlers running during the release still find this pointer in touchCount
    // and GetTouch.
    pointer.pressed = false;
}

void PointerInput::ScrollAt(const Vec2& position, const Vec2& delta) {
    // Scrolling has a record of its own, apart from the touches: it changes neither hover nor
    // selection, and delta is measured from the previous scroll point.
    PointerEventData& d = scrollData_;
    d.delta = position - d.position;
    d.position = position;
    d.scrollDelta = delta;
    Raycast(d);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(), d);
}

// Exit goes to every object the pointer was over and no longer is, enter to
// every object it now is over and was not, each from the child up.
void PointerInput::FollowHover(PointerEventData& d, SceneObject* target) {
    SceneObject* entered = d.pointerEnter.get();
    // Also taken when the entered object has been destroyed, since its handle then reads as
    // nothing: whatever survives of the old chain gets its exit before the new target is entered.
    if (!target || !entered) {
        // From the entered object up, then whatever else is left (objects moved elsewhere since).
        std::vector<Ref<SceneObject>> left;
        // Swapped out first, so the record's own list is already empty while the exit handlers
        // run.
        left.swap(d.hovered);
        for (SceneObject* o = entered; o; o = o->parent()) {
            auto it = std::find_if(left.begin(), left.end(),
                                   [o](const Ref<SceneObject>& h) { return h.raw() == o; });
            // A parent that the object gained after being entered was never entered itself and
            // gets no exit.
            if (it == left.end()) continue;
            left.erase(it);
            ExecuteEvents::Execute<IPointerExitHandler>(o, d);
        }
        for (const auto& ref : left) {
            if (SceneObject* o = ref.get()) ExecuteEvents::Execute<IPointerExitHandler>(o, d);
        }
        if (!target) {
            d.pointerEnter = {};
            return;
        }
        // With nothing entered there is no common root, so the enter loop below climbs all the way
        // to the top.
        entered = nullptr;
    }
    if (entered == target) return;
    // Moving from A to its sibling B under Panel sends exit to A and enter to B, while Panel stays
    // entered and listed in hovered. Moving from a child to its parent sends the child's exit
    // alone.
    SceneObject* common = CommonRoot(entered, target);
    for (SceneObject* o = entered; o && o != common; o = o->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, d);
        std::erase_if(d.hovered, [o](const Ref<SceneObject>& h) { return h.raw() == o; });
    }
    // Set ahead of the enter notifications, so their handlers already read the new object from the
    // record.
    d.pointerEnter = target->ref();
    for (SceneObject* o = target; o && o != common; o = o->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, d);
        d.hovered.push_back(o->ref());
    }
}

// ---- selection ----

void PointerInput::DeselectIfSelectionChanged(SceneObject* pressedOver) {
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressedOver);
    // Over empty space selectable is null, so any selection is cleared. Nothing is selected here;
    // a handler that wants selection calls SetSelectedObject itself.
    if (selectable != selected_.get()) SetSelectedObject(nullptr);
}

void PointerInput::SetSelectedObject(SceneObject* object) {
    // Deselect and select handlers run inside this method; the flag keeps a nested change from
    // interleaving with the one under way.
    if (selectionChanging_) {
        EngineLog::Error("[PointerInput] SetSelectedObject called while the selection is changing; ignored");
        return;
    }
    if (object == selected_.get()) return;
    selectionChanging_ = true;
    BaseEventData data;
    data.selectedObject = selected_;
    if (SceneObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, data);
    // Switched between the two notifications: deselect handlers still see the old object as
    // selected, select handlers the new one.
    selected_ = RefOf(object);
    data.selectedObject = selected_;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, data);
    selectionChanging_ = false;
}

// ---- queries ----

std::vector<const PointerInput::Pointer*> PointerInput::PressedInOrder() const {
    std::vector<const Pointer*> pressed;
    for (const auto& [id, p] : pointers_) {
        if (p->pressed) pressed.push_back(p.get());
    }
    // After pressing id 7 and then id 2, the map yields 2 first; sorting puts 7 back at index 0.
    // The list is rebuilt at every call, so an index holds only until the next press or release is
    // taken.
    std::sort(pressed.begin(), pressed.end(),
              [](const Pointer* a, const Pointer* b) { return a->pressOrder < b->pressOrder; });
    return pressed;
}

int PointerInput::touchCount() const {
    return static_cast<int>(PressedInOrder().size());
}

PointerInput::Touch PointerInput::GetTouch(int index) const {
    const auto pressed = PressedInOrder();
    if (index < 0 || index >= static_cast<int>(pressed.size())) return {};
    return {pressed[static_cast<size_t>(index)]->data.pointerId,
            pressed[static_cast<size_t>(index)]->data.position};
}

bool PointerInput::IsPointerOverObject(int pointerId) const {
    const PointerEventData* d = FindPointer(pointerId);
    // A release empties pointerEnter, so a pointer kept only for click counting gives false.
    return d && d->pointerEnter.alive();
}

const PointerEventData* PointerInput::FindPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The record belongs to the map and may be dropped at a later frame start once its pointer is
    // released, so callers should not hold on to the address.
    return it == pointers_.end() ? nullptr : &it->second->data;
}

}  // namespace engine
