#pragma once
// What the PayPal side screens share: their description (package
// "KV512_PaypleRedeem", Top layer, full screen over the background mask,
// open and close tweens, which a screen may then adjust) and their close
// button, titled for the player, that asks the screen's controller to close.

#include "engine/gui/GuiWidgets.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIDefine.h"

namespace ProjectApp::PaypalSideScreen {

inline constexpr const char* PackageName = "KV512_PaypleRedeem";

void Describe(ZendricCore::UIInfo& info, const char* componentName);
void CloseOnClick(ZendricCore::BaseUI& screen, engine::GuiButton& button, const char* title = "CLOSE");

}  // namespace ProjectApp::PaypalSideScreen
