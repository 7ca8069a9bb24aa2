#pragma once
// The controller of the popup after a PayPal redeem request: UICtrlMsg
// OpenPaypalCongratulations with the RedeemData opens it,
// ClosePaypalCongratulations closes it (see PaypalSideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/paypal/PaypalCongratulationsUI.h"
#include "game/features/cashout/paypal/PaypalSideScreenCtrl.h"

namespace ProjectApp {

class PaypalCongratulationsUICtrl
    : public PaypalSideScreenCtrl<PaypalCongratulationsUI, UICtrlMsg::OpenPaypalCongratulations,
                                  UICtrlMsg::ClosePaypalCongratulations, RecordRule::Required> {};

}  // namespace ProjectApp
