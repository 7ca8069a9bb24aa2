/*
 * Places the watermark component on the System layer and writes the invite code into its one text
 * field, with the build mode deciding only whether a prefix goes in front.
 */
#include "game/shell/screens/WaterMaskUI.h"

#include "game/shell/screens/InviteCodeProvider.h"
#include "platform/Channel.h"

namespace ProjectApp {

using ZendricCore::UILayer;
using ZendricPlugin::BuildMode;

void WaterMaskUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_waterMask";
    info.layer = UILayer::System;
}

void WaterMaskUI::ShowText() {
    auto* view = binding();
    // Covers both a view that does not exist and a view without the text field.
    engine::GuiTextField* text = view ? view->txt_watermark.get() : nullptr;
    if (!text) return;
    switch (ZendricPlugin::Channel::GetBuildMode()) {
        case BuildMode::LocalDebug:
            // An invite code of "AB12" shows as "TestServer_AB12" here and as plain "AB12" in the
            // two network modes.
            text->SetText(TestServerPrefix + InviteCodeProvider::GetInviteCode());
            break;
        case BuildMode::NetCheck:
        case BuildMode::NetRelease:
            text->SetText(InviteCodeProvider::GetInviteCode());
            break;
    }
}

}  // namespace ProjectApp
