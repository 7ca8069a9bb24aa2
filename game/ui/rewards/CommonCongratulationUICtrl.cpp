/*
 * Opens and closes the congratulation popup, holding it in screen_, which also tells whether one
 * is already showing.
 */
#include "game/ui/rewards/CommonCongratulationUICtrl.h"

#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

uint32_t CommonCongratulationUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenCommonCongratulation;
}
uint32_t CommonCongratulationUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseCommonCongratulation;
}

void CommonCongratulationUICtrl::OpenUI(const std::any& data) {
    if (screen_.IsLive()) return;
    // The effect depends on Open succeeding, so a popup that could not be made does not leave a
    // celebration without a reward.
    if (screen_.Open(this, data, CommonCongratulationUI::ScreenName)) RewardPopupServices::PanelEffect();
}

void CommonCongratulationUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
