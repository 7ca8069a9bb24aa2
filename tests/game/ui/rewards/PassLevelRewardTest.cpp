// The four-card reward screen: the deal by the reward level's card kinds, the
// intro's timings, what the player reads on face-up and face-down cards, each
// opening paying the next reward of the hidden order the deal drew (not the
// reward the card showed), failed videos changing nothing, and the finale's
// fifth reward.

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/runtime/Random.h"
#include "game/ui/rewards/PassLevelRewardUI.h"
#include "game/ui/rewards/PassLevelRewardUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"

namespace {

using namespace ProjectApp;
using popuptest::Credit;

// The seed of the engine's shared random source at every deal here. With it
// the deal of the fixture's draws ($1.25, 300, GC7 and 450 in card order)
// hides the order $1.25, 450, GC7, 300.
constexpr uint32_t kOrderSeed = 20261231;

// Drives the card screen through its controller while the test supplies its inputs: card kinds,
// amounts, money texts, the random seed and the video answers. Opening the screen deals four cards
// from the queued amounts, and about three virtual seconds carry it past the intro. A tap then
// queues a video request, and a successful answer lets the card turn and posts a flight that the
// base fixture records. A reward reaches the credits only when its recorded flight is landed, so a
// paid opening runs in the order open, advance, tap, answer, advance, land.
class PassLevelRewardTest : public popuptest::PopupCtrlTest<PassLevelRewardUICtrl> {
protected:
    // The base constructors have already reset the services and initialised the controller, so the
    // replacements made here stay in force for the whole case.
    PassLevelRewardTest() {
        engine::Random::Shared().Seed(kOrderSeed);
        // Reads the member at the time of the call, so a case can change or clear the card kinds
        // before it opens the screen.
        RewardPopupServices::MainRewardLevelCardTypes = [this] { return cardTypes; };
        // Each draw takes the next amount, so that every card gets its own.
        RewardPopupServices::RollReward = [this](GameRewardType) {
            // An empty queue yields 0 instead of failing, so a case that runs out of amounts sees
            // a zero reward.
            const float amount = draws.empty() ? 0.0f : draws.front();
            if (!draws.empty()) draws.pop_front();
            return amount;
        };
        // Fixes the type of the finale's reward, which the cases see as finalType() and as a
        // CardVice flight.
        RewardPopupServices::RollRewardType = [] { return GameRewardType::rewardAmazon; };
        RewardMoneyFormat::CurrencySymbol = [] { return std::string("$"); };
        // Gives the number alone; the currency symbol comes from the function above, so 1.25 reads
        // "$1.25" on a card.
        RewardMoneyFormat::MainCardMoney = [](double value) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", value);
            return std::string(text);
        };
        RewardMoneyFormat::AmazonMoney = [](int64_t value) { return "GC" + std::to_string(value); };
    }

    // The dispatch opens the screen before it returns, so cases read the dealt cards without
    // advancing a frame.
    void Open() { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPassLevelReward, {}); }
    PassLevelRewardUI& screen() {
        // Cases that expect the screen to be closed ask ctrl.screen() instead, because this
        // accessor needs an open one.
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen();
    }
    G105_passLevel::btn_passItem& card(int i) { return *screen().Card(i); }
    // Taps the card (the package lays the four cards on one spot, so a tap
    // goes to the screen's tap handler), watches the video and lets the card turn.
    void Tap(int i) {
        // TapCard is called directly and not through a touch on the stage, so this check stands in
        // for the touch test a real tap would meet.
        EXPECT_TRUE(card(i).touchable());
        screen().TapCard(i);
    }
    // Needs a card that takes taps and no older video request waiting, because AnswerVideo answers
    // the oldest one. The 0.7 s are 14 frames, enough for the card to turn and its flight to be
    // posted.
    void OpenCard(int i) {
        Tap(i);
        AnswerVideo(true);
        Advance(0.7f);
    }

    // Renders the whole stage as text of 80 by 24 cells. The line break after each row keeps a
    // search from matching across two rows.
    static std::string Picture() {
        std::string picture;
        for (const auto& row : engine::TextScreen(80, 24).Render(engine::GuiStage::Instance().root()))
            picture += row + "\n";
        return picture;
    }

    // Kinds 0, 1, 2 and 5 are dealt as main, gold, amazon and gold, so two different kinds both
    // give a gold card.
    std::optional<std::vector<int32_t>> cardTypes = std::vector<int32_t>{0, 1, 2, 5};
    // The first four amounts go to the cards in card order; the fifth, 900, is what the finale
    // pays.
    std::deque<float> draws{1.25f, 300, 7, 450, 900};
};

