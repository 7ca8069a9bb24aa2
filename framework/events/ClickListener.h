#pragma once
// Turns enter, exit, press, release and click notifications on its object into
// callbacks, and adds double clicks and long presses.
//
// Long press, on the scaled game clock (so it stands still while the time
// scale is 0): a press starts it; once per frame, when the pointer has been
// held longPressDuration seconds or more and the long press has not fired, it
// fires: onLongPress gets the listener's object. The release then calls
// onLongPressUp after onClickUp, and the click that follows skips onClick when
// onLongPress is set. Leaving the object cancels a press and clears the fired
// mark; otherwise the mark stays until the next press.
// Double click: a click whose record counts 2 clicks calls onDblClick (when
// set) before onClick.

#include "engine/input/EventHandlers.h"
#include "framework/events/PointerCallbacks.h"
#include "framework/events/PointerListener.h"

namespace ZendricCore {

class ClickListener : public PointerListener<ClickListener>,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    PointerCallback onPointerEnter, onPointerExit, onClickDown, onClickUp, onClick, onDblClick, onLongPressUp;
    ObjectCallback onLongPress;
    float longPressDuration = 1;

    ClickListener() = default;
    ClickListener(const ClickListener& other)
        : PointerListener<ClickListener>(other), longPressDuration(other.longPressDuration) {}

    void ClearAllEvent() override;

    void OnPointerEnter(engine::PointerEventData& e) override { onPointerEnter(e); }
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void Update() override;

private:
    float Now() const;

    bool pressing_ = false;
    bool longPressFired_ = false;
    float pressStartTime_ = 0;
};

}  // namespace ZendricCore
