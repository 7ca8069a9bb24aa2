// The bonus reward popup: what it shows and grants with and without a video,
// the counters of a free claim, a failed video, the seasonal piece, and the
// record's callback on every close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/ui/rewards/CongratulationRewardUI.h"
#include "game/ui/rewards/CongratulationRewardUICtrl.h"

namespace {

using namespace ProjectApp;
using popuptest::Credit;

// Replaces the popup's service hooks with recorders, so a test can read which video rewards were
// reported, which declines were counted and what the record's callback received. The hooks write
// to this object and are therefore tied to its lifetime.
class CongratulationRewardTest : public popuptest::PopupCtrlTest<CongratulationRewardUICtrl> {
protected:
    CongratulationRewardTest() {
        RewardPopupServices::LogRewardedVideo = [this](VideoRewardType kind, bool) { videoEvents.push_back(kind); };
        RewardPopupServices::OnNoThanks = [this](int32_t source) { noThanks.push_back(source); };
        // Reads the field at the time of the call, so a test can set freeRewardLeft after the
        // fixture is built, as long as it does so before opening the popup.
        RewardPopupServices::HasFreeReward = [this] { return freeRewardLeft; };
    }
    // The popup's callback writes to this fixture, so the popup closes first.
    ~CongratulationRewardTest() override { CloseScreens(); }

    // Builds a complete record with a callback that notes its argument, then opens the popup by
    // message. The reward is the base amount; the popup applies the multiplier itself.
    void Open(GameRewardType type, float reward, bool hasVideo) {
        PassItemData record;
        record.type = static_cast<int32_t>(type);
        record.reward = reward;
        record.hasVideo = hasVideo;
        record.cb = ZendricCore::Action<bool>([this](bool result) { callbacks.push_back(result); });
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCongratulationReward, record);
        ASSERT_NE(ctrl.screen(), nullptr);
    }
    KV513_PassLevelReward::com_passlLevelReward& view() { return *ctrl.screen()->binding(); }

    std::vector<VideoRewardType> videoEvents;
    std::vector<int32_t> noThanks;
    std::vector<bool> callbacks;
    bool freeRewardLeft = false;
};

TEST_F(CongratulationRewardTest, GoldWithAVideoShowsTheBaseAndGrantsFourTimesItAfterTheVideo) {
    // Pins the factor behind the literals below: a base of 1000 is shown as it is, while the
    // button and the credit read 1000 x 4 = 4000.
    ASSERT_FLOAT_EQ(AppCommonVOStatic::haveADReward, 4.0f);
    Open(GameRewardType::rewardGold, 1000, true);
    EXPECT_EQ(view().txt_amount->text(), "1000");
    EXPECT_EQ(view().btn_main->title(), "4000");
    EXPECT_EQ(view().btn_main->ctrl_video->selectedIndex(), CongratulationRewardUI::VideoButtonPage);
    EXPECT_EQ(view().ldr_reward->url(), "ui://A000_common/icon_box");
    ctrl.screen()->Claim();
    // Claiming only asks for the video. The flight starts once the video is answered with success,
    // and the credit is booked when the flight lands.
    EXPECT_TRUE(flights.empty());
    AnswerVideo(true);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->kind, RewardFlyKind::Credits);
    LandFlights();
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardGold, 4000}}));
    EXPECT_EQ(videoEvents, (std::vector<VideoRewardType>{VideoRewardType::rewardGoldDouble}));
    EXPECT_EQ(EventCount("PayPal_impression"), 0);
    EXPECT_EQ(EventCount("PayPal_click"), 0);
    EXPECT_EQ(EventCount("reward_freeThree"), 1);
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(callbacks, std::vector<bool>{true});
}

