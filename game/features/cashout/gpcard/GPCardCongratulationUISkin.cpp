/*
 * Copies the widgets of the bound package component into the base popup's fields; without a
 * binding it leaves those fields and flyOn untouched.
 */
#include "game/features/cashout/gpcard/GPCardCongratulationUISkin.h"

namespace ProjectApp {

void GPCardCongratulationUISkin::OnCreate() {
    GPCardCongratulationUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    amountText = v->txt_amount;
    videoButton = v->btn_video;
    closeButton = v->btn_close;
    flyTarget = v->ldr_flyTarget;
    rewardImages = {v->img_coin1, v->img_coin2, v->img_coin3, v->img_coin4, v->img_coin5};
    flyOn = true;
}

}  // namespace ProjectApp
