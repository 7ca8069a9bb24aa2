#include "game/features/cashout/paypal/PaypalRedeemUICtrl.h"

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

PaypalRedeemUICtrl::PaypalRedeemUICtrl()
    : refreshListener_([this](const ZendricCore::Payload&) { RefreshUI(); }),
      quitListener_([this](const ZendricCore::Payload&) { exchange_.SettleAll(); }) {}

uint32_t PaypalRedeemUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenPaypalRedeem; }

uint32_t PaypalRedeemUICtrl::GetCloseUIMsg() const { return UICtrlMsg::ClosePaypalRedeem; }

void PaypalRedeemUICtrl::RefreshUI() {
    if (PaypalRedeemUI* ui = screen_.get()) ui->Refresh(PaypalRedeemUI::Build::Again);
}

void PaypalRedeemUICtrl::OnInit() { PaypalGoldExchange::SettleLeftOver(); }

void PaypalRedeemUICtrl::OnDispose() {
    screen_.CloseAndDrop();
    exchange_.SettleAll();
}

void PaypalRedeemUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    ZendricCore::UICtrlDispatcher::Instance().AddListener(UICtrlMsg::RefreshPaypalRedeem, refreshListener_);
    ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::ApplicationQuit, quitListener_);
}

void PaypalRedeemUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::RefreshPaypalRedeem, refreshListener_);
    ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::ApplicationQuit, quitListener_);
}

}  // namespace ProjectApp
