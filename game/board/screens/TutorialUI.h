#pragma once
// The how-to-play page ("TutorialUI", G001_tutorial/com_tutorial on the
// Highest layer, over a mask, with both tweens, blocking board input): two
// close buttons, a never-show-again switch and a finger animation whose
// page turns once per opening when the player swipes left on it.
//
// A swipe turns the page when its last movement step is more than 12 units to
// the left and less than 3 up or down. The turn hides the swipe hint, plays
// the page-turn transition once and then the loop endlessly. The never-show
// switch shows page 0 while never-show is set and page 1 while it is not.
// The screen does not read its open data: the close action is the
// controller's. Made and owned by TutorialUICtrl. Main thread only.

#include <any>

#include "engine/scene/Math.h"
#include "framework/ui/BindingUI.h"
#include "game/board/screens/SwipeGesture.h"
#include "game/ui/bindings/G001_tutorial.h"

namespace ProjectApp {

class TutorialUI : public ZendricCore::BindingUI<G001_tutorial::com_tutorial> {
public:
    static constexpr int NeverShowSetPage = 0;
    static constexpr int NeverShowClearPage = 1;
    // A turning swipe steps left by more than this and up or down by less than the other.
    static constexpr float SwipeMinLeftStep = 12;
    static constexpr float SwipeMaxVerticalStep = 3;
    static constexpr const char* PopupSound = "tutorial_popup";

    void RefreshNeverShow() const;
    void ToggleNeverShow();
    void OnSwipeEnd(engine::Vec2 lastStep);
    void PlayPageTurn();
    void OnPageTurnEnd();
    void OnClickClose();

    bool isSwipeArmed() const { return swipeArmed_; }
    bool isFirstPage() const { return firstPage_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnDestroyUI() override { swipe_.Detach(); }

private:
    bool swipeArmed_ = true;
    bool firstPage_ = false;
    SwipeGesture swipe_;
};

}  // namespace ProjectApp