TEST_F(PassLevelRewardTest, DealsTheKindsOfTheRewardLevelFaceUpWithTheirTexts) {
    Open();
    struct Row {
        GameRewardType type;
        float reward;
        const char* text;
        const char* picture;
    };
    const Row rows[] = {
        {GameRewardType::rewardMain, 1.25f, "$1.25", "ui://A000_common/mainCardBig"},
        {GameRewardType::rewardGold, 300, "300", "ui://A000_common/icon_box"},
        {GameRewardType::rewardAmazon, 7, "GC7", "ui://A000_common/redeem_big_11"},
        {GameRewardType::rewardGold, 450, "450", "ui://A000_common/icon_box"},
    };
    ASSERT_EQ(screen().cards().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screen().cards()[static_cast<size_t>(i)].type, static_cast<int32_t>(rows[i].type));
        EXPECT_FLOAT_EQ(screen().cards()[static_cast<size_t>(i)].reward, rows[i].reward);
        EXPECT_EQ(card(i).txt_reward5->text(), rows[i].text);
        EXPECT_EQ(card(i).txt_reward6->text(), rows[i].text);
        EXPECT_EQ(card(i).ldr_rewardIcon->url(), rows[i].picture);
        EXPECT_EQ(card(i).ctrl_face->selectedIndex(), PassLevelRewardUI::FaceUpPage);
        EXPECT_FALSE(card(i).touchable());
    }
    // The finale's type is settled at the deal, and its picture is already loaded before a card is
    // opened.
    EXPECT_EQ(screen().finalType(), GameRewardType::rewardAmazon);
    EXPECT_EQ(screen().binding()->btn_flyingReward->ldr_reward->url(), "ui://A000_common/redeem_big_11");
    EXPECT_EQ(EventCount("PayPal_impression"), 1);
    EXPECT_EQ(screen().binding()->pb_progress->value(), 0) << "no card opened yet";
    EXPECT_EQ(screen().binding()->pb_progress->max(), 4);
}

TEST_F(PassLevelRewardTest, TheIntroTurnsGathersAndSpreadsThenTakesTapsFromTwoPointNineSeconds) {
    Open();
    // Taken before the first frame, while the card is still in its dealt place, to compare with
    // the place it returns to.
    const engine::Vec2 home = card(1).xy();
    Advance(1.1f);
    EXPECT_EQ(card(1).ctrl_face->selectedIndex(), PassLevelRewardUI::FaceUpPage);
    Advance(0.5f);  // 1.6 s: turned face down
    EXPECT_EQ(card(1).ctrl_face->selectedIndex(), PassLevelRewardUI::FaceDownPage);
    // Card 1 was dealt 300 gold with the icon_box picture. Face down, its loader holds mainCardBig
    // instead, so the picture no longer follows the dealt reward.
    EXPECT_EQ(card(1).ldr_rewardIcon->url(), "ui://A000_common/mainCardBig");
    Advance(0.7f);  // 2.3 s: gathered in the middle
    EXPECT_EQ(card(1).xy(), screen().binding()->graph7->xy());
    Advance(0.5f);  // 2.8 s: spreading, not yet tappable
    EXPECT_FALSE(card(1).touchable());
    Advance(0.15f);  // 2.95 s
    EXPECT_EQ(card(1).xy(), home);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(card(i).touchable());
}

// A face-down card shows its back: the player cannot read the reward before
// opening it, and an opened card shows the reward it gives.
TEST_F(PassLevelRewardTest, OnlyFaceUpCardsShowTheirRewardTexts) {
    Open();
    Advance(0.1f);
    const char* dealt[] = {"$1.25", "300", "GC7", "450"};
    std::string picture = Picture();
    for (const char* text : dealt) EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;

    // Brings the clock to 3.0 s, just past the end of the intro, so the cards lie spread out, face
    // down and ready for taps.
    Advance(2.9f);  // turned face down and dealt out again
    picture = Picture();
    for (const char* text : dealt) EXPECT_EQ(picture.find(text), std::string::npos) << text << "\n" << picture;

    // Clearing the queue cannot change the opened card, whose reward was fixed in the hidden order
    // before the tap.
    draws = {};
    OpenCard(1);
    picture = Picture();
    // Card 1 was dealt 300 but is the first to be opened, so it takes the first entry of the
    // order, $1.25. The text is therefore read from the card and not from the dealt list.
    EXPECT_NE(picture.find(card(1).txt_reward5->text()), std::string::npos) << picture;
    for (int i : {0, 2, 3})
        EXPECT_EQ(card(i).ctrl_face->selectedIndex(), PassLevelRewardUI::FaceDownPage) << i;
}

