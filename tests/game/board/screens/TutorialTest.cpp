// The tutorial: the swipe that turns its page once per opening, the
// never-show switch, the close action of the game flow and the new login day.

#include <gtest/gtest.h>

#include <functional>

#include "InGameScreenTest.h"
#include "engine/gui/GuiStage.h"
#include "game/board/screens/TutorialUI.h"
#include "game/board/screens/TutorialUICtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace {

using namespace ProjectApp;

// Tests act through posted messages and touches and read the result from the controller's screen.
// Swipe and Finger go through ctrl.screen(), so Open has to come first.
class TutorialTest : public screentest::InGameScreenTest {
protected:
    TutorialTest() { ctrl.Init(); }
    ~TutorialTest() override {
        mgr().CloseAllUI();
        ctrl.Dispose();
    }

    // The data travels with the open message: a std::function<void()> is the action to run after
    // the close, and the empty default means no action. The returned binding belongs to this
    // opening, so fetch it again after a close.
    G001_tutorial::com_tutorial& Open(const std::any& data = {}) {
        Post(UICtrlMsg::OpenTutorial, data);
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding();
    }
    // A touch on the swipe area through the given UI-root points.
    void Swipe(std::initializer_list<engine::Vec2> points) {
        engine::GuiObject* area = ctrl.screen()->binding()->com_swipeDemo->btn_swipeArea.get();
        auto send = [area](engine::GuiEventType type, engine::Vec2 rootPoint) {
            // Touch input carries screen positions, so a point given in root coordinates is
            // converted first.
            const engine::Vec2 screen = area->stage()->root().LocalToGlobal(rootPoint);
            area->BubbleEvent(type, {}, engine::GuiInputInfo{screen, 0, 1});
        };
        // The first point begins the touch, the last ends it and those between are moves: {a, b,
        // c} sends begin a, move b, end c. The list needs at least two points.
        auto it = points.begin();
        send(engine::GuiEventType::TouchBegin, *it);
        for (++it; it + 1 < points.end(); ++it) send(engine::GuiEventType::TouchMove, *it);
        send(engine::GuiEventType::TouchEnd, *(points.end() - 1));
    }
    G001_tutorial::com_fingerAni& Finger() { return *ctrl.screen()->binding()->com_swipeDemo; }

    TutorialUICtrl ctrl;
};

