/*
 * Starts the game flow in its different states and checks which screens it asks for and how it
 * leaves the saved "finished" mark. No real windows are opened: the fixture listens on the
 * dispatchers, counts the messages, and keeps the callbacks they carry so that a test can play the
 * player's click or the tutorial's close. A video is answered by the test through the fixture's
 * channel. StartWith sets the switch and the mark before the flow starts, because the flow chooses
 * its path from them. The last tests cover the word tables, one-message helpers, getters and the
 * coin text builder.
 */
#include "game/board/GameFlowHelper.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GiftsSwitch.h"
#include "VideoChannel.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/ConsumeCoinBuilder.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/windows/CommonMaskUI.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::CommonWindowData;
using ProjectApp::GameFlowHelper;
using ProjectApp::GameWorldMsg;
using ProjectApp::UICtrlMsg;
using ZendricCore::Payload;

class GameFlowHelperTest : public qxtest::FrameworkTest {
protected:
    GameFlowHelperTest() {
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        boardtest::StartVideoChannel(&videosShown);
        ProjectApp::RewardPopupServices::Reset();
        // Replaces the logging service so that a test sees if a rewarded video was reported, and
        // whether it counted as a first one. The hook captures this fixture, so the destructor
        // resets the services.
        ProjectApp::RewardPopupServices::LogRewardedVideo = [this](ProjectApp::VideoRewardType, bool first) {
            rewardedVideos.push_back(first);
        };
        auto& ui = ZendricCore::UICtrlDispatcher::Instance();
        ui.AddListener(UICtrlMsg::OpenCommonWindow, [this](const Payload& payload) {
            // The whole data is copied, because the payload need not outlive the dispatch while
            // the buttons' callbacks are used later.
            if (const auto* data = std::any_cast<CommonWindowData>(&payload)) windows.push_back(*data);
        });
        ui.AddListener(UICtrlMsg::CloseCommonWindow, [this](const Payload&) { ++windowCloses; });
        ui.AddListener(UICtrlMsg::OpenTutorial, [this](const Payload& payload) {
            // Kept instead of called, so that a test can look at the state while the tutorial is
            // still open.
            if (const auto* done = std::any_cast<std::function<void()>>(&payload)) tutorialDone = *done;
            ++tutorials;
        });
        ui.AddListener(UICtrlMsg::OpenEncourage, [this](const Payload& payload) {
            // The banner takes no data, so a payload here would mean that a wrong message was
            // sent.
            EXPECT_FALSE(payload.has_value());
            ++banners;
        });
        ZendricCore::GameDispatcher::Instance().AddListener(GameWorldMsg::NewGame,
                                                            [this](const Payload&) { ++restarts; });
    }
    ~GameFlowHelperTest() override {
        ProjectApp::RewardPopupServices::Reset();
        boardtest::StopVideoChannel();
        localData->Dispose();
    }

    // Can be called more than once in a test; the counters and the recorded windows are not
    // cleared in between.
    void StartWith(bool gifts, bool finished) {
        info = boardtest::SetGiftsSwitch(gifts);
        localData->SetHasFinishLastGame(finished);
        GameFlowHelper::Instance().StartGameFlow();
    }
    // At least one window must have been recorded. The reference points into the vector, so it is
    // valid until another window is added.
    const CommonWindowData& Prompt() {
        EXPECT_EQ(windows.size(), 1u);
        return windows.back();
    }
    void ClickYes() { Prompt().firstButton->cb(window); }
    void ClickNo() { Prompt().secondButton->cb(window); }
    // A frame follows the answer, so work put off until the next frame is also done before the
    // test checks.
    void AnswerVideo(bool granted) {
        boardtest::AnswerVideo(granted);
        Frame();
    }

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::shared_ptr<ProjectApp::InfoModel> info;
    ProjectApp::CommonWindowUICtrl window;
    std::vector<CommonWindowData> windows;
    std::function<void()> tutorialDone;
    std::vector<bool> rewardedVideos;
    // The video channel holds a pointer to this counter, so the channel must be stopped before the
    // fixture's members go away.
    int videosShown = 0;
    int windowCloses = 0;
    int tutorials = 0;
    int banners = 0;
    int restarts = 0;
};

