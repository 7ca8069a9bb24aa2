#pragma once
// Forwards the notifications on its object to an EventListener elsewhere, which
// handles them as if it had received them itself; nothing happens while
// `listener` is unset or destroyed. Forwarded: enter, exit, down, up, click,
// begin drag, drag, end drag, scroll, submit, select, deselect, update
// selected.

#include "engine/input/EventHandlers.h"
#include "framework/events/EventListener.h"
#include "framework/events/PointerConnector.h"

namespace ZendricCore {

class EventConnector : public PointerConnector<EventConnector, EventListener>,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler,
                       public engine::ISubmitHandler,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler,
                       public engine::IUpdateSelectedHandler {
public:
    void OnPointerEnter(engine::PointerEventData& e) override { Forward(&EventListener::OnPointerEnter, e); }
    void OnPointerExit(engine::PointerEventData& e) override { Forward(&EventListener::OnPointerExit, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Forward(&EventListener::OnPointerDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Forward(&EventListener::OnPointerUp, e); }
    void OnPointerClick(engine::PointerEventData& e) override { Forward(&EventListener::OnPointerClick, e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Forward(&EventListener::OnBeginDrag, e); }
    void OnDrag(engine::PointerEventData& e) override { Forward(&EventListener::OnDrag, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Forward(&EventListener::OnEndDrag, e); }
    void OnScroll(engine::PointerEventData& e) override { Forward(&EventListener::OnScroll, e); }
    void OnSubmit(engine::BaseEventData& e) override { Forward(&EventListener::OnSubmit, e); }
    void OnSelect(engine::BaseEventData& e) override { Forward(&EventListener::OnSelect, e); }
    void OnDeselect(engine::BaseEventData& e) override { Forward(&EventListener::OnDeselect, e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { Forward(&EventListener::OnUpdateSelected, e); }
};

}  // namespace ZendricCore
