/*
 * Routes each notification through one of two base helpers, naming the handler interface as
 * template argument so that the base knows which notification to pass on. It adds no state of its
 * own.
 */
#pragma once
// Passes presses (down, up, click) and drags (begin drag, drag, end drag,
// scroll) on its object through to the objects under the pointer.

#include "engine/input/EventHandlers.h"
#include "framework/events/PointerPenetrater.h"

namespace ZendricCore {

// Potential-drag and drop notifications have no handler here, so this class does not pass them
// through.
class EventPenetrater : public PointerPenetrater<EventPenetrater>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IScrollHandler {
public:
    // The template argument must match the method: a wrong interface could still compile but would
    // pass on another notification.
    void OnPointerDown(engine::PointerEventData& e) override { PassPress<engine::IPointerDownHandler>(e); }
    void OnPointerUp(engine::PointerEventData& e) override { PassPress<engine::IPointerUpHandler>(e); }
    void OnPointerClick(engine::PointerEventData& e) override { PassPress<engine::IPointerClickHandler>(e); }
    void OnBeginDrag(engine::PointerEventData& e) override { PassDrag<engine::IBeginDragHandler>(e); }
    void OnDrag(engine::PointerEventData& e) override { PassDrag<engine::IDragHandler>(e); }
    void OnEndDrag(engine::PointerEventData& e) override { PassDrag<engine::IEndDragHandler>(e); }
    // Scrolling takes the drag route, not the press route.
    void OnScroll(engine::PointerEventData& e) override { PassDrag<engine::IScrollHandler>(e); }
};

}  // namespace ZendricCore
