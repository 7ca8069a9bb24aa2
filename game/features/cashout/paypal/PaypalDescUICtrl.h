#pragma once
// The controller of the PayPal description page: UICtrlMsg OpenPaypalDesc opens it,
// ClosePaypalDesc closes it (see SideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/paypal/PaypalDescUI.h"

namespace ProjectApp {

class PaypalDescUICtrl
    : public SideScreenCtrl<PaypalDescUI, UICtrlMsg::OpenPaypalDesc, UICtrlMsg::ClosePaypalDesc> {};

}  // namespace ProjectApp
