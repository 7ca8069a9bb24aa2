#pragma once
// Forwards enter, exit, down, up and click on its object to a ClickListener
// elsewhere, which handles them as its own, long presses included; nothing
// happens while `listener` is unset or destroyed.

#include "engine/input/EventHandlers.h"
#include "framework/events/ClickListener.h"
#include "framework/events/PointerConnector.h"

namespace ZendricCore {

class ClickConnector : public PointerConnector<ClickConnector, ClickListener>,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    void OnPointerEnter(engine::PointerEventData& e) override { Forward(&ClickListener::OnPointerEnter, e); }
    void OnPointerExit(engine::PointerEventData& e) override { Forward(&ClickListener::OnPointerExit, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Forward(&ClickListener::OnPointerDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Forward(&ClickListener::OnPointerUp, e); }
    void OnPointerClick(engine::PointerEventData& e) override { Forward(&ClickListener::OnPointerClick, e); }
};

}  // namespace ZendricCore
