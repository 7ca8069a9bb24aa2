/*
 * Maps the clone screen to its messages and passes requests it cannot take to the main screen.
 */
#include "game/ui/rewards/RewardTrasitionCloneUICtrl.h"

#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardFlyHandOver.h"
#include "game/ui/rewards/RewardTrasitionUI.h"

namespace ProjectApp {

uint32_t RewardTrasitionCloneUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenRewardTransitionClone;
}
uint32_t RewardTrasitionCloneUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseRewardTransitionClone;
}

void RewardTrasitionCloneUICtrl::OnBusy(const RewardFlyRequest& request) {
    // The message and the screen name must both belong to the main screen.
    RewardFlyHandOver::ToOtherOrWait(request, UICtrlMsg::OpenRewardTransition, RewardTrasitionUI::ScreenName);
}

}  // namespace ProjectApp
