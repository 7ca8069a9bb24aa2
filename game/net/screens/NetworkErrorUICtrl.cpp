/*
 * Opens the network-error screen on request and closes it on any of three login messages. Both
 * paths go through one held screen, which disposal also drops.
 */
#include "game/net/screens/NetworkErrorUICtrl.h"

#include <array>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;

namespace {
// Shared by AddListener and RemoveListener, so a message added here is both registered and
// removed.
const std::array<uint32_t, 3> kLoggedInMessages{CtrlMsg::LoginSucceed, CtrlMsg::ReloginSucceed,
                                                CtrlMsg::WeakNetworkLogin};
}  // namespace

void NetworkErrorUICtrl::OpenUI(const std::any& data) { screen_.Open(this, data); }

void NetworkErrorUICtrl::CloseUI(const std::any&) { screen_.CloseAndDrop(); }

void NetworkErrorUICtrl::AddListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::OpenNetworkError, CtrlDispatcher::Callback(this, &NetworkErrorUICtrl::OpenUI));
    for (uint32_t id : kLoggedInMessages)
        ctrl.AddListener(id, CtrlDispatcher::Callback(this, &NetworkErrorUICtrl::OnLoggedIn));
}

void NetworkErrorUICtrl::RemoveListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    // The same id and callback pairs as in AddListener; one left out would leave a listener
    // pointing at this controller.
    ctrl.RemoveListener(CtrlMsg::OpenNetworkError, CtrlDispatcher::Callback(this, &NetworkErrorUICtrl::OpenUI));
    for (uint32_t id : kLoggedInMessages)
        ctrl.RemoveListener(id, CtrlDispatcher::Callback(this, &NetworkErrorUICtrl::OnLoggedIn));
}

}  // namespace ProjectApp
