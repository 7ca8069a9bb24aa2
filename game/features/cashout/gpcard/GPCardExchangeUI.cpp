/*
 * Configures the exchange screen, connects its buttons to the controller and writes the total when
 * the screen opens. Each widget is tested before use, because the skin leaves it empty when its
 * part of the package is absent.
 */
#include "game/features/cashout/gpcard/GPCardExchangeUI.h"

#include "framework/util/text/StringFormat.h"
#include "game/features/cashout/gpcard/GPCardExchangeUICtrl.h"

namespace ProjectApp {

namespace {
// "$ " and the value with two decimals.
constexpr const char* DollarFormat = "$ {0:F2}";
}  // namespace

void GPCardExchangeUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS611_googleplayCard";
    info.componentName = "com_gpCardExchange";
    info.layer = ZendricCore::UILayer::Normal;
    info.isOpenAnim = true;
}

void GPCardExchangeUI::OnSetData(const std::any&) {
    // The cast is unchecked, so this screen must be opened by a GPCardExchangeUICtrl.
    auto* ctrl = static_cast<GPCardExchangeUICtrl*>(uiCtrl);
    if (closeButton) {
        closeButton->SetTitle("CLOSE");
        // Closing goes through the controller, which also drops the screen it holds.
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
    // Written once per opening, so a later grant does not change the text shown; a total of 12.5
    // reads "$ 12.50".
    balanceText->SetText(ZendricCore::StringFormat(DollarFormat, ctrl->TotalReward()));
}

}  // namespace ProjectApp
