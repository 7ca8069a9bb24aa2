#include "game/features/cashout/maincard/MainCardRedeemUICtrl.h"

#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;

MainCardRedeemUICtrl::MainCardRedeemUICtrl()
    : refreshListener_(this, &MainCardRedeemUICtrl::OnRefresh),
      keepCloseActionListener_(this, &MainCardRedeemUICtrl::OnKeepCloseAction),
      scrollToEndListener_(this, &MainCardRedeemUICtrl::OnScrollToEnd) {}

uint32_t MainCardRedeemUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenMainCardRedeem;
}
uint32_t MainCardRedeemUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseMainCardRedeem;
}

void MainCardRedeemUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::RefreshMainCardList, refreshListener_);
    ui.AddListener(UICtrlMsg::KeepMainCardCloseAction, keepCloseActionListener_);
    ui.AddListener(UICtrlMsg::ScrollMainCardListToEnd, scrollToEndListener_);
}

void MainCardRedeemUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    UICtrlDispatcher& ui = UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::RefreshMainCardList, refreshListener_);
    ui.RemoveListener(UICtrlMsg::KeepMainCardCloseAction, keepCloseActionListener_);
    ui.RemoveListener(UICtrlMsg::ScrollMainCardListToEnd, scrollToEndListener_);
}

void MainCardRedeemUICtrl::OnDispose() {
    closeAction_ = nullptr;
    screen_.CloseAndDrop();
}

void MainCardRedeemUICtrl::OpenUI(const std::any& data) {
    if (screen_.IsLive()) {
        RunCloseAction();
        return;
    }
    screen_.Open(this, data);
}

void MainCardRedeemUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
    RunCloseAction();
}

void MainCardRedeemUICtrl::OnRefresh(const Payload&) {
    if (MainCardRedeemUI* ui = screen_.get()) ui->BuildCardList();
}

void MainCardRedeemUICtrl::OnKeepCloseAction(const Payload& payload) {
    if (closeAction_) return;
    if (const auto* action = ZendricCore::PayloadAs<std::function<void()>>(payload, "MainCardRedeemUICtrl")) {
        closeAction_ = *action;
    }
}

void MainCardRedeemUICtrl::OnScrollToEnd(const Payload&) {
    if (MainCardRedeemUI* ui = screen_.get()) ui->LockAndScrollToEnd();
}

void MainCardRedeemUICtrl::RunCloseAction() {
    if (std::function<void()> action = std::exchange(closeAction_, nullptr)) action();
}

}  // namespace ProjectApp