TEST_F(CongratulationRewardTest, WithoutAVideoItShowsAndGrantsTwiceTheRewardAtOnce) {
    ASSERT_EQ(AppCommonVOStatic::noADReward, 2);
    struct Row {
        GameRewardType type;
        float reward;
        const char* shown;
        RewardFlyKind kind;
        float granted;
    };
    // With the factor 2, main cash of 1.25 is shown as "2.50" with two decimals, while gold of 300
    // and a card of 5 show as whole numbers, "600" and "10". Each type also has its own kind of
    // flight.
    const Row rows[] = {
        {GameRewardType::rewardMain, 1.25f, "2.50", RewardFlyKind::GpCard, 2.5f},
        {GameRewardType::rewardGold, 300, "600", RewardFlyKind::Credits, 600},
        {GameRewardType::rewardAmazon, 5, "10", RewardFlyKind::CardVice, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // The rows share one fixture, so the recorders and counters are reset for each. The
        // callbacks are left to add up, which is why three results are expected after the loop.
        flights.clear();
        landed = 0;
        credits.clear();
        events.clear();
        vibrations = 0;
        localData->SetNoThanksTwo(2);
        localData->SetFreeRewardCount(3);
        localData->SetFreeRewardOneCount(0);
        Open(row.type, row.reward, false);
        EXPECT_EQ(view().txt_amount->text(), row.shown);
        EXPECT_EQ(view().btn_main->title(), "Collect");
        EXPECT_EQ(view().btn_main->ctrl_video->selectedIndex(), CongratulationRewardUI::PlainButtonPage);
        ctrl.screen()->Claim();
        EXPECT_TRUE(videos.empty());
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0]->kind, row.kind);
        LandFlights();
        EXPECT_EQ(credits, (std::vector<Credit>{{row.type, row.granted}}));
        // A free claim sets the decline counter from 2 back to 0 and raises the free claims from 3
        // to 4, while the third counter, already at 0, stays there and does not go negative.
        EXPECT_EQ(localData->NoThanksTwo(), 0);
        EXPECT_EQ(localData->FreeRewardCount(), 4);
        EXPECT_EQ(localData->FreeRewardOneCount(), 0);
        EXPECT_EQ(ctrl.screen(), nullptr);
        // A free claim is granted as a watched one, only without the video's event.
        EXPECT_EQ(vibrations, 1);
        EXPECT_EQ(EventCount("PayPal_reward_success"), row.type == GameRewardType::rewardMain ? 1 : 0);
    }
    EXPECT_TRUE(videoEvents.empty());
    EXPECT_EQ(callbacks, (std::vector<bool>{true, true, true}));
}

TEST_F(CongratulationRewardTest, AFailedVideoKeepsThePopupAndASecondClaimDuringTheVideoAsksForNoOther) {
    Open(GameRewardType::rewardMain, 2, true);
    ctrl.screen()->Claim();
    // This second claim comes while the first video is still unanswered and is ignored, so only
    // one video is requested.
    ctrl.screen()->Claim();
    EXPECT_EQ(videos.size(), 1u);
    AnswerVideo(false);
    EXPECT_TRUE(flights.empty());
    ASSERT_NE(ctrl.screen(), nullptr);
    // The failed video has freed the popup for another claim. This one succeeds and pays 2 x 4 =
    // 8.
    ctrl.screen()->Claim();
    AnswerVideo(true);
    ASSERT_EQ(flights.size(), 1u);
    LandFlights();
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardMain, 8}}));
    EXPECT_EQ(videoEvents, (std::vector<VideoRewardType>{VideoRewardType::rewardMainDouble}));
    EXPECT_EQ(EventCount("PayPal_impression"), 1);
    // Two clicks for three claims: the one made during the running video is not counted. The video
    // reward and the success event come once, from the video that was watched to the end.
    EXPECT_EQ(EventCount("PayPal_click"), 2);
    EXPECT_EQ(EventCount("PayPal_reward_success"), 1);
}

// A record of a type outside main cash, gold, gift cards and the piece is
// not paid as gold: the claim closes the popup with no flight and no event.
TEST_F(CongratulationRewardTest, AClaimOfATypeOutsideTheTableClosesWithoutAFlightOrEvent) {
    const GameRewardType unknown = static_cast<GameRewardType>(7);
    for (const bool hasVideo : {true, false}) {
        SCOPED_TRACE(hasVideo ? "with a video" : "without a video");
        callbacks.clear();
        Open(unknown, 100, hasVideo);
        ctrl.screen()->Claim();
        if (hasVideo) AnswerVideo(true);
        EXPECT_TRUE(flights.empty());
        EXPECT_TRUE(credits.empty());
        EXPECT_TRUE(videoEvents.empty());
        EXPECT_EQ(EventCount("PayPal_reward_success"), 0);
        EXPECT_EQ(ctrl.screen(), nullptr);
        // The callback still runs with true although nothing was granted, so its argument does not
        // tell the caller that a reward was paid.
        EXPECT_EQ(callbacks, std::vector<bool>{true});
    }
}

