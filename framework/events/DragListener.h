#pragma once
// Turns the drag, drop, press and update-selected notifications on its object
// into calls of the matching callback fields; an empty field is skipped.

#include "engine/input/EventHandlers.h"
#include "framework/events/PointerCallbacks.h"
#include "framework/events/PointerListener.h"

namespace ZendricCore {

class DragListener : public PointerListener<DragListener>,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IUpdateSelectedHandler {
public:
    PointerCallback onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop;
    PointerCallback onClickDown, onClickUp, onClick;
    BaseEventCallback onUpdateSelect;

    DragListener() = default;
    DragListener(const DragListener& other) : PointerListener<DragListener>(other) {}

    void ClearAllEvent() override;

    void OnInitializePotentialDrag(engine::PointerEventData& e) override { onInitializePotentialDrag(e); }
    void OnBeginDrag(engine::PointerEventData& e) override { onBeginDrag(e); }
    void OnDrag(engine::PointerEventData& e) override { onDrag(e); }
    void OnEndDrag(engine::PointerEventData& e) override { onEndDrag(e); }
    void OnDrop(engine::PointerEventData& e) override { onDrop(e); }
    void OnPointerDown(engine::PointerEventData& e) override { onClickDown(e); }
    void OnPointerUp(engine::PointerEventData& e) override { onClickUp(e); }
    void OnPointerClick(engine::PointerEventData& e) override { onClick(e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { onUpdateSelect(e); }
};

}  // namespace ZendricCore
