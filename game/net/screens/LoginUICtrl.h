#pragma once
// The controller of the account-link screen, registered as "LoginUICtrl". It
// takes part in the module phases only while FeatureSwitches::IsOpenLogin is
// on. UICtrlMsg OpenLogin (10025) opens the screen (a LoginUISkin) when none
// is open; CloseLogin (10026) and CtrlMsg PersonalInfoChanged (a sign-in
// filled the personal record) close it. Nothing in the game posts OpenLogin,
// so the screen is there but not shown. Main thread only.

#include <any>

#include "game/defs/UICtrlMsg.h"
#include "game/net/screens/LoginUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class LoginUICtrl : public HeldScreenCtrl<LoginUISkin, UICtrlMsg::OpenLogin, UICtrlMsg::CloseLogin> {
public:
    LoginUICtrl();

    // The platform channel's Facebook and Google sign-ins.
    void LoginFacebook();
    void LoginGoogle();

protected:
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnPersonalInfoChanged(const std::any&) { CloseUI({}); }
};

}  // namespace ProjectApp
