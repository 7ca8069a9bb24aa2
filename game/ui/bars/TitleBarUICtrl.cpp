/*
 * Connects dispatcher messages to the title bar. One table in Listen serves both adding and
 * removing, and its handlers forward to the screen held in screen_, doing nothing when that is
 * empty. The only state besides the screen is the gold redraw switch, which lives in the
 * controller and so outlasts a closed bar.
 */
#include "game/ui/bars/TitleBarUICtrl.h"

#include <type_traits>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::Payload;

uint32_t TitleBarUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenTitleBar;
}
uint32_t TitleBarUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseTitleBar;
}

void TitleBarUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    Listen(Wiring::Add);
}

void TitleBarUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    Listen(Wiring::Remove);
}

void TitleBarUICtrl::Listen(Wiring wiring) {
    using ZendricCore::CtrlDispatcher;
    using ZendricCore::GameDispatcher;
    using ZendricCore::ModelDispatcher;
    // The callback is built afresh from the same object and handler for both directions, which is
    // what lets a removal name the listener that was added. A new message needs just one more line
    // below.
    auto wire = [this, wiring](auto& dispatcher, uint32_t id,
                               void (TitleBarUICtrl::*handler)(const Payload&)) {
        const typename std::remove_reference_t<decltype(dispatcher)>::Callback callback(this, handler);
        if (wiring == Wiring::Add)
            dispatcher.AddListener(id, callback);
        else
            dispatcher.RemoveListener(id, callback);
    };
    auto& ctrl = CtrlDispatcher::Instance();
    wire(ctrl, CtrlMsg::SceneShownAfter, &TitleBarUICtrl::OnSceneShown);
    wire(ctrl, CtrlMsg::SetGoldRefreshOnChange, &TitleBarUICtrl::OnGoldRefreshSwitch);
    wire(ctrl, CtrlMsg::GoldChanged, &TitleBarUICtrl::OnGoldChanged);
    // Gold has two sources on two dispatchers; both end in the same handler and obey the same
    // switch.
    wire(ModelDispatcher::Instance(), ModelMsg::CreditChanged, &TitleBarUICtrl::OnGoldChanged);
    wire(ctrl, CtrlMsg::AmazonChanged, &TitleBarUICtrl::OnAmazonChanged);
    wire(ctrl, CtrlMsg::GiftsSwitchChanged, &TitleBarUICtrl::OnGiftsSwitchChanged);
    wire(ctrl, CtrlMsg::MainRewardChanged, &TitleBarUICtrl::OnMainRewardChanged);
    wire(ctrl, CtrlMsg::RefreshMainReward, &TitleBarUICtrl::OnMainRewardChanged);
    wire(GameDispatcher::Instance(), GameWorldMsg::LockRewardButtons, &TitleBarUICtrl::OnLockCounters);
    wire(GameDispatcher::Instance(), GameWorldMsg::UnlockRewardButtons, &TitleBarUICtrl::OnUnlockCounters);
}

void TitleBarUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data, TitleBarUI::ScreenName);
}

void TitleBarUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void TitleBarUICtrl::OnSceneShown(const Payload& data) {
    OpenUI(data);
}

void TitleBarUICtrl::OnGoldRefreshSwitch(const Payload& data) {
    // A payload that is not a bool leaves the switch as it was.
    if (const bool* on = ZendricCore::PayloadAs<bool>(data, "TitleBarUICtrl")) refreshGoldOnChange_ = *on;
}

void TitleBarUICtrl::OnGoldChanged(const Payload&) {
    // A change that arrives while the switch is off is not remembered: turning it on again redraws
    // nothing until the next gold message or full refresh.
    if (auto* bar = screen_.get(); bar && refreshGoldOnChange_) bar->RefreshGold();
}

void TitleBarUICtrl::OnAmazonChanged(const Payload&) {
    if (auto* bar = screen_.get()) bar->RefreshAmazon();
}

void TitleBarUICtrl::OnGiftsSwitchChanged(const Payload&) {
    // The full redraw includes gold, whatever the gold redraw switch says.
    if (auto* bar = screen_.get()) bar->RefreshAll();
}

void TitleBarUICtrl::OnMainRewardChanged(const Payload&) {
    if (auto* bar = screen_.get()) bar->RefreshMainReward();
}

void TitleBarUICtrl::OnLockCounters(const Payload&) {
    if (auto* bar = screen_.get()) bar->SetCountersTouch(false);
}

void TitleBarUICtrl::OnUnlockCounters(const Payload&) {
    if (auto* bar = screen_.get()) bar->SetCountersTouch(true);
}

}  // namespace ProjectApp
