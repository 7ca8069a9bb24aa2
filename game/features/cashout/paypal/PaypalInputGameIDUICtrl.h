#pragma once
// The controller of the PayPal account entry: UICtrlMsg OpenPaypalInputGameID
// with the request's RedeemData opens it (a request without one is ignored),
// ClosePaypalInputGameID closes it (see SideScreenCtrl).

#include "game/data/player/RedeemData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/paypal/PaypalInputGameIDUI.h"

namespace ProjectApp {

class PaypalInputGameIDUICtrl : public SideScreenCtrl<PaypalInputGameIDUI, UICtrlMsg::OpenPaypalInputGameID,
                                                      UICtrlMsg::ClosePaypalInputGameID, RedeemData> {};

}  // namespace ProjectApp
