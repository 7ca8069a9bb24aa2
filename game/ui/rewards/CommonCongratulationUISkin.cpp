/*
 * Copies the view's widgets into the members that the base popup works with.
 */
#include "game/ui/rewards/CommonCongratulationUISkin.h"

namespace ProjectApp {

void CommonCongratulationUISkin::OnCreate() {
    CommonCongratulationUI::OnCreate();
    auto* v = binding();
    // Without a view the members stay null, which the base class checks for.
    if (!v) return;
    rewardIcon = v->ldr_reward;
    amountText = v->txt_reward;
    firstButton = v->btn_first;
    secondButton = v->btn_second;
    popupTransition = v->trans_popup;
}

}  // namespace ProjectApp
