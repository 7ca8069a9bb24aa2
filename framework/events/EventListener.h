/*
 * Receives the pointer, drag, drop, scroll, submit and selection notifications of one object and
 * hands each record by reference to one public multicast field. It keeps no press state and
 * filters nothing, so each notification is passed on whatever came before it. The base supplies
 * the Get accessors and, on destruction, calls ClearAllEvent to empty the fields.
 */
#pragma once
// Turns every pointer and selection notification on its object into a call of
// the matching callback field; an empty field is skipped. Owners combine their
// callbacks with a field (+=) and take them out (-=).

#include "engine/input/EventHandlers.h"
#include "framework/events/PointerCallbacks.h"
#include "framework/events/PointerListener.h"

namespace ZendricCore {

// A handler interface added here needs an override and a field, and the field must also be entered
// in ClearAllEvent, which lists the fields by hand; one left out would keep its callbacks after a
// clear.
class EventListener : public PointerListener<EventListener>,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IDropHandler,
                      public engine::IScrollHandler,
                      public engine::ISubmitHandler,
                      public engine::ISelectHandler,
                      public engine::IDeselectHandler,
                      public engine::IUpdateSelectedHandler {
public:
    PointerCallback onClickDown, onClickUp, onClick;
    PointerCallback onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop;
    PointerCallback onPointerEnter, onPointerExit, onScroll;
    // These take the base record, not a pointer record, so ClearAllEvent needs a second loop for
    // them.
    BaseEventCallback onSubmit, onSelect, onDeselect, onUpdateSelect;

    EventListener() = default;
    // Hands only the base part on, so the fields of a clone start empty. A defaulted copy
    // constructor would copy the callbacks, and the clone would call the original's subscribers.
    EventListener(const EventListener& other) : PointerListener<EventListener>(other) {}

    void ClearAllEvent() override;

    void OnPointerEnter(engine::PointerEventData& e) override { onPointerEnter(e); }
    void OnPointerExit(engine::PointerEventData& e) override { onPointerExit(e); }
    void OnPointerDown(engine::PointerEventData& e) override { onClickDown(e); }
    void OnPointerUp(engine::PointerEventData& e) override { onClickUp(e); }
    void OnPointerClick(engine::PointerEventData& e) override { onClick(e); }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { onInitializePotentialDrag(e); }
    void OnBeginDrag(engine::PointerEventData& e) override { onBeginDrag(e); }
    void OnDrag(engine::PointerEventData& e) override { onDrag(e); }
    void OnEndDrag(engine::PointerEventData& e) override { onEndDrag(e); }
    void OnDrop(engine::PointerEventData& e) override { onDrop(e); }
    void OnScroll(engine::PointerEventData& e) override { onScroll(e); }
    void OnSubmit(engine::BaseEventData& e) override { onSubmit(e); }
    void OnSelect(engine::BaseEventData& e) override { onSelect(e); }
    void OnDeselect(engine::BaseEventData& e) override { onDeselect(e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { onUpdateSelect(e); }
};

}  // namespace ZendricCore
