// The prop window through its controller's messages: the page of each prop,
// a second request while open, the video's failure and success, and the
// grant 0.3 s after a successful video.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "PropWindowFixture.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/PropWindowData.h"
#include "game/board/screens/PropWindowUI.h"
#include "game/defs/UICtrlMsg.h"

namespace {

using ProjectApp::PropType;
using ProjectApp::PropWindowData;
using ProjectApp::UICtrlMsg;
using ZendricCore::UICtrlDispatcher;

class PropWindowTest : public propwindowtest::PropWindowFixture {
protected:
    // The callback records the prop of its own request, so the contents of grants tell which
    // request was honoured. A null grants leaves useCb empty.
    void Post(PropType type, std::vector<PropType>* grants) {
        PropWindowData data{type, {}};
        if (grants) data.useCb = [grants, type] { grants->push_back(type); };
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPropWindow, std::any(data));
    }
    // Opens the window for the prop and lets its open tween end; the two
    // buttons get their own spots so that a click at a centre hits one.
    void Open(PropType type, std::vector<PropType>* grants) {
        Post(type, grants);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(ctrl.window(), nullptr);
        auto& v = *ctrl.window()->binding();
        // The spots are 500 units apart in height and both buttons are 80 high, so they can't
        // overlap.
        v.btn_getProp->SetSize(200, 80);
        v.btn_getProp->SetXY(260, 700);
        v.btn_close->SetSize(80, 80);
        v.btn_close->SetXY(600, 200);
        Advance(0.4f);
    }
    // Needs an open window: window() is null once the controller has let it go.
    ProjectApp::G101_propWindow::com_getPropWindow& view() { return *ctrl.window()->binding(); }
    // The page the window shows now.
    int Page() { return view().ctrl_propKind->selectedIndex(); }

    std::vector<PropType> grants;
};

TEST_F(PropWindowTest, TheWindowShowsThePageOfTheProp) {
    const struct {
        PropType prop;
        int page;
    } cases[] = {{PropType::Decrease, 0}, {PropType::Increase, 1}, {PropType::Hammer, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Open(c.prop, &grants);
        EXPECT_EQ(OpenCount("PropWindowUI"), 1);
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(ctrl.window()->GetPropIndex(), c.page);
        // The board takes no input while the window is up and takes it again after the close, so
        // each round of the loop checks the switch both ways.
        EXPECT_FALSE(BoardInputAllowed());
        EXPECT_TRUE(Click(view().btn_close.get()));
        // Tweens are on in this test, so the window needs this time to close before the manager
        // stops counting it.
        Advance(0.4f);
        EXPECT_EQ(OpenCount("PropWindowUI"), 0);
        EXPECT_EQ(ctrl.window(), nullptr);
        EXPECT_TRUE(BoardInputAllowed());
    }
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(videosShown, 0);
}

TEST_F(PropWindowTest, ASecondRequestWhileOpenTurnsThePageAndTheGrantFollowsIt) {
    Open(PropType::Decrease, &grants);
    ProjectApp::PropWindowUI* first = ctrl.window();
    // Post is used in place of Open so that the window is checked as the second request leaves it.
    Post(PropType::Hammer, &grants);
    EXPECT_EQ(ctrl.window(), first);
    EXPECT_EQ(OpenCount("PropWindowUI"), 1);
    EXPECT_EQ(Page(), 2);

    EXPECT_TRUE(Click(view().btn_getProp.get()));
    EXPECT_EQ(videosShown, 1);
    AnswerVideo(true);
    Advance(0.4f);
    // Only the hammer is granted: the later request replaces the earlier callback as well as the
    // page.
    EXPECT_EQ(grants, (std::vector<PropType>{PropType::Hammer}));
}

TEST_F(PropWindowTest, AFailedVideoKeepsTheWindowOpenAndGrantsNothing) {
    Open(PropType::Increase, &grants);
    EXPECT_TRUE(Click(view().btn_getProp.get()));
    ASSERT_EQ(videosShown, 1);
    AnswerVideo(false);
    // Longer than the 0.3 s grant delay, so a grant wrongly started by the failed video would show
    // up.
    Advance(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"video_ad_play=PROP_Open"}));
    EXPECT_TRUE(rewardedVideos.empty());
    EXPECT_EQ(OpenCount("PropWindowUI"), 1);
    EXPECT_TRUE(grants.empty());
}

