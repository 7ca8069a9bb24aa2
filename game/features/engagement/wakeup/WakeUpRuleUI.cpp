/*
 * Describes the popup's package view and layer to the framework and wires its close button to the
 * controller.
 */
#include "game/features/engagement/wakeup/WakeUpRuleUI.h"

#include "game/features/engagement/wakeup/WakeUpRuleUICtrl.h"

namespace ProjectApp {

void WakeUpRuleUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C502_wakeUp";
    info.componentName = "com_rulePop";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isMaskClickClose = true;
}

void WakeUpRuleUI::OnSetData(const std::any&) {
    auto* v = binding();
    if (!v || !v->btn_close) return;
    // The cast is unchecked, so the popup must be run by a WakeUpRuleUICtrl. The click handler
    // keeps this raw pointer, so the controller must outlive it.
    auto* ctrl = static_cast<WakeUpRuleUICtrl*>(uiCtrl);
    v->btn_close->SetTitle("CLOSE");
    v->btn_close->onClick().Set([ctrl] { ctrl->CloseUI({}); });
}

}  // namespace ProjectApp
