#pragma once
// The controller of the popup after a PayPal redeem request: UICtrlMsg
// OpenPaypalCongratulations with the RedeemData opens it,
// ClosePaypalCongratulations closes it (see SideScreenCtrl).

#include "game/data/player/RedeemData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/paypal/PaypalCongratulationsUI.h"

namespace ProjectApp {

class PaypalCongratulationsUICtrl
    : public SideScreenCtrl<PaypalCongratulationsUI, UICtrlMsg::OpenPaypalCongratulations,
                            UICtrlMsg::ClosePaypalCongratulations, RedeemData> {};

}  // namespace ProjectApp
