/*
 * Connects the developer panel's buttons to KvToolActions. The close button has a handler of its
 * own, while the eight others share one that tells them apart by the sender of the event. The ad
 * switch is the only control whose state is drawn here: it is read from the save data at each
 * opening and again after each toggle.
 */
#include "game/shell/tools/KvToolsUI.h"

#include "game/data/player/KVLocalDataCtrl.h"
#include "game/shell/tools/KvToolActions.h"
#include "game/shell/tools/KvToolsUICtrl.h"

namespace ProjectApp {

using ZendricCore::UIInfo;
using ZendricCore::UILayer;

void KvToolsUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV9_kvTool";
    info.componentName = "com_kvTools";
    info.layer = UILayer::System;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void KvToolsUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Add(engine::GuiHandler(this, &KvToolsUI::OnClickClose));
    const engine::GuiHandler onClick(this, &KvToolsUI::OnClickButton);
    // The casts give the list a single element type, which the loop needs because the buttons may
    // be of different classes. A new button needs an entry here and a branch in OnClickButton;
    // with only one of the two, a press does nothing.
    for (engine::GuiObject* control :
         {static_cast<engine::GuiObject*>(v->btn_adSkip.get()), static_cast<engine::GuiObject*>(v->btn_addCash.get()),
          static_cast<engine::GuiObject*>(v->btn_addGold.get()),
          static_cast<engine::GuiObject*>(v->btn_addGiftCards.get()),
          static_cast<engine::GuiObject*>(v->btn_raiseHighest.get()),
          static_cast<engine::GuiObject*>(v->btn_fastForward.get()),
          static_cast<engine::GuiObject*>(v->btn_rankUp10.get()),
          static_cast<engine::GuiObject*>(v->btn_rankUp500.get())})
        control->onClick().Add(onClick);
}

void KvToolsUI::OnSetData(const std::any&) { RefreshAdSwitch(); }

// The cast is not checked at run time, so this screen has to be opened by a KvToolsUICtrl.
void KvToolsUI::OnClickClose() { static_cast<KvToolsUICtrl&>(*uiCtrl).CloseUI({}); }

void KvToolsUI::RefreshAdSwitch() const {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // Without save data there is no state to draw, and the switch stays on the page it had.
    if (!v || !local) return;
    v->btn_adSkip->ctrl_switch->SetSelectedIndex(local->AdState() ? SwitchOnPage : SwitchOffPage);
}

// Compares the sender with each button by address, so at most one action runs for a click, and a
// sender that matches none is ignored.
void KvToolsUI::OnClickButton(engine::GuiEvent& context) {
    auto* v = binding();
    if (!v) return;
    const engine::GuiObject* clicked = context.sender;
    if (clicked == v->btn_adSkip.get()) {
        KvToolActions::ToggleAdSkip();
        // Draws what the save data now holds instead of flipping the picture, so the switch stays
        // correct when the toggle could not be done.
        RefreshAdSwitch();
    } else if (clicked == v->btn_addCash.get()) {
        KvToolActions::AddMainCash();
    } else if (clicked == v->btn_addGold.get()) {
        KvToolActions::AddGold();
    } else if (clicked == v->btn_addGiftCards.get()) {
        KvToolActions::AddGiftCards();
    } else if (clicked == v->btn_raiseHighest.get()) {
        KvToolActions::RaiseHighestNumber();
    } else if (clicked == v->btn_fastForward.get()) {
        KvToolActions::FastForward();
    } else if (clicked == v->btn_rankUp10.get()) {
        // The two rank buttons differ only in the step they pass, 10 here and 500 below.
        KvToolActions::LowerQueuedRanks(KvToolActions::kSmallRankStep);
    } else if (clicked == v->btn_rankUp500.get()) {
        KvToolActions::LowerQueuedRanks(KvToolActions::kLargeRankStep);
    }
}

}  // namespace ProjectApp
