/*
 * Plays the revival offer from the message that opens it to the message that ends it, either a
 * restart or a revival of the game. The fixture dispatches OpenRevival, steps frames to move the
 * countdown and the delayed answer along, and records both game messages in one list in the order
 * they arrive. Taps and video answers go through the controller under test, while two counters
 * tell the videos shown from the videos rewarded. A second fixture leaves the screens unprepared,
 * so that the offer cannot open.
 */
#include "game/board/screens/RevivalUICtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/VideoChannel.h"
#include "engine/gui/GuiStage.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::GameWorldMsg;
using ProjectApp::RevivalUI;
using ProjectApp::RevivalUICtrl;
using ProjectApp::UICtrlMsg;
using ZendricCore::Payload;

class RevivalTest : public qxtest::FrameworkTest {
protected:
    RevivalTest() {
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        // The channel is given the counter's address, so the destructor stops it before the member
        // is gone.
        boardtest::StartVideoChannel(&videosShown);
        ProjectApp::RewardPopupServices::Reset();
        // The hook captures the fixture. The destructor resets the services so that no later call
        // reaches a dead object.
        ProjectApp::RewardPopupServices::LogRewardedVideo = [this](ProjectApp::VideoRewardType, bool) {
            ++rewardedVideos;
        };
        auto& game = ZendricCore::GameDispatcher::Instance();
        // Both messages go into one list, so comparing it with a single entry also shows that the
        // other message did not come.
        game.AddListener(GameWorldMsg::NewGame,
                         [this](const Payload&) { sent.push_back(GameWorldMsg::NewGame); });
        game.AddListener(GameWorldMsg::ReviveGame,
                         [this](const Payload&) { sent.push_back(GameWorldMsg::ReviveGame); });
        // The controller starts last, once the screens, the save data and the video channel are in
        // place.
        ctrl.Init();
    }
    ~RevivalTest() override {
        // Tweens go off before the screens close, since no more frames are stepped here to finish
        // a closing animation.
        mgr().SetTweenEnabled(false);
        mgr().CloseAllUI();
        ctrl.Dispose();
        ProjectApp::RewardPopupServices::Reset();
        boardtest::StopVideoChannel();
        localData->Dispose();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    static void OpenOffer() {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRevival, Payload{});
    }
    void Advance(float seconds) {
        // The added 0.5 rounds to the nearest frame count: 0.35 s gives 7 frames even if the float
        // division falls just short of 7.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }
    bool OfferShown() const { return mgr().IsExistUI(RevivalUI::ScreenName); }
    // A null button fails the test but returns only from Click; the test body goes on.
    static void Click(engine::GuiObject* button) {
        ASSERT_NE(button, nullptr);
        // The packages give the buttons no size, so the tap is on the button itself, as the toolkit delivers it.
        EXPECT_TRUE(engine::GuiStage::Instance().TapObject(button));
    }
    // The answer arrives on the next frame, and a step of 0.01 s brings it with hardly any change
    // to the countdown.
    void AnswerVideo(bool granted) {
        boardtest::AnswerVideo(granted);
        Frame(0.01f);
    }

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    RevivalUICtrl ctrl;
    std::vector<uint32_t> sent;
    int videosShown = 0;
    int rewardedVideos = 0;
};

TEST_F(RevivalTest, TheDailyLimitEndsTheGameWithoutAnOffer) {
    // The counts 98 and 99 below depend on this limit, so a changed limit stops the test here.
    ASSERT_EQ(ProjectApp::AppCommonVOStatic::RevivalDailyLimit, 99);
    localData->SetTodayRevivalCount(98);
    OpenOffer();
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(localData->TodayRevivalCount(), 99);
    EXPECT_TRUE(sent.empty());
    // The half second outlasts the 0.3 s pause before a restart, so a message caused by this close
    // would appear in sent as an extra entry.
    ctrl.CloseUI({});
    Advance(0.5f);

    OpenOffer();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(localData->TodayRevivalCount(), 99);
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::NewGame});  // at once, no wait
}

TEST_F(RevivalTest, AnOfferIsCountedOnceHoweverOftenItIsAskedFor) {
    OpenOffer();
    OpenOffer();
    EXPECT_EQ(localData->TodayRevivalCount(), 1);
    EXPECT_EQ(mgr().openUIs().size(), 1u);

    // The new login day comes while the offer still shows, and sets the day's count from 1 back to
    // 0.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LoginDaysChanged, Payload{});
    EXPECT_EQ(localData->TodayRevivalCount(), 0);
}

