#include "game/shell/screens/GameLoadingUICtrl.h"

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

GameLoadingUICtrl::GameLoadingUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenGameLoading); }

void GameLoadingUICtrl::OpenUI(const std::any& data) { screen_.Open(this, data); }

void GameLoadingUICtrl::CloseUI(const std::any&) { screen_.CloseAndDrop(); }

void GameLoadingUICtrl::AddListener() {
    auto& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::ShowGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    ui.AddListener(UICtrlMsg::OpenGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    ui.AddListener(UICtrlMsg::CloseGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::CloseUI));
    auto& app = AppDispatcher::Instance();
    app.AddListener(AppMsg::OpenGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    app.AddListener(AppMsg::CloseGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::CloseUI));
}

void GameLoadingUICtrl::RemoveListener() {
    auto& ui = UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::ShowGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    ui.RemoveListener(UICtrlMsg::OpenGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    ui.RemoveListener(UICtrlMsg::CloseGameLoading, UICtrlDispatcher::Callback(this, &GameLoadingUICtrl::CloseUI));
    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::OpenGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::OpenUI));
    app.RemoveListener(AppMsg::CloseGameLoading, AppDispatcher::Callback(this, &GameLoadingUICtrl::CloseUI));
}

}  // namespace ProjectApp
