/*
 * Fills the confirm window from a CommonWindowData and keeps its buttons untouchable while it
 * opens and closes. OnSetData picks the layout, writes the texts and ties the buttons to the
 * controller. OnOpen locks the buttons only if an open tween will run, OnOpenAnimEnd unlocks them,
 * and OnClose locks them again.
 */
#include "game/ui/windows/CommonWindowUI.h"

#include "framework/dispatch/Payload.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/windows/CommonWindowData.h"
#include "game/ui/windows/CommonWindowUICtrl.h"

namespace ProjectApp {

using ZendricCore::UIInfo;

void CommonWindowUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV304_commonWindow";
    info.componentName = "com_commonWindow";
    info.layer = layer;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
    info.isMask = true;
}

CommonWindowUICtrl& CommonWindowUI::ctrl() const {
    // The cast is unchecked, so this window must be created by a CommonWindowUICtrl.
    return static_cast<CommonWindowUICtrl&>(*uiCtrl);
}

void CommonWindowUI::OnSetData(const std::any& data) {
    auto* v = binding();
    const auto* windowData = ZendricCore::PayloadAs<CommonWindowData>(data, "CommonWindowUI");
    // With no view or no matching payload nothing is applied, and `onOpen` does not run.
    if (!v || !windowData) return;
    v->ctrl_layout->SetSelectedIndex(windowData->secondButton ? TwoButtonsPage : OneButtonPage);
    v->txt_title->SetText(windowData->title.value_or(std::string{}));
    v->txt_message->SetText(windowData->content.value_or(std::string{}));
    v->btn_close->SetVisible(windowData->showClose);
    // Each layout has its own main button, so the first record goes to both.
    if (windowData->firstButton) {
        windowData->firstButton->ApplyTo(ctrl(), v->btn_firstSingle.get(), false);
        windowData->firstButton->ApplyTo(ctrl(), v->btn_first.get(), false);
    }
    if (windowData->secondButton) windowData->secondButton->ApplyTo(ctrl(), v->btn_second.get(), false);
    v->btn_close->onClick().Add([this] { RequestClose(); });
    // Runs last, so the callback sees the filled window and nothing here overwrites its changes.
    if (windowData->onOpen) windowData->onOpen(ctrl());
}

void CommonWindowUI::OnOpen(const std::any&) {
    // OnOpenAnimEnd comes only from a played open tween; without one the
    // buttons would stay locked for good.
    const bool tweenPlays = uiMgr && uiMgr->settings().openTweenEnabled && uiInfo.isOpenAnim;
    if (tweenPlays) SetButtonsTouchable(false);
}

void CommonWindowUI::OnOpenAnimEnd() {
    BindingUI::OnOpenAnimEnd();
    SetButtonsTouchable(true);
}

void CommonWindowUI::OnClose() {
    // Stops further taps once closing has begun.
    SetButtonsTouchable(false);
}

void CommonWindowUI::SetButtonsTouchable(bool touchable) const {
    auto* v = binding();
    if (!v) return;
    // All four buttons are set whatever the layout, so the selected page need not be known here.
    for (auto* button :
         {v->btn_close.get(), v->btn_second.get(), v->btn_first.get(), v->btn_firstSingle.get()})
        button->SetTouchable(touchable);
}

std::string CommonWindowUI::GetContent() const {
    auto* v = binding();
    return v ? v->txt_message->text() : std::string{};
}

bool CommonWindowUI::IsTwoButtons() const {
    auto* v = binding();
    // A window without its view counts as not having two buttons.
    return v && v->ctrl_layout->selectedIndex() == TwoButtonsPage;
}

}  // namespace ProjectApp
