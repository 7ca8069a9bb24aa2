/*
 * Opens and closes the bonus popup on its two messages, with one live screen at most.
 */
#include "game/ui/rewards/CongratulationRewardUICtrl.h"

#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

uint32_t CongratulationRewardUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenCongratulationReward;
}
uint32_t CongratulationRewardUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseCongratulationReward;
}

void CongratulationRewardUICtrl::OpenUI(const std::any& data) {
    if (screen_.IsLive()) return;
    // The effect plays only when Open reports success, so a failed opening brings no celebration.
    if (screen_.Open(this, data, CongratulationRewardUI::ScreenName)) RewardPopupServices::PanelEffect();
}

void CongratulationRewardUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
