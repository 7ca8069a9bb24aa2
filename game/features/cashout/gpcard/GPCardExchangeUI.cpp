#include "game/features/cashout/gpcard/GPCardExchangeUI.h"

#include <cstdio>

#include "game/features/cashout/gpcard/GPCardExchangeUICtrl.h"

namespace ProjectApp {

void GPCardExchangeUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS611_googleplayCard";
    info.componentName = "com_gpCardExchange";
    info.layer = ZendricCore::UILayer::Normal;
    info.isOpenAnim = true;
}

void GPCardExchangeUI::OnSetData(const std::any&) {
    auto* ctrl = static_cast<GPCardExchangeUICtrl*>(uiCtrl);
    if (closeButton) {
        closeButton->SetTitle("CLOSE");
        closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
    if (exchangeButton) {
        exchangeButton->SetTitle("EXCHANGE");
        exchangeButton->onClick().Set([ctrl] { ctrl->OnExchangeClicked(); });
        exchangeButton->SetEnabled(false);
    }
}

void GPCardExchangeUI::OnOpen(const std::any&) {
    if (!balanceText) return;
    const auto* ctrl = static_cast<GPCardExchangeUICtrl*>(uiCtrl);
    char text[32];
    std::snprintf(text, sizeof text, "$ %.2f", static_cast<double>(ctrl->TotalReward()));
    balanceText->SetText(text);
}

}  // namespace ProjectApp
