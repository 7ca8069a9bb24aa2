/*
 * Hands the view's widgets to the base class after its own creation step; without a view they stay
 * unset.
 */
#include "game/ui/rewards/CongratulationRewardViewUI.h"

namespace ProjectApp {

void CongratulationRewardViewUI::OnCreate() {
    CongratulationRewardUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    rewardIcon = v->ldr_reward;
    amountText = v->txt_amount;
    mainButton = v->btn_main;
    secondButton = v->btn_second;
    popupTransition = v->trans_popup;
}

}  // namespace ProjectApp