TEST_F(PassLevelRewardTest, EachOpeningPaysTheNextRewardOfTheHiddenOrderWhateverTheCard) {
    Open();
    Advance(3.0f);
    struct Paid {
        Credit credit;
        RewardFlyKind kind;
        VideoRewardType video;
        const char* text;
        const char* picture;
    };
    std::vector<VideoRewardType> videoKinds;
    // Records the kind reported for each video. It follows the reward paid, not the one shown: the
    // first opening, on a card that showed gold, reports rewardMain.
    RewardPopupServices::LogRewardedVideo = [&videoKinds](VideoRewardType kind, bool) { videoKinds.push_back(kind); };
    // The hidden order of the seeded deal. Opened as cards 3, 0, 2, 1, the
    // first two pay other rewards than the ones those cards showed (450, $1.25).
    const Paid order[] = {
        {{GameRewardType::rewardMain, 1.25f}, RewardFlyKind::GpCard, VideoRewardType::rewardMain, "$1.25",
         "ui://A000_common/mainCardBig"},
        {{GameRewardType::rewardGold, 450}, RewardFlyKind::Credits, VideoRewardType::rewardGold, "450",
         "ui://A000_common/icon_box"},
        {{GameRewardType::rewardAmazon, 7}, RewardFlyKind::CardVice, VideoRewardType::rewardAmazon, "GC7",
         "ui://A000_common/redeem_big_11"},
        {{GameRewardType::rewardGold, 300}, RewardFlyKind::Credits, VideoRewardType::rewardGold, "300",
         "ui://A000_common/icon_box"},
    };
    ASSERT_EQ(screen().revealOrder().size(), 4u);
    // Checks the whole order before the first tap, so a changed seed or deal fails here and not as
    // a puzzling mismatch in the openings below.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(screen().revealOrder()[k].type, static_cast<int32_t>(order[k].credit.type)) << k;
        EXPECT_FLOAT_EQ(screen().revealOrder()[k].reward, order[k].credit.amount) << k;
    }
    std::vector<Credit> expected;
    int opened = 0;
    for (int i : {3, 0, 2, 1}) {
        // Indexed by the number of cards opened so far, not by the card. Card 3 takes entry 0 and
        // card 0 takes entry 1; cards 2 and 1 then take GC7 and 300, which happen to be what they
        // showed.
        const Paid& paid = order[opened];
        SCOPED_TRACE(i);
        OpenCard(i);
        ++opened;
        ASSERT_EQ(flights.size(), static_cast<size_t>(opened));
        EXPECT_EQ(flights.back()->kind, paid.kind);
        ASSERT_EQ(videoKinds.size(), static_cast<size_t>(opened));
        EXPECT_EQ(videoKinds.back(), paid.video);
        // A flight runs from the balance to the balance plus the paid amount, so the difference is
        // the reward whatever the balance is.
        EXPECT_FLOAT_EQ(flights.back()->toValue - flights.back()->fromValue, paid.credit.amount);
        EXPECT_EQ(card(i).txt_reward5->text(), paid.text);
        EXPECT_EQ(card(i).txt_reward6->text(), paid.text);
        EXPECT_EQ(card(i).ldr_rewardIcon->url(), paid.picture);
        EXPECT_EQ(card(i).ctrl_face->selectedIndex(), PassLevelRewardUI::FaceUpPage);
        EXPECT_FALSE(card(i).touchable());
        EXPECT_EQ(screen().binding()->pb_progress->value(), opened);
        EXPECT_EQ(screen().binding()->pb_progress->max(), 4);
        // Lands just the newest flight, as earlier ones are already counted as landed. Comparing
        // the full list afterwards catches a missing, doubled or misplaced credit.
        LandFlights();
        expected.push_back(paid.credit);
        EXPECT_EQ(credits, expected);
    }
    EXPECT_TRUE(screen().revealOrder().empty());
    EXPECT_EQ(EventCount("video_ad_play=PassReward"), 4);
    EXPECT_EQ(EventCount("PayPal_click"), 4);
}

TEST_F(PassLevelRewardTest, AFailedVideoLeavesTheCardClosedAndATapDuringAVideoAsksForNoSecond) {
    Open();
    Advance(3.0f);
    const double progressBefore = screen().binding()->pb_progress->value();
    Tap(2);
    // Card 1 still takes taps while the video for card 2 is unanswered, yet the request count must
    // stay at one.
    Tap(1);
    EXPECT_EQ(videos.size(), 1u);
    AnswerVideo(false);
    Advance(0.7f);
    EXPECT_EQ(screen().openedCount(), 0);
    EXPECT_EQ(screen().binding()->pb_progress->value(), progressBefore);
    EXPECT_TRUE(card(2).touchable());
    EXPECT_TRUE(flights.empty());
    // The same card can be tried again after a failure, and this time the successful video opens
    // it.
    OpenCard(2);
    EXPECT_EQ(screen().openedCount(), 1);
}