TEST_F(GameFlowHelperTest, AFirstStartShowsTheTutorialAndOnlyItsCloseMarksTheGameUnfinished) {
    StartWith(true, true);
    EXPECT_EQ(tutorials, 1);
    // The day's tutorial is marked as shown when it opens, while the game stays marked finished
    // until the close callback runs. Quitting in between therefore leaves no game to continue.
    EXPECT_TRUE(localData->IsShowTodayTutorial());
    EXPECT_TRUE(localData->HasFinishLastGame());
    EXPECT_EQ(banners, 0);
    ASSERT_TRUE(tutorialDone);
    tutorialDone();
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_TRUE(windows.empty());
}

TEST_F(GameFlowHelperTest, WithTheTutorialSeenOrRefusedTheBannerPlaysAtOnce) {
    struct Case {
        bool seenToday;
        bool never;
    };
    // Each flag is tried alone, so either one must be enough to skip the tutorial.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.seenToday ? "seen today" : "never shown");
        localData->SetIsShowTodayTutorial(c.seenToday);
        localData->SetNeverShowTutorial(c.never);
        // The banner count is cleared for each case, but the tutorial count is not: it must stay
        // at zero over both.
        banners = 0;
        StartWith(true, true);
        EXPECT_EQ(banners, 1);
        EXPECT_EQ(tutorials, 0);
        EXPECT_FALSE(localData->HasFinishLastGame());
    }
}

TEST_F(GameFlowHelperTest, ASavedGameIsOfferedWithoutACloseButtonAndYesContinuesIt) {
    StartWith(true, false);
    const CommonWindowData& prompt = Prompt();
    EXPECT_FALSE(prompt.showClose);
    EXPECT_EQ(prompt.title, "TIPS");
    EXPECT_EQ(prompt.content, "Do you want to continue?");
    // Both buttons are optional, so they are checked before they are read.
    ASSERT_TRUE(prompt.firstButton && prompt.secondButton);
    EXPECT_EQ(prompt.firstButton->title, "YES");
    EXPECT_EQ(prompt.secondButton->title, "NO");
    EXPECT_EQ(prompt.secondButton->icon, "ui://A000_common/icon_ad");
    EXPECT_EQ(ProjectApp::CommonWindowUI::layer, ZendricCore::UILayer::Top);

    localData->SetHasFinishLastGame(true);  // so that the entry step's end shows
    ClickYes();
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(videosShown, 0);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(banners + tutorials, 0);
}

TEST_F(GameFlowHelperTest, NoRestartsOnlyAfterAGrantedVideo) {
    StartWith(true, false);
    ClickNo();
    EXPECT_EQ(videosShown, 1);
    // A refused video leaves everything as it was: no restart, no close, nothing logged. The
    // prompt stays open, which is why No can be clicked again below.
    AnswerVideo(false);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(windowCloses, 0);
    EXPECT_TRUE(rewardedVideos.empty());

    ClickNo();
    // The mark was already false from the start; setting it to true makes the change by the
    // restart visible.
    localData->SetHasFinishLastGame(true);
    AnswerVideo(true);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(windowCloses, 1);
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_EQ(rewardedVideos, std::vector<bool>{true});  // a first video
}

TEST_F(GameFlowHelperTest, WithTheGiftsSwitchOffOnlyASavedGameGetsThePromptAndYesOnlyCloses) {
    // With the switch off a finished game goes straight in, without prompt, tutorial or banner.
    StartWith(false, true);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(banners + tutorials, 0);

    StartWith(false, false);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FALSE(windows.back().showClose);
    ClickYes();  // the window's own close
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(banners + tutorials, 0);

    // This uses the same prompt again, and shows that No still costs a video when the switch is
    // off.
    ClickNo();
    AnswerVideo(true);
    EXPECT_EQ(restarts, 1);
}

TEST_F(GameFlowHelperTest, AnalyticsWordsFollowTheirTables) {
    struct Word {
        int type;
        const char* order;
        const char* payment;
    };
    // The order word differs from the main one just for types 1 and 2. Types 10, 11 and -1 get the
    // same two words as type 0, so a type without words of its own still gives usable text.
    for (const Word w :
         {Word{0, "MainReward", "paypal"}, Word{1, "Amazon", "Cash"}, Word{2, "Gold", "Alipay"},
          Word{3, "MainReward", "Inter"}, Word{4, "MainReward", "coinbase"},
          Word{5, "MainReward", "facebook"}, Word{6, "MainReward", "linepay"},
          Word{7, "MainReward", "nubank"}, Word{8, "MainReward", "sber"}, Word{9, "MainReward", "Tez"},
          Word{10, "MainReward", "paypal"}, Word{11, "MainReward", "paypal"},
          Word{-1, "MainReward", "paypal"}}) {
        EXPECT_EQ(GameFlowHelper::GetOrderTypeName(w.type), w.order) << w.type;
        EXPECT_EQ(GameFlowHelper::GetPaymentName(w.type), w.payment) << w.type;
    }
}

