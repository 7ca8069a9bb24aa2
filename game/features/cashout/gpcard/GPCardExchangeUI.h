#pragma once
// The gift-card exchange screen (package "CS611_googleplayCard", component
// "com_gpCardExchange", Normal layer, open tween): "$ " and the total value of
// the gift cards granted, with two decimals, a close button and an exchange
// button. Its members are filled by a skin (GPCardExchangeUISkin). The
// exchange has no road behind it yet, so its button is drawn unavailable.
// Main thread only.

#include <any>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS611_googleplayCard.h"

namespace ProjectApp {

class GPCardExchangeUI : public ZendricCore::BindingUI<CS611_googleplayCard::com_gpCardExchange> {
public:
    static constexpr const char* ScreenName = "GPCardExchangeUI";

    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiButton> exchangeButton;
    engine::Ref<engine::GuiTextField> balanceText;

protected:
    // Made only as its skin, the one class that knows the package component.
    GPCardExchangeUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
};

}  // namespace ProjectApp
