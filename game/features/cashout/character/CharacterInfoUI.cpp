/*
 * Shows a fixed help page that takes no data and keeps no state; its one handler sends the close
 * through the owning controller instead of ending the screen directly.
 */
#include "game/features/cashout/character/CharacterInfoUI.h"

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

void CharacterInfoUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV511_CharactorRedeem";
    info.componentName = "com_characterInfo";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void CharacterInfoUI::OnCreate() {
    if (auto* v = binding()) v->btn_close->onClick().Set([this] { uiCtrl->CloseUI({}); });
}

}  // namespace ProjectApp
