/*
 * Runs the how-to-play page: its close buttons, the never-show switch and the swipe demo.
 * SwipeGesture reports the last step of a touch to OnSwipeEnd, which starts the page turn; when
 * that transition ends, the loop takes over. Two flags gate the turn: swipeArmed_, set on opening,
 * and firstPage_, set with the data.
 */
#include "game/board/screens/TutorialUI.h"

#include <cmath>

#include "framework/audio/AudioMgr.h"
#include "game/board/screens/TutorialUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {

using ZendricCore::UIInfo;
using ZendricCore::UILayer;

void TutorialUI::SetUIInfo(UIInfo& info) {
    info.packageName = "G001_tutorial";
    info.componentName = "com_tutorial";
    info.layer = UILayer::Highest;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void TutorialUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Add(engine::GuiHandler(this, &TutorialUI::OnClickClose));
    v->btn_confirm->onClick().Add(engine::GuiHandler(this, &TutorialUI::OnClickClose));
    v->btn_neverShowSwitch->onClick().Add(engine::GuiHandler(this, &TutorialUI::ToggleNeverShow));
    // The callback captures this, so OnDestroyUI detaches the gesture.
    swipe_.Attach(v->com_swipeDemo->btn_swipeArea.get(), [this](engine::Vec2 step) { OnSwipeEnd(step); });
}

void TutorialUI::OnSetData(const std::any&) {
    firstPage_ = true;
    RefreshNeverShow();
    if (ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance())
        audio->PlayDynamicEffect(PopupSound, 0, false);
}

void TutorialUI::OnOpen(const std::any&) { swipeArmed_ = true; }

void TutorialUI::OnClickClose() { static_cast<TutorialUICtrl&>(*uiCtrl).CloseUI({}); }

void TutorialUI::RefreshNeverShow() const {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !local) return;
    v->btn_neverShowSwitch->ctrl_switch->SetSelectedIndex(local->NeverShowTutorial() ? NeverShowSetPage
                                                                                     : NeverShowClearPage);
}

// Flips the saved flag first, then redraws the switch from it, so the two cannot disagree.
void TutorialUI::ToggleNeverShow() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return;
    local->SetNeverShowTutorial(!local->NeverShowTutorial());
    RefreshNeverShow();
}

void TutorialUI::OnSwipeEnd(engine::Vec2 lastStep) {
    // Both limits are strict: a step of (-13, 2) turns the page, while (-12, 0) and (-20, 3) do
    // not.
    const bool turning = lastStep.x < -SwipeMinLeftStep && std::fabs(lastStep.y) < SwipeMaxVerticalStep;
    if (!turning || !swipeArmed_) return;
    // Disarmed before playing, since firstPage_ stays true until the transition ends and a second
    // swipe meanwhile would restart it.
    swipeArmed_ = false;
    PlayPageTurn();
}

void TutorialUI::PlayPageTurn() {
    auto* v = binding();
    if (!v || !firstPage_) return;
    G001_tutorial::com_fingerAni& finger = *v->com_swipeDemo;
    finger.grp_swipeHint->SetVisible(false);
    if (finger.trans_pageTurn) finger.trans_pageTurn->Play(1, 0, [this] { OnPageTurnEnd(); });
}

// The flag changes even when the view is gone; just the loop is skipped then.
void TutorialUI::OnPageTurnEnd() {
    firstPage_ = false;
    auto* v = binding();
    if (v && v->com_swipeDemo->trans_loop) v->com_swipeDemo->trans_loop->Play(-1, 0);
}

}  // namespace ProjectApp
