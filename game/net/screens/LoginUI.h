#pragma once
// The account-link screen ("LoginUI", CS603_gameWindows/com_login on the Top
// layer, over a mask): offers to link the game account to a Facebook or a
// Google account. Each button asks the platform channel to sign in; the
// result comes back as a channel message whose reaction fills the personal
// record and posts CtrlMsg PersonalInfoChanged, which closes the screen. The
// login to the game server never goes through here.
//
// The screen is written against its two buttons only; its skin (LoginUISkin)
// fills them once the view exists. A button that is not filled gets no
// handler. Made and owned by LoginUICtrl. Main thread only.

#include <any>

#include "engine/gui/GuiWidgets.h"
#include "framework/ui/BaseUI.h"

namespace ProjectApp {

class LoginUI : public ZendricCore::BaseUI {
public:
    static constexpr const char* ScreenName = "LoginUI";

protected:
    // Made only as its skin, the one class that knows the package component.
    LoginUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;

    // Filled by the skin once the view exists, never changed afterwards.
    engine::GuiButton* facebookButton = nullptr;
    engine::GuiButton* googleButton = nullptr;

private:
    void BindButtons();
};

}  // namespace ProjectApp
