#pragma once
// Forwards begin drag, drag and end drag on its object to a DragListener
// elsewhere; nothing happens while `listener` is unset or destroyed. A clone
// starts unconnected.

#include "engine/input/EventHandlers.h"
#include "framework/events/DragListener.h"
#include "framework/events/PointerConnector.h"

namespace ZendricCore {

class DragConnector : public PointerConnector<DragConnector, DragListener>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& e) override { Forward(&DragListener::OnBeginDrag, e); }
    void OnDrag(engine::PointerEventData& e) override { Forward(&DragListener::OnDrag, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Forward(&DragListener::OnEndDrag, e); }
};

}  // namespace ZendricCore