TEST_F(PropWindowTest, ASuccessfulVideoClosesTheWindowAndGrantsOnce0Point3SecondsLater) {
    // The saved flag ends up as the second field of the rewarded video log, checked below as
    // false.
    localData->SetIsFirstVideo(false);
    Open(PropType::Increase, &grants);
    EXPECT_TRUE(Click(view().btn_getProp.get()));
    AnswerVideo(true);
    EXPECT_EQ(events, (std::vector<std::string>{"video_ad_play=PROP_Open", "video_ad_complete=PROP_Finish"}));
    ASSERT_EQ(rewardedVideos.size(), 1u);
    EXPECT_EQ(rewardedVideos[0].first, ProjectApp::VideoRewardType::prop);
    // The number is checked beside the name, so a change to the enumeration that shifts this value
    // fails here.
    EXPECT_EQ(static_cast<int>(rewardedVideos[0].first), 7);
    EXPECT_FALSE(rewardedVideos[0].second);
    // The controller lets go of the window at once, while the manager's count is checked only
    // after the close tween has had its time.
    EXPECT_EQ(ctrl.window(), nullptr);

    // With the 0.01 s frame inside AnswerVideo this makes 0.26 s, still before the grant. The next
    // 0.1 s brings it to 0.36 s, past the 0.3 s.
    Advance(0.25f);
    EXPECT_TRUE(grants.empty());
    Advance(0.1f);
    EXPECT_EQ(grants, (std::vector<PropType>{PropType::Increase}));
    Advance(0.4f);
    EXPECT_EQ(OpenCount("PropWindowUI"), 0);
    // Two more seconds show that the delayed grant doesn't repeat.
    Advance(2.0f);
    EXPECT_EQ(grants.size(), 1u);
}

TEST_F(PropWindowTest, ASuccessfulVideoWithoutAGrantOnlyClosesTheWindow) {
    // The null leaves the callback empty, so the successful video has nothing to call, and it must
    // end without an error in the log.
    Open(PropType::Hammer, nullptr);
    EXPECT_TRUE(Click(view().btn_getProp.get()));
    AnswerVideo(true);
    Advance(1.0f);
    EXPECT_EQ(OpenCount("PropWindowUI"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(PropWindowTest, TheCloseMessageClosesTheWindowAndTheNextRequestOpensANewOne) {
    Open(PropType::Decrease, &grants);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ClosePropWindow, std::any{});
    Advance(0.4f);
    EXPECT_EQ(OpenCount("PropWindowUI"), 0);
    // A close with no window is nothing.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ClosePropWindow, std::any{});

    Open(PropType::Hammer, &grants);
    EXPECT_EQ(OpenCount("PropWindowUI"), 1);
    EXPECT_EQ(Page(), 2);
}

TEST_F(PropWindowTest, ARequestWithoutPropDataOpensNothing) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPropWindow, std::any{});
    // A payload of the wrong type is treated like an empty one: the text "Hammer" isn't turned
    // into a prop.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPropWindow, std::any(std::string("Hammer")));
    Advance(0.4f);
    EXPECT_EQ(ctrl.window(), nullptr);
    EXPECT_EQ(OpenCount("PropWindowUI"), 0);
    EXPECT_FALSE(ctrl.currentData().has_value());
}

TEST_F(PropWindowTest, AVideoAnswerAfterTheControllerIsGoneGrantsNothing) {
    Open(PropType::Increase, &grants);
    EXPECT_TRUE(Click(view().btn_getProp.get()));
    // Without tweens the window closes at once, so nothing of it is left when the controller is
    // disposed with the video still unanswered.
    mgr().SetTweenEnabled(false);
    mgr().CloseAllUI();
    ctrl.Dispose();
    AnswerVideo(true);
    Advance(1.0f);
    EXPECT_TRUE(grants.empty());
    // Even the play event is absent although the video was shown, because it is recorded with the
    // answer and not at the click.
    EXPECT_TRUE(events.empty());
    // The fixture's destructor disposes the controller again, so it is initialised once more to
    // keep the two calls paired.
    ctrl.Init();
}

}  // namespace
