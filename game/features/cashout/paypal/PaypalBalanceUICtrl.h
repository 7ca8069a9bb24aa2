#pragma once
// The controller of the PayPal redeem history: UICtrlMsg OpenPaypalBalance
// opens it, ClosePaypalBalance closes it (see PaypalSideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/paypal/PaypalBalanceUI.h"
#include "game/features/cashout/paypal/PaypalSideScreenCtrl.h"

namespace ProjectApp {

class PaypalBalanceUICtrl : public PaypalSideScreenCtrl<PaypalBalanceUI, UICtrlMsg::OpenPaypalBalance,
                                                        UICtrlMsg::ClosePaypalBalance, RecordRule::None> {};

}  // namespace ProjectApp
