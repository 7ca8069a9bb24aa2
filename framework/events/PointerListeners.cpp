/*
 * Empties the callback fields of three listeners and times the presses of ClickListener. There, a
 * press starts the clock, Update fires the long press, and release and click consult the flag it
 * leaves.
 */
#include "engine/scene/Host.h"
#include "framework/events/ClickListener.h"
#include "framework/events/DragListener.h"
#include "framework/events/EventListener.h"

namespace ZendricCore {

void EventListener::ClearAllEvent() {
    for (PointerCallback* field :
         {&onClickDown, &onClickUp, &onClick, &onInitializePotentialDrag, &onBeginDrag, &onDrag, &onEndDrag,
          &onDrop, &onPointerEnter, &onPointerExit, &onScroll}) {
        field->Clear();
    }
    for (BaseEventCallback* field : {&onSubmit, &onSelect, &onDeselect, &onUpdateSelect}) field->Clear();
}

void DragListener::ClearAllEvent() {
    for (PointerCallback* field : {&onInitializePotentialDrag, &onBeginDrag, &onDrag, &onEndDrag, &onDrop,
                                   &onClickDown, &onClickUp, &onClick}) {
        field->Clear();
    }
    onUpdateSelect.Clear();
}

void ClickListener::ClearAllEvent() {
    for (PointerCallback* field :
         {&onPointerEnter, &onPointerExit, &onClickDown, &onClickUp, &onClick, &onDblClick, &onLongPressUp}) {
        field->Clear();
    }
    onLongPress.Clear();
}

float ClickListener::Now() const {
    return owner()->host().time().time;
}

void ClickListener::OnPointerDown(engine::PointerEventData& e) {
    onClickDown(e);
    pressing_ = true;
    // Cleared on the next press or on exit, not on release, because OnPointerClick still needs it.
    longPressFired_ = false;
    pressStartTime_ = Now();
}

void ClickListener::Update() {
    // Fires once per press: with a duration of 0.5 and a press at 10.0, the first Update at 10.5
    // or later.
    if (!pressing_ || longPressFired_ || Now() - pressStartTime_ < longPressDuration) return;
    longPressFired_ = true;
    onLongPress(owner());
}

void ClickListener::OnPointerUp(engine::PointerEventData& e) {
    onClickUp(e);
    pressing_ = false;
    if (longPressFired_) onLongPressUp(e);
}

void ClickListener::OnPointerClick(engine::PointerEventData& e) {
    // A second click raises onDblClick and then normally onClick too.
    if (onDblClick && e.clickCount == 2) onDblClick(e);
    // Without onLongPress subscribers, a long hold still counts as a click.
    if (onLongPress && longPressFired_) return;
    onClick(e);
}

void ClickListener::OnPointerExit(engine::PointerEventData& e) {
    onPointerExit(e);
    pressing_ = false;
    longPressFired_ = false;
}

}  // namespace ZendricCore