TEST_F(PassLevelRewardTest, TheFinaleFliesAFifthRewardOfTheDrawnTypeAndCloses) {
    Open();
    Advance(3.0f);
    for (int i = 0; i < 4; ++i) OpenCard(i);
    ASSERT_EQ(flights.size(), 4u);
    // The recorder only stores flights and no fly screen is running, so the finale's wait starts
    // without one to hold it back. After 0.9 s it must not have paid yet.
    Advance(0.9f);
    EXPECT_EQ(flights.size(), 4u);
    // Makes 2.2 s since the last opening, a little more than the wait and the flight together.
    Advance(1.3f);  // 1 s wait and 1 s flight
    ASSERT_EQ(flights.size(), 5u);
    EXPECT_EQ(flights.back()->kind, RewardFlyKind::CardVice);
    EXPECT_FLOAT_EQ(flights.back()->toValue - flights.back()->fromValue, 900);
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("PassLevelRewardUI"), 0);
}

TEST_F(PassLevelRewardTest, TheFinaleWaitsForTheLastFlightToLeaveTheScreen) {
    // This controller listens to the same message as the recorder, so each flight is both stored
    // in the list and really shown on a screen.
    RewardTrasitionUICtrl flyScreens;
    flyScreens.Init();
    Open();
    Advance(3.0f);
    for (int i = 0; i < 3; ++i) {
        OpenCard(i);
        while (OpenCount("RewardTrasitionUI") > 0) Advance(0.05f);
    }
    OpenCard(3);
    ASSERT_EQ(OpenCount("RewardTrasitionUI"), 1);
    // Counts the virtual time so that a flight screen that never closes ends the loop after 30 s
    // and fails the check below it.
    float flying = 0;
    while (OpenCount("RewardTrasitionUI") > 0 && flying < 30) {
        Advance(0.05f);
        flying += 0.05f;
        ASSERT_EQ(flights.size(), 4u) << "the finale started while the flight was on screen";
    }
    ASSERT_EQ(OpenCount("RewardTrasitionUI"), 0);
    // The finale's wait counts from the moment the flight screen is gone: 0.9 s later there are
    // still four flights, and 2.2 s later there are five.
    Advance(0.9f);
    EXPECT_EQ(flights.size(), 4u);
    Advance(1.3f);
    EXPECT_EQ(flights.size(), 5u);
    // The local controller is destroyed before the fixture's own clean-up runs, so its screens
    // have to be closed here, while it still exists.
    CloseScreens();
    flyScreens.Dispose();
}

TEST_F(PassLevelRewardTest, ARewardWhoseCardIsStillTurningFliesWhenTheScreenCloses) {
    Open();
    Advance(3.0f);
    Tap(0);
    AnswerVideo(true);
    // No frame passes between the video's answer and the close, so the card has had no time to
    // turn and the close itself must post the paid reward.
    ctrl.CloseUI({});
    ASSERT_EQ(flights.size(), 1u);
    LandFlights();
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardMain, 1.25f}})) << "the order's first reward";
    // Long enough for the turn to have finished, which shows that the interrupted turn does not
    // post the same reward again.
    Advance(1.0f);
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(PassLevelRewardTest, WithoutARewardLevelNothingIsDealtAndTheScreenCloses) {
    // An empty optional means there is no reward level, which is different from a level with an
    // empty list of kinds.
    cardTypes.reset();
    Open();
    Advance(0.1f);
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("PassLevelRewardUI"), 0);
    EXPECT_TRUE(flights.empty());
}

TEST_F(PassLevelRewardTest, ClosingDuringTheIntroStopsItAndReopeningDealsAgain) {
    Open();
    Advance(1.0f);
    ctrl.CloseUI({});
    // Runs past the time the first intro would have ended, so a leftover step of it would show up
    // before the second deal.
    Advance(3.0f);
    draws = {2.5f, 10, 3, 20, 900};
    Open();
    // Card 0 takes the first amount of the new queue. This does not depend on the hidden order, so
    // the random source need not be seeded again.
    EXPECT_FLOAT_EQ(screen().cards()[0].reward, 2.5f);
    EXPECT_EQ(card(0).ctrl_face->selectedIndex(), PassLevelRewardUI::FaceUpPage);
    EXPECT_FALSE(card(0).touchable());
}

TEST_F(PassLevelRewardTest, AnActionAsOpenDataRunsOnceAtTheClose) {
    int runs = 0;
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPassLevelReward,
                                                       PassLevelRewardUICtrl::CloseAction([&runs] { ++runs; }));
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ClosePassLevelReward, {});
    // The second close finds the action already used up and must not run it again.
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ClosePassLevelReward, {});
    EXPECT_EQ(runs, 1);
}

}  // namespace
