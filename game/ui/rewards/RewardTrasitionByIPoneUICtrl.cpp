/*
 * Ties the single-item fly screen to its own pair of open and close messages, returned as
 * constants.
 */
#include "game/ui/rewards/RewardTrasitionByIPoneUICtrl.h"

#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

uint32_t RewardTrasitionByIPoneUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenRewardTransitionByIPhone;
}
uint32_t RewardTrasitionByIPoneUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseRewardTransitionByIPhone;
}

}  // namespace ProjectApp
