/*
 * Ties the overlay to messages from two dispatchers, all of which end in OpenUI or CloseUI and
 * from there in the one held screen. The getters name one open and one close message; AddListener
 * registers further ones after the base class has added its own. RemoveListener has to mirror
 * AddListener entry for entry, or a message would still reach this controller after removal.
 */
#include "game/shell/screens/GameLoadingUICtrl.h"

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

GameLoadingUICtrl::GameLoadingUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenGameLoading);
}

void GameLoadingUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void GameLoadingUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

uint32_t GameLoadingUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenGameLoading;
}
uint32_t GameLoadingUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseGameLoading;
}

void GameLoadingUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::ShowGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    auto& app = AppDispatcher::Instance();
    app.AddListener(AppMsg::OpenGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    app.AddListener(AppMsg::CloseGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::CloseUI));
}

void GameLoadingUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    auto& ui = UICtrlDispatcher::Instance();
    // The callback is built anew from the same object and method as in AddListener; a different
    // pair would not name the same listener.
    ui.RemoveListener(UICtrlMsg::ShowGameLoading,
                      UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::OpenGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    app.RemoveListener(AppMsg::CloseGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::CloseUI));
}

}  // namespace ProjectApp