TEST_F(RevivalTest, TheCountdownShowsWholeSecondsWithTheBarInStepAndThenRestarts) {
    localData->SetExp(1234);
    OpenOffer();
    RevivalUI* view = ctrl.view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetExperienceText(), "1234");
    EXPECT_EQ(view->GetCountdownText(), "10");
    EXPECT_DOUBLE_EQ(view->GetProgress(), 100.0);

    // The list starts with the text from before the first frame, because any drop of the bar below
    // 100 already shows 9.
    std::vector<std::string> texts{view->GetCountdownText()};
    double lastProgress = view->GetProgress();
    // 199 frames of 0.05 s make 9.95 s, just short of the 10 s countdown, so the offer is still
    // open when the loop ends.
    for (int frame = 0; frame < 199 && ctrl.view(); ++frame) {
        Frame(0.05f);
        // A frame can close the offer, and view must not be used after that.
        if (!ctrl.view()) break;
        const double progress = view->GetProgress();
        const std::string text = view->GetCountdownText();
        // The bar may stand still but never rise. The 1e-6 in the next check absorbs rounding:
        // 29.9999999 counts as 3 and not as 2.
        EXPECT_LE(progress, lastProgress);
        // The text is the bar's tenth, rounded down: both come from the same seconds.
        EXPECT_EQ(text, std::to_string(static_cast<int>(progress / 10.0 + 1e-6))) << progress;
        if (text != texts.back()) texts.push_back(text);
        lastProgress = progress;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(sent.empty()) << "the restart waits 0.3 s after the countdown";
    // This passes 10 s, so the offer is gone while the 0.3 s pause still runs.
    Advance(0.1f);
    EXPECT_FALSE(OfferShown() && ctrl.view());
    EXPECT_EQ(ctrl.view(), nullptr);
    Advance(0.4f);
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::NewGame});
}

TEST_F(RevivalTest, GivingUpClosesAtOnceAndRestartsAfterAPause) {
    OpenOffer();
    ASSERT_NE(ctrl.view(), nullptr);
    Advance(1);
    Click(ctrl.view()->binding()->btn_giveUp.get());
    EXPECT_EQ(ctrl.view(), nullptr);
    EXPECT_FALSE(ctrl.countdownTween().active());
    // 0.25 s lies inside the 0.3 s pause, and the 0.1 s further down passes its end.
    Advance(0.25f);
    EXPECT_TRUE(sent.empty());
    Advance(0.1f);
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::NewGame});
    // With these 10 s the original countdown would have run out as well; a second restart would
    // show that the tap had not stopped it.
    Advance(10);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(RevivalTest, AGrantedVideoRevivesAndTheCountdownCanNoLongerEndTheGame) {
    OpenOffer();
    ASSERT_NE(ctrl.view(), nullptr);
    Click(ctrl.view()->binding()->btn_revive.get());
    EXPECT_EQ(videosShown, 1);
    AnswerVideo(false);
    ASSERT_NE(ctrl.view(), nullptr) << "a refused video leaves the offer counting";
    EXPECT_TRUE(ctrl.countdownTween().active());
    EXPECT_EQ(rewardedVideos, 0);

    Click(ctrl.view()->binding()->btn_revive.get());
    AnswerVideo(true);
    EXPECT_EQ(ctrl.view(), nullptr);
    EXPECT_EQ(rewardedVideos, 1);
    EXPECT_TRUE(sent.empty());
    Advance(0.35f);
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::ReviveGame});
    // 12 s cover a full countdown and its pause, so a countdown left running would add NewGame to
    // the list.
    Advance(12);
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::ReviveGame});
}

TEST_F(RevivalTest, AVideoAnsweredAfterTheCountdownEndedRevivesNothing) {
    OpenOffer();
    ASSERT_NE(ctrl.view(), nullptr);
    Click(ctrl.view()->binding()->btn_revive.get());
    // 10 s of countdown and 0.3 s of pause fit into 10.5 s, so the restart is already sent when
    // the video's answer comes.
    Advance(10.5f);  // the countdown ends while the video plays
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::NewGame});
    AnswerVideo(true);
    Advance(1);
    EXPECT_EQ(sent, std::vector<uint32_t>{GameWorldMsg::NewGame});
    EXPECT_EQ(rewardedVideos, 0);
}

}  // namespace

namespace {

// Binds no packages and does not start the UI manager, which is what keeps the offer from opening.
class RevivalWithoutScreensTest : public qxtest::FrameworkTest {};

TEST_F(RevivalWithoutScreensTest, AnOfferThatCannotOpenEndsTheGameUncounted) {
    auto localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
    localData->Init();
    int restarts = 0;
    ZendricCore::GameDispatcher::Instance().AddListener(GameWorldMsg::NewGame,
                                                        [&restarts](const Payload&) { ++restarts; });
    RevivalUICtrl ctrl;
    ctrl.Init();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRevival, Payload{});
    EXPECT_EQ(ctrl.view(), nullptr);
    // No frame has been stepped, so the restart comes within the dispatch itself and without the
    // usual pause.
    EXPECT_EQ(restarts, 1);
    // An offer the player never saw uses up none of the day's allowance.
    EXPECT_EQ(localData->TodayRevivalCount(), 0);
    ctrl.Dispose();
    localData->Dispose();
}

}  // namespace
