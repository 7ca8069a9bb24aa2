/*
 * Forwards the sign-in buttons to the platform channel and closes the screen once the personal
 * record changes.
 */
#include "game/net/screens/LoginUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "platform/Channel.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;

LoginUICtrl::LoginUICtrl() : HeldScreenCtrl(LoginUI::ScreenName) {
    SetEnabledFlag(FeatureSwitches::IsOpenLogin);
}

void LoginUICtrl::LoginFacebook() {
    // Without a current channel the press does nothing.
    if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) channel->loginFacebook();
}

void LoginUICtrl::LoginGoogle() {
    if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) channel->loginGoogle();
}

void LoginUICtrl::AddListener() {
    HeldScreenCtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(
        CtrlMsg::PersonalInfoChanged, CtrlDispatcher::Callback(this, &LoginUICtrl::OnPersonalInfoChanged));
}

void LoginUICtrl::RemoveListener() {
    HeldScreenCtrl::RemoveListener();
    // The callback is built anew, so it must name the same object and method as in AddListener to
    // match that registration.
    CtrlDispatcher::Instance().RemoveListener(
        CtrlMsg::PersonalInfoChanged, CtrlDispatcher::Callback(this, &LoginUICtrl::OnPersonalInfoChanged));
}

}  // namespace ProjectApp
