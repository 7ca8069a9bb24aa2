#pragma once
// The controller of the PayPal account info page: UICtrlMsg OpenPaypalInfo opens it,
// ClosePaypalInfo closes it (see SideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/paypal/PaypalInfoUI.h"

namespace ProjectApp {

class PaypalInfoUICtrl
    : public SideScreenCtrl<PaypalInfoUI, UICtrlMsg::OpenPaypalInfo, UICtrlMsg::ClosePaypalInfo> {};

}  // namespace ProjectApp
