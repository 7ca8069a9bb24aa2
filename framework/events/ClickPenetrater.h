#pragma once
// Passes presses (down, up, click) on its object through to the objects under
// the pointer.

#include "engine/input/EventHandlers.h"
#include "framework/events/PointerPenetrater.h"

namespace ZendricCore {

class ClickPenetrater : public PointerPenetrater<ClickPenetrater>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& e) override { PassPress<engine::IPointerDownHandler>(e); }
    void OnPointerUp(engine::PointerEventData& e) override { PassPress<engine::IPointerUpHandler>(e); }
    void OnPointerClick(engine::PointerEventData& e) override { PassPress<engine::IPointerClickHandler>(e); }
};

}  // namespace ZendricCore