TEST_F(GameFlowHelperTest, MaskTipAndToastAreOneMessageEach) {
    std::vector<uint32_t> sent;
    std::vector<std::string> texts;
    auto& ui = ZendricCore::UICtrlDispatcher::Instance();
    for (uint32_t id : {UICtrlMsg::OpenCommonMask, UICtrlMsg::CloseCommonMask, UICtrlMsg::ShowTip}) {
        // The id is captured by value, because the loop variable is gone by the time the listener
        // runs.
        ui.AddListener(id, [&sent, &texts, id](const Payload& payload) {
            sent.push_back(id);
            if (const auto* text = std::any_cast<std::string>(&payload)) texts.push_back(*text);
        });
    }
    ZendricCore::AppDispatcher::Instance().AddListener(
        ZendricCore::AppMsg::ShowToast, [&texts](const Payload& p) {
            // The prefix tells a toast from a tip, since both end up in one list. The toast
            // travels by the app dispatcher, so it adds no id to the sent list.
            if (const auto* text = std::any_cast<std::string>(&p)) texts.push_back("toast:" + *text);
        });
    GameFlowHelper::ShowMask(ZendricCore::UILayer::Tips);
    // The layer is static on the mask's class, so it can be read without an open mask.
    EXPECT_EQ(ProjectApp::CommonMaskUI::layer, ZendricCore::UILayer::Tips);
    GameFlowHelper::HideMask();
    GameFlowHelper::ShowTip("No Times Left...");
    GameFlowHelper::ShowToast("saved");
    EXPECT_EQ(sent, (std::vector<uint32_t>{UICtrlMsg::OpenCommonMask, UICtrlMsg::CloseCommonMask,
                                           UICtrlMsg::ShowTip}));
    EXPECT_EQ(texts, (std::vector<std::string>{"No Times Left...", "toast:saved"}));
}

TEST_F(GameFlowHelperTest, GettersAreNeutralBeforeInitAndReadTheModelsAfter) {
    GameFlowHelper& flow = GameFlowHelper::Instance();
    EXPECT_EQ(flow.GetInfoData(), nullptr);
    EXPECT_EQ(flow.GetLoginData(), nullptr);
    EXPECT_EQ(flow.GetIpCountry(), "");
    EXPECT_FALSE(flow.IsGiftsSwitchOn());
    // The model has to exist before Init, since the getters are expected to find it right after
    // that call.
    info = boardtest::SetGiftsSwitch(true);
    flow.Init();
    EXPECT_TRUE(flow.IsGiftsSwitchOn());
    EXPECT_NE(flow.GetInfoData(), nullptr);
    // No login model registered: still the neutral text.
    EXPECT_EQ(flow.GetIpCountry(), "");
    GameFlowHelper::RequestInfoFields(nullptr);  // sends nothing, and does not fail
}

TEST(ConsumeCoinBuilderTest, FillsTheDataItIsGiven) {
    const engine::GuiColor green{0, 1, 0, 1};
    ProjectApp::ConsumeCoinBuilder builder =
        GameFlowHelper::CreateConsumeCoin({12, 34}, "-50", ProjectApp::ConsumeCoinDirection::Up);
    builder.SetTextColor(green).SetSize(40).SetDuration(2.5f);
    const ProjectApp::ConsumeCoinData& data = builder.data();
    EXPECT_EQ(data.text, "-50");
    // The position is given as a 2D point and stored with z = 0.
    EXPECT_EQ(data.position, (engine::Vec3{12, 34, 0}));
    EXPECT_EQ(data.direction, ProjectApp::ConsumeCoinDirection::Up);
    EXPECT_EQ(data.fontSize, 40);
    EXPECT_FLOAT_EQ(data.duration, 2.5f);
    EXPECT_EQ(data.color, green);

    // The data is copied, not bound to a reference, because the builder is a temporary that ends
    // with this statement.
    const ProjectApp::ConsumeCoinData plain =
        GameFlowHelper::CreateConsumeCoin({0, 0}, "-5", ProjectApp::ConsumeCoinDirection::Down).data();
    EXPECT_EQ(plain.direction, ProjectApp::ConsumeCoinDirection::Down);
    EXPECT_EQ(plain.fontSize, 32) << "an unset size keeps the default";
}

}  // namespace
