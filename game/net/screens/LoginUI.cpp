/*
 * Declares where the account-link screen sits and wires its buttons to the controller when data is
 * set.
 */
#include "game/net/screens/LoginUI.h"

#include "game/net/screens/LoginUICtrl.h"

namespace ProjectApp {

void LoginUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_login";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
}

void LoginUI::OnSetData(const std::any&) {
    BindButtons();
}

void LoginUI::BindButtons() {
    // Unchecked cast: the owner must be a LoginUICtrl, and it must outlive the handlers that
    // capture it.
    auto* ctrl = static_cast<LoginUICtrl*>(uiCtrl);
    if (facebookButton) facebookButton->onClick().Set([ctrl] { ctrl->LoginFacebook(); });
    if (googleButton) googleButton->onClick().Set([ctrl] { ctrl->LoginGoogle(); });
}

}  // namespace ProjectApp
