/*
 * Maps the main fly screen to its messages and passes requests it cannot take to the clone screen.
 */
#include "game/ui/rewards/RewardTrasitionUICtrl.h"

#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardFlyHandOver.h"
#include "game/ui/rewards/RewardTrasitionCloneUI.h"

namespace ProjectApp {

uint32_t RewardTrasitionUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenRewardTransition;
}
uint32_t RewardTrasitionUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseRewardTransition;
}

void RewardTrasitionUICtrl::OnBusy(const RewardFlyRequest& request) {
    // The message and the screen name must both belong to the clone screen.
    RewardFlyHandOver::ToOtherOrWait(request, UICtrlMsg::OpenRewardTransitionClone,
                                     RewardTrasitionCloneUI::ScreenName);
}

}  // namespace ProjectApp
