/*
 * Opens, restarts and closes the countdown on two messages. It adds and removes those listeners
 * itself, since it overrides neither GetOpenUIMsg nor GetCloseUIMsg.
 */
#include "game/board/screens/InterstitialUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

void InterstitialUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::OpenInterstitial, UICtrlDispatcher::Callback(this, &InterstitialUICtrl::OpenUI));
    ui.AddListener(UICtrlMsg::CloseInterstitial, UICtrlDispatcher::Callback(this, &InterstitialUICtrl::CloseUI));
}

void InterstitialUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    auto& ui = UICtrlDispatcher::Instance();
    // Each removal repeats the message and method of its AddListener line; change them together.
    ui.RemoveListener(UICtrlMsg::OpenInterstitial, UICtrlDispatcher::Callback(this, &InterstitialUICtrl::OpenUI));
    ui.RemoveListener(UICtrlMsg::CloseInterstitial, UICtrlDispatcher::Callback(this, &InterstitialUICtrl::CloseUI));
}

void InterstitialUICtrl::OpenUI(const std::any& data) {
    // The screen on view is reused rather than replaced, because it holds the records of earlier
    // requests that still wait for the count to end.
    if (InterstitialUI* open = view_.get()) {
        open->Restart(data);
        return;
    }
    view_.Open(this, data, InterstitialUI::ScreenName);
}

void InterstitialUICtrl::CloseUI(const std::any&) { view_.CloseAndDrop(); }

}  // namespace ProjectApp
