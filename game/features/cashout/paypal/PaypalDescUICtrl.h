#pragma once
// The controller of the PayPal description page: UICtrlMsg OpenPaypalDesc opens it,
// ClosePaypalDesc closes it (see PaypalSideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/paypal/PaypalDescUI.h"
#include "game/features/cashout/paypal/PaypalSideScreenCtrl.h"

namespace ProjectApp {

class PaypalDescUICtrl
    : public PaypalSideScreenCtrl<PaypalDescUI, UICtrlMsg::OpenPaypalDesc, UICtrlMsg::ClosePaypalDesc, RecordRule::None> {
};

}  // namespace ProjectApp
