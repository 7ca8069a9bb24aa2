/*
 * Sets up a static page whose two buttons leave the screen's own state alone: close goes to the
 * controller, feedback to the current platform channel.
 */
#include "game/features/cashout/character/CharacterDescUI.h"

#include "framework/module/ModuleBases.h"

#include "platform/Channel.h"

namespace ProjectApp {

void CharacterDescUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV511_CharactorRedeem";
    info.componentName = "com_characterDesc";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void CharacterDescUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Set([this] { uiCtrl->CloseUI({}); });
    v->btn_feedback->onClick().Set([] {
        // Without a current channel the tap does nothing; the handler captures nothing of the
        // screen.
        if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) channel->feedback("");
    });
    v->btn_feedback->SetTitle("FEEDBACK");
}

}  // namespace ProjectApp
