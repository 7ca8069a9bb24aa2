#pragma once
// The account-link screen on its package component (CS603_gameWindows /
// com_login). The component is a bare item of the package: it has no binding
// class and no children, so the skin lays the screen's content onto it once
// the view exists (a title and the two sign-in buttons, one above the other)
// and fills LoginUI's two buttons with them. The screen manager opens it on
// any component view.

#include "game/net/screens/LoginUI.h"

namespace ProjectApp {

class LoginUISkin : public LoginUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
