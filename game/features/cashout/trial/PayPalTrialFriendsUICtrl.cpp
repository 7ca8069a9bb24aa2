/*
 * Ties the trial's feature switch and the open and close messages to one held screen; the close
 * button goes through CloseUI, so a click and a close message take the same path, which ignores
 * its data.
 */
#include "game/features/cashout/trial/PayPalTrialFriendsUICtrl.h"

#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

PayPalTrialFriendsUICtrl::PayPalTrialFriendsUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenPayPalTrial);
}

uint32_t PayPalTrialFriendsUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenPayPalTrialFriends;
}
uint32_t PayPalTrialFriendsUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::ClosePayPalTrialFriends;
}

void PayPalTrialFriendsUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void PayPalTrialFriendsUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void PayPalTrialFriendsUICtrl::OnClickClose() {
    CloseUI({});
}

}  // namespace ProjectApp
