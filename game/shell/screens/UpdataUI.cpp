/*
 * Shows an update offer and hands the player's answer to the controller. The text comes from the
 * record the controller keeps: it is read at each opening, and the controller pushes a newer one
 * through ShowOffer while the prompt is up. Both the reading and the clicks go through uiCtrl,
 * which therefore has to be an UpdataUICtrl.
 */
#include "game/shell/screens/UpdataUI.h"

#include "framework/core/LogUtil.h"
#include "game/shell/screens/UpdataUICtrl.h"

namespace ProjectApp {

using namespace ZendricCore;

void UpdataUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_gameUpdate";
    info.layer = UILayer::System;
    info.isMask = true;
    info.isOpenAnim = true;
}

// With an empty ver, must set and the log "Fixes", this gives "A new version must be installed to
// go on playing." and then "Fixes" on the next line.
std::string UpdataUI::OfferText(const Protocol::Update& update) {
    const std::string version = update.ver.empty() ? "A new version" : "Version " + update.ver;
    std::string text = version + (update.must ? " must be installed to go on playing." : " is out. Update now?");
    if (!update.log.empty()) text += "\n" + update.log;
    return text;
}

void UpdataUI::ShowOffer(const Protocol::Update& update) {
    auto* view = binding();
    if (view && view->txt2) view->txt2->SetText(OfferText(update));
}

void UpdataUI::OnSetData(const std::any&) {
    BindButtons();
    const auto* ctrl = dynamic_cast<const UpdataUICtrl*>(uiCtrl);
    // A prompt opened by the plain open message before any request has no record; its text is then
    // left as it is.
    if (ctrl && ctrl->record()) ShowOffer(ctrl->record()->update);
}

void UpdataUI::BindButtons() {
    auto* view = binding();
    if (!view) return;
    const engine::GuiHandler handler(this, &UpdataUI::OnClickButton);
    if (view->btn_update) view->btn_update->onClick().Add(handler);
    if (view->btn_close) view->btn_close->onClick().Add(handler);
}

void UpdataUI::OnClickButton(engine::GuiEvent& event) {
    auto* view = binding();
    auto* ctrl = dynamic_cast<UpdataUICtrl*>(uiCtrl);
    if (!view || !ctrl) {
        LogUtil::LogErrorFormat("[{0}]Click without a view or an update controller", tag);
        return;
    }
    if (event.sender == view->btn_update.get()) {
        ctrl->OpenStore();
    } else if (event.sender == view->btn_close.get()) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