TEST_F(TutorialTest, OnlyAClearlyLeftwardLastStepTurnsThePage) {
    // The cases close in on the limits. 12 to the left is too short and 13 is enough; at 20 to the
    // left, a vertical step of 3 is too much while -2.5 still passes; 13 to the right does not
    // turn.
    const struct {
        engine::Vec2 step;
        bool turns;
    } cases[] = {{{-13, 2}, true}, {{-12, 0}, false}, {{-20, 3}, false}, {{-20, -2.5f}, true}, {{13, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step.x << "," << c.step.y);
        Open();
        // The step is passed in directly, so this test covers the decision alone and not how the
        // step is read from touches.
        ctrl.screen()->OnSwipeEnd(c.step);
        EXPECT_EQ(ctrl.screen()->isSwipeArmed(), !c.turns);
        EXPECT_EQ(Finger().grp_swipeHint->visible(), !c.turns);
        EXPECT_EQ(Finger().trans_pageTurn->playing(), c.turns);
        // A turn disarms the swipe until the next opening, so each case needs its own.
        Post(UICtrlMsg::CloseTutorial);
    }
}

TEST_F(TutorialTest, TheSwipeReadsItsLastStepAndTurnsOncePerOpening) {
    // The first drag ends 95 to the left of its start, but its last step runs from 200 to 205,
    // which is to the right, and that step decides.
    Open();
    // A long drag left that ends with a step back right does not turn.
    Swipe({{300, 300}, {200, 300}, {205, 300}});
    EXPECT_TRUE(ctrl.screen()->isSwipeArmed());

    // The last step is (-20, 1), far enough left and nearly level.
    Swipe({{300, 300}, {250, 300}, {230, 301}});
    EXPECT_FALSE(ctrl.screen()->isSwipeArmed());
    EXPECT_TRUE(Finger().trans_pageTurn->playing());
    // The page changes when the turn animation ends, not when it starts.
    EXPECT_TRUE(ctrl.screen()->isFirstPage());
    Frame(1.0f);  // the page turn lasts 0.8 s
    EXPECT_FALSE(ctrl.screen()->isFirstPage());
    EXPECT_TRUE(Finger().trans_loop->playing());

    // A second swipe in the same opening does nothing.
    Swipe({{300, 300}, {250, 300}, {230, 300}});
    EXPECT_FALSE(Finger().trans_pageTurn->playing());

    // A new opening may turn once more.
    Post(UICtrlMsg::CloseTutorial);
    Open();
    EXPECT_TRUE(ctrl.screen()->isSwipeArmed());
    Swipe({{300, 300}, {250, 300}, {230, 300}});
    EXPECT_TRUE(Finger().trans_pageTurn->playing());

    // Closed in the middle of the turn: the turn's end finds no screen.
    Post(UICtrlMsg::CloseTutorial);
    // This frame passes the moment the 0.8 s turn would have ended.
    Frame(1.0f);
    EXPECT_EQ(OpenCount("TutorialUI"), 0);
}

TEST_F(TutorialTest, TheNeverShowSwitchFlipsTheStoredFlagAndItsPage) {
    auto& view = Open();
    // The page index runs opposite to the flag: page 1 while the tutorial may show, page 0 once
    // never-show is stored.
    EXPECT_EQ(view.btn_neverShowSwitch->ctrl_switch->selectedIndex(), 1);
    Click(view.btn_neverShowSwitch.get());
    EXPECT_TRUE(local->NeverShowTutorial());
    EXPECT_EQ(view.btn_neverShowSwitch->ctrl_switch->selectedIndex(), 0);
    Click(view.btn_neverShowSwitch.get());
    EXPECT_FALSE(local->NeverShowTutorial());
    EXPECT_EQ(view.btn_neverShowSwitch->ctrl_switch->selectedIndex(), 1);
}

TEST_F(TutorialTest, TheCloseActionRunsOnceAfterTheCloseWhicheverWayItCloses) {
    // Each way to close is a function that looks up the screen when called, because every case
    // opens a new one.
    const struct {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        {"close button", [this] { Click(ctrl.screen()->binding()->btn_close.get()); }},
        {"second close button", [this] { Click(ctrl.screen()->binding()->btn_confirm.get()); }},
        {"close message", [] { Post(UICtrlMsg::CloseTutorial); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        // -1 tells an action that never ran from one that ran with no tutorial open, which gives
        // 0.
        int openWhenRun = -1;
        int laterRuns = 0;
        Open(std::function<void()>([&] {
            ++runs;
            openWhenRun = OpenCount("TutorialUI");
        }));
        // A second open while it shows changes nothing, its action included.
        Post(UICtrlMsg::OpenTutorial, std::function<void()>([&] { ++laterRuns; }));
        EXPECT_EQ(OpenCount("TutorialUI"), 1);
        c.close();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(openWhenRun, 0);
        // With nothing open, a further close message must not run the action again.
        Post(UICtrlMsg::CloseTutorial);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(laterRuns, 0);
    }
}

TEST_F(TutorialTest, AnOpeningWithoutActionLeavesTheDailyFlagAndANewDayClearsIt) {
    // The flag is set by hand so that a close that wrongly cleared it would be noticed.
    local->SetIsShowTodayTutorial(true);
    Open();
    Post(UICtrlMsg::CloseTutorial);
    EXPECT_TRUE(local->IsShowTodayTutorial());
    EXPECT_EQ(OpenCount("TutorialUI"), 0);

    ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDaysChanged, {});
    EXPECT_FALSE(local->IsShowTodayTutorial());
}

}  // namespace
