#pragma once
// Passes drags (begin drag, drag, end drag) on its object through to the
// objects under the pointer.

#include "engine/input/EventHandlers.h"
#include "framework/events/PointerPenetrater.h"

namespace ZendricCore {

class DragPenetrater : public PointerPenetrater<DragPenetrater>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& e) override { PassDrag<engine::IBeginDragHandler>(e); }
    void OnDrag(engine::PointerEventData& e) override { PassDrag<engine::IDragHandler>(e); }
    void OnEndDrag(engine::PointerEventData& e) override { PassDrag<engine::IEndDragHandler>(e); }
};

}  // namespace ZendricCore
