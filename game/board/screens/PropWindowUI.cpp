/*
 * Shows the prop offer and leaves every decision to its controller. When data is set the window
 * hands itself to BindView, which calls back into the setters here to choose the page and attach
 * the two button handlers.
 */
#include "game/board/screens/PropWindowUI.h"

#include <utility>

#include "engine/gui/GuiController.h"
#include "game/board/screens/PropWindowUICtrl.h"

namespace ProjectApp {

void PropWindowUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "G101_propWindow";
    info.componentName = "com_getPropWindow";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

// Unchecked cast: the window must be created with a PropWindowUICtrl as its owner.
PropWindowUICtrl& PropWindowUI::ctrl() const {
    return static_cast<PropWindowUICtrl&>(*uiCtrl);
}

void PropWindowUI::OnSetData(const std::any&) {
    ctrl().BindView(*this);
    ShowVideoIcon();
}

void PropWindowUI::ShowVideoIcon() {
    auto* v = binding();
    if (!v) return;
    // The icon switch is looked up by name and may be missing; the button then stays as it is.
    if (engine::GuiController* icon = v->btn_getProp->GetController(IconSwitchName))
        icon->SetSelectedIndex(IconShownPage);
}

void PropWindowUI::SetPropIndex(int index) {
    if (auto* v = binding()) v->ctrl_propKind->SetSelectedIndex(index, false);
}

int PropWindowUI::GetPropIndex() const {
    auto* v = binding();
    return v ? v->ctrl_propKind->selectedIndex() : -1;
}

void PropWindowUI::SetCloseHandler(std::function<void()> handler) {
    // Add appends and does not replace, so a second call on the same window would leave both
    // handlers on the button.
    if (auto* v = binding()) v->btn_close->onClick().Add(std::move(handler));
}

void PropWindowUI::SetVideoHandler(std::function<void()> handler) {
    if (auto* v = binding()) v->btn_getProp->onClick().Add(std::move(handler));
}

}  // namespace ProjectApp
