/*
 * Sets up the privacy note's window options and lets its close button ask for the close.
 */
#include "game/features/cashout/maincard/MainCardPrivacyUI.h"

namespace ProjectApp {

void MainCardPrivacyUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV512_MainCardRedeem";
    info.componentName = "com_mainCardPrivacy";
    info.layer = ZendricCore::UILayer::Tips;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void MainCardPrivacyUI::OnCreate() {
    // The handler captures this, and the button it sits on belongs to this same screen.
    if (auto* v = binding()) v->btn_close->onClick().Add([this] { RequestClose(); });
}

}  // namespace ProjectApp
