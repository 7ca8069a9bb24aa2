// The interstitial countdown: it counts 3, 2, 1, 0 over 2 seconds, then runs
// the channel manager's step once and closes; without a countdown record it
// shows the failure toast instead; a record handed over while it counts
// restarts the count and every step handed over runs once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayScreenTest.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/screens/InterstitialUICtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "platform/InterstitialCallback.h"

namespace {

using namespace ProjectApp;
using ZendricPlugin::InterstitialCallback;

class InterstitialTest : public overlaytest::OverlayScreenTest {
protected:
    InterstitialTest() { ctrl.Init(); }
    ~InterstitialTest() override {
        // The screens close before the controller that owns them is disposed.
        CloseScreens();
        ctrl.Dispose();
    }

    static void Open(const ZendricCore::Payload& payload) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenInterstitial, payload);
    }
    // The step holds a bare pointer to the caller's counter, so the counter must live until the
    // step has run or the countdown is closed.
    InterstitialCallback Record(int* runs) const {
        return InterstitialCallback{ZendricCore::Action<>([runs] { ++*runs; })};
    }
    // Gives an empty string when there is no screen, binding or text field, so it can be called
    // after the countdown has closed.
    std::string Text() const {
        InterstitialUI* screen = ctrl.view();
        auto* v = screen ? screen->binding() : nullptr;
        return v && v->txt_seconds ? v->txt_seconds->text() : std::string{};
    }

    InterstitialUICtrl ctrl;
};

TEST_F(InterstitialTest, CountsDownFromThreeAndRunsTheStepOnce) {
    int runs = 0;
    Open(ZendricCore::Payload{Record(&runs)});
    ASSERT_TRUE(IsOpen(InterstitialUI::ScreenName));
    EXPECT_EQ(Text(), "3");
    EXPECT_EQ(mgr().sceneInputBlockCount(), 1) << "the board takes no input meanwhile";
    std::vector<std::string> seen{Text()};
    // 39 frames of 0.05 s make 1.95 s, just short of the 2 seconds. Only changes of the text are
    // kept, so each number appears once however many frames it stays.
    for (int frame = 0; frame < 39; ++frame) {
        Frame(0.05f);
        if (Text() != seen.back()) seen.push_back(Text());
    }
    EXPECT_EQ(runs, 0) << "the step waits for the full 2 seconds";
    EXPECT_TRUE(IsOpen(InterstitialUI::ScreenName));
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    // This brings the total to 2.15 s, past the end of the count.
    Advance(0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IsOpen(InterstitialUI::ScreenName));
    EXPECT_EQ(ctrl.view(), nullptr);
    EXPECT_TRUE(toasts.empty());
    // More time after the close shows that the step isn't run again.
    Advance(3.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(InterstitialTest, WithoutARecordItEndsWithTheFailureToast) {
    Open(ZendricCore::Payload{});
    EXPECT_EQ(Text(), "3");
    Advance(2.2f);
    EXPECT_EQ(toasts, std::vector<std::string>{"Interstitial fail to load"});
    EXPECT_FALSE(IsOpen(InterstitialUI::ScreenName));
}

TEST_F(InterstitialTest, ARecordHandedOverWhileCountingRestartsTheCount) {
    int first = 0;
    int second = 0;
    Open(ZendricCore::Payload{Record(&first)});
    // The first count has 0.5 s left when the second record arrives. After the next 1.5 s, 3 s
    // have passed since the first opening but only 1.5 s since the restart, so neither step may
    // have run.
    Advance(1.5f);
    Open(ZendricCore::Payload{Record(&second)});
    EXPECT_EQ(Text(), "3");
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);
    Advance(1.5f);
    EXPECT_EQ(first + second, 0);
    // Now 2.2 s have passed since the restart. Both counters reach 1, because the second record
    // joins the first and doesn't replace it.
    Advance(0.7f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(IsOpen(InterstitialUI::ScreenName));
}

TEST_F(InterstitialTest, ClosedEarlyItRunsNoStep) {
    int runs = 0;
    Open(ZendricCore::Payload{Record(&runs)});
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseInterstitial, ZendricCore::Payload{});
    // 3 s is well past the full count, so a step that survived the close would have run by now.
    Advance(3.0f);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(IsOpen(InterstitialUI::ScreenName));
}

}  // namespace