// Declining also reports true to the callback; what sets it apart from a claim is the no-thanks
// entry and the absence of a flight.
TEST_F(CongratulationRewardTest, DeclineClosesWithTrueAndCountsANoThanks) {
    Open(GameRewardType::rewardGold, 100, true);
    ctrl.screen()->Decline();
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(noThanks, std::vector<int32_t>{0});
    EXPECT_EQ(callbacks, std::vector<bool>{true});
}

TEST_F(CongratulationRewardTest, AFreeSeasonalPieceHidesTheSecondButtonAndFliesThePieceOnClaim) {
    freeRewardLeft = true;
    // The three numbers are the piece's type, the pieces needed and the pieces held. Type 12
    // selects the picture debris_12, and 2 of 5 gives the text "2/5" on a bar scaled by 100: value
    // 200 of 500.
    RewardPopupServices::PickChristmasTask = [] { return ChristmasTaskDate{12, 5, 2}; };
    std::vector<int32_t> piecesFlown;
    RewardPopupServices::FlyPieceToTopBar = [&piecesFlown](const ChristmasTaskDate& task, engine::Vec2) {
        piecesFlown.push_back(task.typeByVo);
    };
    localData->SetFreeRewardOneCount(2);
    Open(GameRewardType::iphone, 0, false);
    EXPECT_EQ(view().ctrl_rewardKind->selectedIndex(), CongratulationRewardUI::PiecePage);
    EXPECT_EQ(view().ldr_reward->url(), "ui://A000_common/debris_12");
    EXPECT_EQ(view().pb_progress->txt_progress->text(), "2/5");
    EXPECT_EQ(view().pb_progress->max(), 500);
    EXPECT_EQ(view().pb_progress->value(), 200);
    // The second button is shown on opening and hidden only at the later check, because a free
    // reward is left.
    EXPECT_TRUE(view().btn_second->visible());
    Advance(0.7f);  // past "secondBtn_check"
    EXPECT_FALSE(view().btn_second->visible());
    ctrl.screen()->Claim();
    EXPECT_EQ(piecesFlown, std::vector<int32_t>{12});
    // The piece travels through its own hook to the top bar and not through the flights that carry
    // amounts, so nothing is credited here.
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(videoEvents.empty());
    // Claiming the free piece uses up one of the two set above.
    EXPECT_EQ(localData->FreeRewardOneCount(), 1);
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(CongratulationRewardTest, ASeasonalPieceWithAVideoReportsOneVideoPerWatchedVideo) {
    RewardPopupServices::PickChristmasTask = [] { return ChristmasTaskDate{10, 3, 1}; };
    Open(GameRewardType::iphone, 0, true);
    ctrl.screen()->Claim();
    AnswerVideo(true);
    EXPECT_EQ(videoEvents, std::vector<VideoRewardType>{VideoRewardType::iphone});
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(CongratulationRewardTest, TheCardProgressShowsTheBalanceAgainstTheCurrentCardOrHides) {
    // The balance and the card's value come both as numbers, for the bar, and as ready text, for
    // the labels: "12.00" and "50.00" are joined to "12.00/50.00", and "$" is put before the
    // card's value.
    RewardPopupServices::CurrentMainCardProgress = [] {
        return RewardPopupServices::MainCardProgress{12, 50, "12.00", "50.00", "$"};
    };
    Open(GameRewardType::rewardGold, 10, true);
    EXPECT_TRUE(view().pb_progress->visible());
    EXPECT_EQ(view().pb_progress->txt_progress->text(), "12.00/50.00");
    EXPECT_EQ(view().pb_progress->txt_cardReward->text(), "$50.00");
    EXPECT_EQ(view().pb_progress->value(), 12);
    ctrl.screen()->Decline();
    // Without the hook there is no current card to measure against, so the reopened popup hides
    // the bar and does not show the earlier values.
    RewardPopupServices::CurrentMainCardProgress = nullptr;
    Open(GameRewardType::rewardGold, 10, true);
    EXPECT_FALSE(view().pb_progress->visible());
}

}  // namespace

namespace {

using CongratulationRewardOpenTest = popuptest::PopupCtrlTest<ProjectApp::CongratulationRewardUICtrl>;

// The message carries a string where the popup expects its record. The fixture without the
// recording hooks is enough, as the popup closes during the dispatch and leaves neither an open
// screen nor a flight.
TEST_F(CongratulationRewardOpenTest, WithoutARecordThePopupClosesAtOnceAndGrantsNothing) {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::OpenCongratulationReward,
                                                       std::string("not a reward"));
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("CongratulationRewardUI"), 0);
    EXPECT_TRUE(flights.empty());
}

}  // namespace
