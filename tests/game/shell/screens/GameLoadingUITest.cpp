// The game-loading overlay on the virtual clock: the content shows after
// 0.5 s, a positive delay ends it 5 s later with its action, a delay of 0
// keeps it until closed, and the first open data stays in force.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/LaunchFlow.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/tasks/DelayActionQueue.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "game/shell/screens/GameLoadingUICtrl.h"
#include "ScreenFixture.h"

namespace {

using namespace ZendricCore;
using ProjectApp::GameLoadingUI;
using ProjectApp::GameLoadingUICtrl;
using ProjectApp::UICtrlMsg;

// Drives the overlay through its messages and judges it by what the controller and UIMgr report.
// ctrl.screen() is null while the overlay is closed, so ContentVisible() and Animating() answer
// false then instead of reaching into a binding. Advance() works in whole frames of 1/32 s, so the
// cases stop a little before and a little after 0.5 s and 5.5 s rather than exactly on them.
class GameLoadingUITest : public qxtest::ScreenFixture {
protected:
    static void Ui(uint32_t id, Payload payload = {}) { UICtrlDispatcher::Instance().Dispatch(id, payload); }
    static bool Showing() { return UIMgr::Instance()->IsExistUI("GameLoadingUI"); }
    // Whether the open overlay shows its content.
    bool ContentVisible() const {
        GameLoadingUI* screen = ctrl.screen();
        return screen && screen->binding()->img_loading->visible();
    }
    bool Animating() const {
        GameLoadingUI* screen = ctrl.screen();
        return screen && screen->binding()->trans_show->playing();
    }
    // Due times still held by the simple timer. Zero after a close means the overlay's delayed
    // calls were cancelled, not just left to come due without effect.
    static size_t PendingCalls() { return TimerUtil::GetSimpleTimer()->dueTimes().size(); }

    GameLoadingUICtrl& ctrl = Start<GameLoadingUICtrl>();
    std::vector<std::string> events;
};

TEST_F(GameLoadingUITest, WithoutDataTheContentShowsAtHalfASecondAndTheOverlayClosesAtFiveAndAHalf) {
    Ui(UICtrlMsg::OpenGameLoading);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(ctrl.screen()->uiInfo.layer, UILayer::System);
    EXPECT_TRUE(ctrl.screen()->uiInfo.isMask);
    EXPECT_FALSE(ContentVisible());
    // Rounds to 14 frames, 0.4375 s; the 3 frames of the next step bring the clock to 0.53125 s,
    // just past the half second.
    Advance(0.45f);
    EXPECT_FALSE(ContentVisible());
    Advance(0.1f);
    EXPECT_TRUE(ContentVisible());
    EXPECT_TRUE(Animating());
    Advance(4.8f);  // 5.35 s
    EXPECT_TRUE(Showing());
    Advance(0.2f);  // 5.55 s
    EXPECT_FALSE(Showing());
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(GameLoadingUITest, APositiveDelayRunsTheActionAtFiveAndAHalfSecondsThenCloses) {
    // The launch flow's form (AppMsg 18 with a shared DelayedAction) and the
    // value form on the UICtrlMsg ids.
    const std::vector<std::function<void(Action<>)>> opens = {
        [](Action<> action) { LaunchFlow::OpenGameLoading(1.0f, std::move(action)); },
        [](Action<> action) { Ui(UICtrlMsg::OpenGameLoading, DelayedAction(1.0f, std::move(action))); },
        [](Action<> action) { Ui(UICtrlMsg::ShowGameLoading, DelayedAction(1.0f, std::move(action))); },
    };
    // The three forms must behave alike, and each round reopens the overlay that the last one
    // closed. The 1.0f is not the waiting time: the action still comes 5 s after the content.
    for (size_t i = 0; i < opens.size(); ++i) {
        SCOPED_TRACE(i);
        events.clear();
        // Showing() is read inside the action, so the recorded text tells whether the action ran
        // before or after the close.
        opens[i]([this] { events.push_back(Showing() ? "action while showing" : "action after closing"); });
        ASSERT_TRUE(Showing());
        Advance(0.55f);
        EXPECT_TRUE(ContentVisible());
        Advance(4.8f);  // 5.35 s
        EXPECT_TRUE(events.empty());
        Advance(0.2f);
        EXPECT_EQ(events, std::vector<std::string>{"action while showing"});
        EXPECT_FALSE(Showing());
        // Longer than a whole 5.5 s run, so a timer left behind by this round would add a second
        // event here.
        Advance(6.0f);
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(GameLoadingUITest, ADelayOfZeroStaysUntilClosedByEitherMessage) {
    for (uint32_t closeId : {0u, 1u}) {
        SCOPED_TRACE(closeId);
        LaunchFlow::OpenGameLoading(0.0f, Action<>([this] { events.push_back("action"); }));
        // Far past 5.5 s, where a positive delay would have ended the overlay.
        Advance(20.0f);
        EXPECT_TRUE(ContentVisible());
        if (closeId == 0) {
            Ui(UICtrlMsg::CloseGameLoading);
        } else {
            LaunchFlow::CloseGameLoading();
        }
        EXPECT_FALSE(Showing());
        // Closing by message drops the action; only the delay running out calls it.
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(GameLoadingUITest, ClosedBeforeHalfASecondItNeverShowsItsContentNorRunsItsAction) {
    LaunchFlow::OpenGameLoading(1.0f, Action<>([this] { events.push_back("action"); }));
    Advance(0.3f);
    EXPECT_FALSE(ContentVisible());
    Ui(UICtrlMsg::CloseGameLoading);
    EXPECT_EQ(PendingCalls(), 0u);
    Advance(10.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Showing());
}

TEST_F(GameLoadingUITest, ASecondOpenWhileShowingKeepsTheFirstData) {
    LaunchFlow::OpenGameLoading(0.0f, {});
    GameLoadingUI* first = ctrl.screen();
    // Had this data replaced the first, its positive delay would close the overlay and run the
    // action within the 10 s below.
    LaunchFlow::OpenGameLoading(1.0f, Action<>([this] { events.push_back("second action"); }));
    EXPECT_EQ(ctrl.screen(), first);
    EXPECT_EQ(OpenCount("GameLoadingUI"), 1);
    EXPECT_FLOAT_EQ(first->delayedAction().delay, 0.0f);
    Advance(10.0f);
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(events.empty());
}

TEST_F(GameLoadingUITest, OpenDataOfAnotherKindIsLoggedAndTreatedAsNothing) {
    Ui(UICtrlMsg::OpenGameLoading, std::string("not an action"));
    ASSERT_TRUE(Showing());
    EXPECT_EQ(log.Count(engine::LogType::Error, "[GameLoadingUI]"), 1);
    // A payload of the wrong type still opens the overlay, with the default delay, so it ends at
    // 5.5 s like an open without data.
    EXPECT_FLOAT_EQ(ctrl.screen()->delayedAction().delay, GameLoadingUI::DefaultDelay);
    Advance(5.55f);
    EXPECT_FALSE(Showing());
}

TEST_F(GameLoadingUITest, ItOpensAgainAfterTheScreenManagerClosedItOnItsOwn) {
    Ui(UICtrlMsg::OpenGameLoading);
    // This close does not come through the controller's own message. If the controller still
    // counted the old screen as open, the next request would be taken for a repeated one and show
    // nothing.
    UIMgr::Instance()->CloseAllUI();
    EXPECT_EQ(PendingCalls(), 0u);
    Ui(UICtrlMsg::OpenGameLoading);
    EXPECT_TRUE(Showing());
}

}  // namespace
