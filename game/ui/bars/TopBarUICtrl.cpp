/*
 * Connects the top bar's controller to the control and game dispatchers and passes what arrives to
 * the bar held in screen_. AddListener and RemoveListener both run the base class's wiring first
 * and then Listen, which holds the one list of messages for both directions. The handlers ask
 * screen_ for the bar at the moment a message arrives, so they keep no pointer that could outlive
 * it.
 */
#include "game/ui/bars/TopBarUICtrl.h"

#include <functional>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::Payload;

uint32_t TopBarUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenTopBar;
}
uint32_t TopBarUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseTopBar;
}

void TopBarUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    Listen(Wiring::Add);
}

void TopBarUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    Listen(Wiring::Remove);
}

// A message added to one branch needs its twin in the other, or the dispatcher keeps a callback to
// this controller after RemoveListener.
void TopBarUICtrl::Listen(Wiring wiring) {
    auto& ctrl = ZendricCore::CtrlDispatcher::Instance();
    auto& game = ZendricCore::GameDispatcher::Instance();
    using CtrlCallback = ZendricCore::CtrlDispatcher::Callback;
    using GameCallback = ZendricCore::GameDispatcher::Callback;
    // Built afresh on both calls: removal names a listener by the same object and method it was
    // added with, not by a stored handle.
    const CtrlCallback sceneShown(this, &TopBarUICtrl::OnSceneShown);
    const CtrlCallback giftsSwitch(this, &TopBarUICtrl::OnGiftsSwitchChanged);
    const CtrlCallback barFull(this, &TopBarUICtrl::OnComboBarFull);
    const GameCallback comboStep(this, &TopBarUICtrl::OnComboStep);
    if (wiring == Wiring::Add) {
        ctrl.AddListener(CtrlMsg::SceneShownAfter, sceneShown);
        ctrl.AddListener(CtrlMsg::GiftsSwitchChanged, giftsSwitch);
        ctrl.AddListener(CtrlMsg::TopBarFly, barFull);
        game.AddListener(GameWorldMsg::ComboStep, comboStep);
    } else {
        ctrl.RemoveListener(CtrlMsg::SceneShownAfter, sceneShown);
        ctrl.RemoveListener(CtrlMsg::GiftsSwitchChanged, giftsSwitch);
        ctrl.RemoveListener(CtrlMsg::TopBarFly, barFull);
        game.RemoveListener(GameWorldMsg::ComboStep, comboStep);
    }
}

void TopBarUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data, TopBarUI::ScreenName);
}

void TopBarUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void TopBarUICtrl::OnSceneShown(const Payload& data) {
    OpenUI(data);
}

void TopBarUICtrl::OnGiftsSwitchChanged(const Payload&) {
    if (auto* bar = screen_.get()) bar->Refresh();
}

void TopBarUICtrl::OnComboBarFull(const Payload& data) {
    if (auto* bar = screen_.get()) {
        bar->OnComboBarFull(data);
        return;
    }
    // The payload may hold another type or an empty function, and calling an empty std::function
    // throws, so both are checked before the call.
    if (const auto* next = ZendricCore::PayloadAs<std::function<void()>>(data, "TopBarUICtrl"); next && *next)
        (*next)();
}

void TopBarUICtrl::OnComboStep(const Payload&) {
    if (auto* bar = screen_.get()) bar->OnComboStep();
}

}  // namespace ProjectApp
