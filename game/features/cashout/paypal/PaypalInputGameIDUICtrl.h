#pragma once
// The controller of the PayPal account entry: UICtrlMsg OpenPaypalInputGameID
// with the request's RedeemData opens it (a request without one is ignored),
// ClosePaypalInputGameID closes it (see PaypalSideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/paypal/PaypalInputGameIDUI.h"
#include "game/features/cashout/paypal/PaypalSideScreenCtrl.h"

namespace ProjectApp {

class PaypalInputGameIDUICtrl
    : public PaypalSideScreenCtrl<PaypalInputGameIDUI, UICtrlMsg::OpenPaypalInputGameID,
                                  UICtrlMsg::ClosePaypalInputGameID, RecordRule::Required> {};

}  // namespace ProjectApp
