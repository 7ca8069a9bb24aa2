/*
 * Hands the widgets of the built component to the base class, then wires the close button once
 * data is set.
 */
#include "game/features/engagement/raffle/RaffleRewardPopUISkin.h"

#include "game/features/engagement/raffle/RaffleRewardPopUICtrl.h"

namespace ProjectApp {

void RaffleRewardPopUISkin::OnCreate() {
    RaffleRewardPopUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    closeButton = v->btn_close;
    // The amount text and kind controller sit one level down, so without the prize component both
    // members stay null.
    if (auto* prize = v->com_prize.get()) {
        amountText = prize->txt_amount;
        kindController = prize->ctrl_prizeKind;
    }
}

void RaffleRewardPopUISkin::OnSetData(const std::any& data) {
    RaffleRewardPopUI::OnSetData(data);
    if (!closeButton) return;
    auto* ctrl = static_cast<RaffleRewardPopUICtrl*>(uiCtrl);
    closeButton->SetTitle("OK");
    closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
}

}  // namespace ProjectApp
