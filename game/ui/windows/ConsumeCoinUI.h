#pragma once
// A short coloured text (such as a spent amount) on the Animation layer that
// drifts 120 units up or down from a root point while fading out, then asks
// its controller to close it. ConsumeCoinUICtrl holds the request's data and
// plays it onto this screen when it opens.

#include <any>
#include <string>

#include "engine/gui/GuiObject.h"
#include "engine/scene/Math.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV201_consumeCoinAni.h"
#include "game/ui/windows/ConsumeCoinDirection.h"

namespace ProjectApp {

class ConsumeCoinUI : public ZendricCore::BindingUI<KV201_consumeCoinAni::text_consumeCoin> {
public:
    // How far the text drifts, in UI units.
    static constexpr float DriftDistance = 120;

    void SetText(const std::string& text) const;
    void SetColor(engine::GuiColor color) const;
    void SetFontSize(int fontSize) const;
    // From a root point, DriftDistance up or down, over the seconds.
    void StartDrift(engine::Vec2 rootPoint, ConsumeCoinDirection direction, float duration);
    // Between parent-local points, fading out, then the close request.
    void Fly(engine::Vec2 start, engine::Vec2 end, float duration);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void OnDriftEnd();
};

}  // namespace ProjectApp
