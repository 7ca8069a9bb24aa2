#pragma once
// The controller of the PayPal redeem history: UICtrlMsg OpenPaypalBalance
// opens it, ClosePaypalBalance closes it (see SideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/paypal/PaypalBalanceUI.h"

namespace ProjectApp {

class PaypalBalanceUICtrl
    : public SideScreenCtrl<PaypalBalanceUI, UICtrlMsg::OpenPaypalBalance, UICtrlMsg::ClosePaypalBalance> {};

}  // namespace ProjectApp
