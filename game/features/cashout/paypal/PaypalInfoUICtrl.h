#pragma once
// The controller of the PayPal account info page: UICtrlMsg OpenPaypalInfo opens it,
// ClosePaypalInfo closes it (see PaypalSideScreenCtrl).

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/paypal/PaypalInfoUI.h"
#include "game/features/cashout/paypal/PaypalSideScreenCtrl.h"

namespace ProjectApp {

class PaypalInfoUICtrl
    : public PaypalSideScreenCtrl<PaypalInfoUI, UICtrlMsg::OpenPaypalInfo, UICtrlMsg::ClosePaypalInfo, RecordRule::None> {
};

}  // namespace ProjectApp
