// The game flow's reward side: the game reward popup (its amounts, texts,
// counters, the video and the no-thanks choice, each answering its caller
// once), the balance flights and what they credit, the flight builder's
// routing and mask settings, the seasonal pieces, the phone prize and the
// floating plus-amount object, and the top bar's combo reward service.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GiftsSwitch.h"
#include "RewardFlowFixture.h"
#include "engine/media/Text.h"
#include "game/board/FloatingRewardText.h"
#include "game/board/GameFlowHelper.h"
#include "game/board/GameFlowRewardServices.h"
#include "game/data/player/ChristmasRewardData.h"
#include "game/data/player/PassItemData.h"
#include "game/net/KVUrlConst.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"

namespace {

using namespace ProjectApp;
using rewardflowtest::Credit;

// Adds popup opening and a log of answers to the shared fixture. A balance reward is paid in two
// stages: a click or a fly call posts a flight, which the fixture records, and `credits` fills
// only when LandFlights runs the end callback of that flight. Tests can therefore tell what
// happens on the click from what happens on landing. `balances` is input only: the credit recorder
// does not add to it, so a start value stays the same through a whole test.
class RewardFlowTest : public rewardflowtest::RewardFlowFixture {
protected:
    // Opens the popup of the type for `amount` (0 draws `rolled`), the answers recorded in `answers`.
    void ShowPopup(GameRewardType type, float amount) {
        // The callback appends instead of overwriting, so a list of exactly one entry proves the
        // caller was answered once, and an empty list that it was not answered at all.
        GameFlowHelper::CreateRewardCollect("")
            .Setup(type, [this](bool credited) { answers.push_back(credited); }, RewardCollect::VideoOffer::Offered)
            .Show(amount);
    }
    // Points into the record kept in `posts`, and is null when no common popup was posted.
    // Clearing `posts`, or recording another popup, can leave the pointer dangling, so fetch it
    // again after either.
    const CongratulationData* Popup() const {
        return LastPost<CongratulationData>(UICtrlMsg::OpenCommonCongratulation);
    }
    std::vector<bool> answers;
};

// A free offer shows twice the base amount, while a video offer shows the base amount on top and
// four times it on the button. For 25 gold that is "+50" when free, or "+25" with "100" on the
// button when a video is needed.
TEST_F(RewardFlowTest, ThePopupShowsTheAmountsOfItsOffer) {
    boardtest::SetGiftsSwitch(true);
    struct Case {
        const char* what;
        GameRewardType type;
        bool freeLeft;
        bool due;
        float amount;
        const char* amountText;
        const char* buttonText;
        const char* icon;
    };
    const Case cases[] = {
        {"free gold: twice the amount, Collect", GameRewardType::rewardGold, true, false, 25, "+50", "Collect",
         KVUrlConst::GoldBig},
        {"gold video while no-thanks is due: the amount on top, four times on the button",
         GameRewardType::rewardGold, false, true, 25, "+25", "100", KVUrlConst::GoldBig},
        {"free main cash, with the money sign", GameRewardType::rewardMain, true, false, 1.25f, "+$2.50", "Collect",
         KVUrlConst::MainCardBig},
        {"main cash video", GameRewardType::rewardMain, false, true, 1.25f, "+$1.25", "$5.00",
         KVUrlConst::MainCardBig},
        {"free gift card", GameRewardType::rewardAmazon, true, false, 3, "+6", "Collect", KVUrlConst::AmazonCardBig},
        {"gift card video", GameRewardType::rewardAmazon, false, true, 3, "+3", "12", KVUrlConst::AmazonCardBig},
        {"a drawn amount when none is given", GameRewardType::rewardGold, true, false, 0, "+14", "Collect",
         KVUrlConst::GoldBig},
    };
    // Only the last row, whose amount is 0, draws this value: 7 doubled by the free offer gives
    // "+14". The other rows would show wrong texts if the draw replaced an amount that was given.
    rolled = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record outlives a round of the loop. Without clearing it, the count of one popup
        // below would fail from the second case on.
        posts.clear();
        freeRewardLeft = c.freeLeft;
        noThanksDue = c.due;
        ShowPopup(c.type, c.amount);
        // Stops the test before Popup() is dereferenced, since it returns null when nothing was
        // posted.
        ASSERT_EQ(PostCount(UICtrlMsg::OpenCommonCongratulation), 1);
        EXPECT_EQ(PostCount(UICtrlMsg::OpenCongratulationReward), 0);
        const CongratulationData* data = Popup();
        EXPECT_EQ(data->amountText, c.amountText);
        ASSERT_TRUE(data->firstButton.has_value());
        EXPECT_EQ(data->firstButton->title, std::optional<std::string>(c.buttonText));
        ASSERT_TRUE(data->secondButton.has_value());
        // The no-thanks button is present but carries no title of its own, unlike the first
        // button, whose title is set in both kinds of offer.
        EXPECT_EQ(data->secondButton->title, std::nullopt);
        EXPECT_EQ(data->iconUrl, c.icon);
        EXPECT_EQ(data->videoFlag, !c.freeLeft);
    }
}

TEST_F(RewardFlowTest, AVideoOfferNotDueGoesToTheCongratulationRewardPopup) {
    boardtest::SetGiftsSwitch(true);
    // With no free reward left either, which is the fixture's default, neither condition for the
    // common popup holds. The offer then goes out as a PassItemData with the amount as given, 9,
    // neither doubled nor multiplied by four.
    noThanksDue = false;
    ShowPopup(GameRewardType::rewardAmazon, 9);
    EXPECT_EQ(PostCount(UICtrlMsg::OpenCommonCongratulation), 0);
    const auto* pass = LastPost<PassItemData>(UICtrlMsg::OpenCongratulationReward);
    ASSERT_NE(pass, nullptr);
    EXPECT_FLOAT_EQ(pass->reward, 9);
    EXPECT_EQ(pass->type, 2);
    EXPECT_TRUE(pass->hasVideo);
    // The other popup reports back through this callback, which must reach the same answer
    // function that was handed to Setup.
    pass->cb(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardFlowTest, WithTheGiftsSwitchOffEveryRewardIsGold) {
    boardtest::SetGiftsSwitch(false);
    freeRewardLeft = true;
    // Both types are replaced by gold when the popup is built, so icon and amount already show it:
    // 10 doubled is "+20".
    for (GameRewardType asked : {GameRewardType::rewardMain, GameRewardType::rewardAmazon}) {
        posts.clear();
        ShowPopup(asked, 10);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->iconUrl, KVUrlConst::GoldBig);
        EXPECT_EQ(Popup()->amountText, "+20");
    }
    // Clicks the popup of the last round only, the one asked for as rewardAmazon. The single
    // credit of 20 shows that the replacement also holds for the payment, not just for the
    // picture.
    ClickFirst();
    LandFlights();
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardGold, 20}}));
}

TEST_F(RewardFlowTest, CollectingAFreeRewardCountsItAndCreditsTwice) {
    freeRewardLeft = true;
    // The three counters start at values that make each change visible: the no-thanks run goes
    // from 2 to 0, the total of free rewards from 4 to 5, and the one-off free rewards from 1 to
    // 0.
    localData->SetNoThanksTwo(2);
    localData->SetFreeRewardCount(4);
    localData->SetFreeRewardOneCount(1);
    ShowPopup(GameRewardType::rewardGold, 25);
    ClickFirst();
    // Read before any flight has landed: the counters, the answer and the closing belong to the
    // click, and only the credit waits for the landing.
    EXPECT_EQ(localData->NoThanksTwo(), 0);
    EXPECT_EQ(localData->FreeRewardCount(), 5);
    EXPECT_EQ(localData->FreeRewardOneCount(), 0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(PostCount(UICtrlMsg::CloseCommonCongratulation), 1);
    EXPECT_TRUE(credits.empty()) << "credited when the flight lands, not before";
    LandFlights();
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardGold, 50}}));
    EXPECT_TRUE(videos.empty());

    // The count of remaining one-off free rewards never goes below 0.
    ShowPopup(GameRewardType::rewardGold, 25);
    // The one-off count is already 0 here, so this collection would take it to -1 if it were
    // lowered without a floor.
    ClickFirst();
    EXPECT_EQ(localData->FreeRewardOneCount(), 0);
}

TEST_F(RewardFlowTest, TheVideoCreditsFourTimesOnlyWhenWatched) {
    boardtest::SetGiftsSwitch(true);
    noThanksDue = true;
    // The stored flag decides the `first` value in the video log, so it is set explicitly for the
    // comparison with {rewardMainDouble, false} below.
    localData->SetIsFirstVideo(false);
    ShowPopup(GameRewardType::rewardMain, 1.5f);
    ClickFirst();
    EXPECT_EQ(videoPlacements, std::vector<std::string>{"GP_CARD"});
    AnswerVideo(false);
    // An unwatched video gives no answer at all, not even false. The offer stays open, and the
    // caller is still waiting for its one answer.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PostCount(UICtrlMsg::CloseCommonCongratulation), 0) << "a failed video leaves the popup open";
    EXPECT_TRUE(Flights(UICtrlMsg::OpenRewardTransition).empty());

    // The same popup is used for the second try, so the failed video must not have used up the
    // offer.
    ClickFirst();
    AnswerVideo(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(PostCount(UICtrlMsg::CloseCommonCongratulation), 1);
    EXPECT_EQ(videoLogs, (std::vector<VideoLog>{{VideoRewardType::rewardMainDouble, false}}));
    // The impression is counted once for the popup, the click once for each press of the button,
    // and the success only for the watched video, hence 1, 2 and 1.
    EXPECT_EQ(EventCount("PayPal_impression"), 1);
    EXPECT_EQ(EventCount("PayPal_click"), 2);
    EXPECT_EQ(EventCount("PayPal_reward_success"), 1);
    LandFlights();
    // Four times the base amount: 1.5 * 4 = 6.
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardMain, 6}}));

    // A second watched video, or a no-thanks, after the reward was paid pays nothing more.
    ClickFirst();
    AnswerVideo(true);
    ClickSecond();
    // The paid flight is still in the record, but its end callback was taken at the first landing,
    // so running through the record again does not credit it twice.
    LandFlights();
    EXPECT_EQ(credits.size(), 1u);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardFlowTest, ANoThanksAnswersOnceAndCreditsTheAmountWhenDue) {
    struct Case {
        const char* what;
        bool due;
        std::vector<bool> answers;
        std::vector<Credit> credits;
        int noThanksInARow;
    };
    // The second row pays 25 although the free offer on the first button is worth 50: declining
    // gives the base amount, never the doubled one. Its answer is true because something was
    // credited.
    const Case cases[] = {
        {"not due: declined, nothing paid", false, {false}, {}, 0},
        {"due: the plain amount is paid", true, {true}, {{GameRewardType::rewardGold, 25}}, 1},
    };
    // A free reward is due, so both cases show the common popup.
    freeRewardLeft = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        credits.clear();
        posts.clear();
        noThanksSources.clear();
        // The due case raises this count in local data, which is kept between cases, so each one
        // starts again from 0.
        localData->SetNoThanksTwo(0);
        noThanksDue = c.due;
        ShowPopup(GameRewardType::rewardGold, 25);
        ClickSecond();
        EXPECT_EQ(answers, c.answers);
        // A lower bound: the case needs the popup to be closed and does not fail if the close is
        // posted more than once.
        EXPECT_GE(PostCount(UICtrlMsg::CloseCommonCongratulation), 1);
        EXPECT_EQ(noThanksSources, std::vector<int32_t>{0});
        // Landing comes before the check in the declined case too; otherwise an unwanted flight
        // would go unnoticed and the empty credit list would prove nothing.
        LandFlights();
        EXPECT_EQ(credits, c.credits);
        EXPECT_EQ(localData->NoThanksTwo(), c.noThanksInARow);
    }
}

// Rounds one and two only raise the run of paid refusals. The third brings it to 3 and grants one
// one-off free reward, without resetting the run. The run is not set here, so the test relies on
// fresh local data starting it at 0.
TEST_F(RewardFlowTest, TheThirdPaidNoThanksInARowGivesAFreeReward) {
    noThanksDue = true;
    localData->SetFreeRewardOneCount(0);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ShowPopup(GameRewardType::rewardGold, 10);
        ClickSecond();
        EXPECT_EQ(localData->NoThanksTwo(), round);
        EXPECT_EQ(localData->FreeRewardOneCount(), round < 3 ? 0 : 1);
    }
}

// No balance exists to fly to for this type, so the click answers false and posts no flight. The
// popup must still close, or the player would be stuck on a reward that cannot be paid.
TEST_F(RewardFlowTest, ARewardWithoutABalanceReportsFailure) {
    boardtest::SetGiftsSwitch(true);
    freeRewardLeft = true;
    ShowPopup(GameRewardType::iphone, 2);
    ClickFirst();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(PostCount(UICtrlMsg::CloseCommonCongratulation), 1);
    EXPECT_TRUE(Flights(UICtrlMsg::OpenRewardTransition).empty());
    EXPECT_TRUE(credits.empty());
}

TEST_F(RewardFlowTest, GoldFlightsCreditWholeUnitsAndFloatTheirAmount) {
    balances[GameRewardType::rewardGold] = 40;
    // Has to be set before the flight is made, because the start position is taken from it at that
    // moment.
    RewardFlyTargets::Current().topBarFlyPoint = engine::Vec2{12, 34};
    // The fraction is dropped before anything is derived from the amount: 2.9 becomes 2, so the
    // flight counts from 40 to 42, the credit is 2 and the floating text is "+2".
    GameFlowHelper::Instance().FlyGoldReward(2.9f);
    const auto flights = Flights(UICtrlMsg::OpenRewardTransition);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->kind, RewardFlyKind::Credits);
    EXPECT_FLOAT_EQ(flights[0]->fromValue, 40);
    EXPECT_FLOAT_EQ(flights[0]->toValue, 42);
    EXPECT_TRUE(flights[0]->hasStartPos);
    EXPECT_EQ(flights[0]->startPos, (engine::Vec2{12, 34}));
    LandFlights();
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardGold, 2}}));

    // The floating object shows the amount on the Animation layer, and is gone once it has risen.
    std::vector<std::string> texts;
    // The floating amount is a scene object wrapped in a GuiGraph. Children of another kind, and
    // graphs without a native object or a Text, are skipped, so the list holds only visible
    // amounts.
    for (engine::GuiObject* child : mgr().GetLayerContainer(ZendricCore::UILayer::Animation)->children()) {
        auto* graph = dynamic_cast<engine::GuiGraph*>(child);
        engine::SceneObject* shown = graph ? graph->nativeObject() : nullptr;
        if (auto* text = shown ? shown->GetComponentInChildren<engine::Text>(true) : nullptr) texts.push_back(text->text);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"+2"});
    // 30 frames of 0.05 s on the virtual clock.
    Advance(1.5f);
    EXPECT_TRUE(mgr().GetLayerContainer(ZendricCore::UILayer::Animation)->children().empty());
}

TEST_F(RewardFlowTest, BalanceFlightsSetTheirKindAndMask) {
    balances[GameRewardType::rewardMain] = 1.5f;
    balances[GameRewardType::rewardAmazon] = 3;
    struct Case {
        const char* what;
        // Held as a function so that each flight starts inside its own round, after the records
        // are cleared; the mask settings are shared static state that the next flight overwrites.
        std::function<void()> fly;
        RewardFlyKind kind;
        float from, to;
        bool mask;
        engine::GuiColor color;
        Credit credit;
    };
    // Gift cards differ from gold in where the fraction is dropped: for 2.5 the flight counts from
    // 3 to 5.5, while landing credits 2. Main cash keeps its fraction in both, 1.5 to 1.75 with a
    // credit of 0.25.
    const Case cases[] = {
        {"main cash, dimmed", [] { GameFlowHelper::Instance().FlyMainCashReward(0.25f, true); },
         RewardFlyKind::GpCard, 1.5f, 1.75f, true, engine::GuiColor{0, 0, 0, 0.65f},
         {GameRewardType::rewardMain, 0.25f}},
        {"main cash", [] { GameFlowHelper::Instance().FlyMainCashReward(0.25f, false); }, RewardFlyKind::GpCard,
         1.5f, 1.75f, false, RewardTransition::DefaultColor, {GameRewardType::rewardMain, 0.25f}},
        {"gift cards pay whole cards", [] { GameFlowHelper::Instance().FlyAmazonReward(2.5f); },
         RewardFlyKind::CardVice, 3, 5.5f, false, RewardTransition::DefaultColor,
         {GameRewardType::rewardAmazon, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        posts.clear();
        credits.clear();
        c.fly();
        const auto flights = Flights(UICtrlMsg::OpenRewardTransition);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0]->kind, c.kind);
        EXPECT_FLOAT_EQ(flights[0]->fromValue, c.from);
        EXPECT_FLOAT_EQ(flights[0]->toValue, c.to);
        EXPECT_EQ(RewardTrasitionUI::flightMaskOn, c.mask);
        EXPECT_EQ(RewardTrasitionUI::flightMaskColor, std::optional<engine::GuiColor>(c.color));
        LandFlights();
        EXPECT_EQ(credits, std::vector<Credit>{c.credit});
    }
    // A new builder starts without a mask.
    GameFlowHelper::CreateRewardTransition();
    EXPECT_FALSE(RewardTrasitionUI::flightMaskOn);
    EXPECT_EQ(RewardTrasitionUI::flightMaskColor, std::nullopt);
}

// The popups' balance flights are the game flow's own, each with a builder of
// its own: a mask an earlier flight left on (a dimmed cash flight) does not
// dim them, and each shows its floating plus-amount.
TEST_F(RewardFlowTest, ThePopupsBalanceFlightsAreTheGameFlowsUndimmedAfterAMaskedFlight) {
    // Connects the fly hooks of RewardPopupServices to the game flow; FlyReward below goes through
    // them.
    GameFlowRewardServices::Install();
    balances[GameRewardType::rewardGold] = 40;
    balances[GameRewardType::rewardAmazon] = 3;
    struct Case {
        const char* what;
        GameRewardType type;
        float amount;
        RewardFlyKind kind;
        float from, to;
        const char* floatingText;  // null: the money form of the player's country
        Credit credit;
    };
    // Main cash has no balance set, so the map lookup yields 0 and the flight starts there. Gold
    // drops the half of 300.5 and ends at 340. A type without a flight of its own uses the gold
    // balance, 40 to 52, and is credited as gold.
    const Case cases[] = {
        {"main cash", GameRewardType::rewardMain, 0.25f, RewardFlyKind::GpCard, 0, 0.25f, nullptr,
         {GameRewardType::rewardMain, 0.25f}},
        {"gold", GameRewardType::rewardGold, 300.5f, RewardFlyKind::Credits, 40, 340, "+300",
         {GameRewardType::rewardGold, 300}},
        {"gift cards", GameRewardType::rewardAmazon, 7, RewardFlyKind::CardVice, 3, 10, "+7",
         {GameRewardType::rewardAmazon, 7}},
        {"any other type flies as gold", GameRewardType::iphone, 12, RewardFlyKind::Credits, 40, 52, "+12",
         {GameRewardType::rewardGold, 12}},
    };
    const auto floatingTexts = [this] {
        std::vector<std::string> texts;
        for (engine::GuiObject* child : mgr().GetLayerContainer(ZendricCore::UILayer::Animation)->children()) {
            auto* graph = dynamic_cast<engine::GuiGraph*>(child);
            engine::SceneObject* shown = graph ? graph->nativeObject() : nullptr;
            if (auto* text = shown ? shown->GetComponentInChildren<engine::Text>(true) : nullptr)
                texts.push_back(text->text);
        }
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the mask on for the flight under test. This first flight is dropped with the
        // cleared record and never landed, so its amount of 1 does not appear in `credits`.
        GameFlowHelper::Instance().FlyMainCashReward(1, true);
        ASSERT_TRUE(RewardTrasitionUI::flightMaskOn);
        Advance(1.5f);  // the dimmed flight's floating amount is gone
        posts.clear();
        credits.clear();
        RewardPopupServices::FlyReward(c.type, c.amount);
        const auto flights = Flights(UICtrlMsg::OpenRewardTransition);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0]->kind, c.kind);
        EXPECT_FLOAT_EQ(flights[0]->fromValue, c.from);
        EXPECT_FLOAT_EQ(flights[0]->toValue, c.to);
        EXPECT_FALSE(RewardTrasitionUI::flightMaskOn);
        const std::vector<std::string> texts = floatingTexts();
        // Exactly one text: the wait at the start of the round has also removed the amount left by
        // the previous case.
        ASSERT_EQ(texts.size(), 1u);
        if (c.floatingText) {
            EXPECT_EQ(texts[0], c.floatingText);
        }
        LandFlights();
        EXPECT_EQ(credits, std::vector<Credit>{c.credit});
    }
    // Clearing must empty the hooks, so that nothing calls into the game flow through them
    // afterwards.
    GameFlowRewardServices::Clear();
    EXPECT_FALSE(RewardPopupServices::FlyMainCash);
    EXPECT_FALSE(RewardPopupServices::FlyGold);
    EXPECT_FALSE(RewardPopupServices::FlyAmazon);
}

TEST_F(RewardFlowTest, AFlightWhileTheRewardScreenIsOpenGoesToTheClone) {
    // Without a live controller nothing would open the reward screen on the first message, and the
    // second flight would not be sent to the clone.
    RewardTrasitionUICtrl flyCtrl;
    flyCtrl.Init();
    GameFlowHelper::CreateRewardTransition().SetCredits(5).Play({});
    ASSERT_TRUE(mgr().IsExistUI(RewardTrasitionUI::ScreenName));
    GameFlowHelper::CreateRewardTransition().SetCredits(7).Play({});
    EXPECT_EQ(Flights(UICtrlMsg::OpenRewardTransition).size(), 1u);
    ASSERT_EQ(Flights(UICtrlMsg::OpenRewardTransitionClone).size(), 1u);
    EXPECT_FLOAT_EQ(Flights(UICtrlMsg::OpenRewardTransitionClone)[0]->toValue, 7);
    // The screen is closed while its controller still exists. The fixture's own cleanup comes too
    // late for that, because this local is destroyed before the fixture's destructor runs.
    mgr().SetTweenEnabled(false);
    mgr().CloseAllUI();
    flyCtrl.Dispose();
}

TEST_F(RewardFlowTest, FloatingTextsFollowTheRewardType) {
    struct Case {
        GameRewardType type;
        float amount;
        const char* country;
        const char* text;
    };
    // Below 1 the iphone type shows two decimals, so 0.999 rounds to "+1.00", while from 1 on the
    // fraction is cut and 2.7 gives "+2". Gold gets thousands separators, and main cash gets its
    // money sign by country.
    const Case cases[] = {
        {GameRewardType::iphone, 0.25f, "", "+0.25"},
        {GameRewardType::iphone, 0.999f, "", "+1.00"},
        {GameRewardType::iphone, 1, "", "+1"},
        {GameRewardType::iphone, 2.7f, "", "+2"},
        {GameRewardType::rewardGold, 2.9f, "", "+2"},
        {GameRewardType::rewardGold, 12345, "", "+12,345"},
        {GameRewardType::rewardAmazon, 3.6f, "", "+3"},
        {GameRewardType::rewardMain, 1.5f, "US", "+$1.50"},
        {GameRewardType::rewardMain, 1.5f, "PH", "+1.50"},
        {GameRewardType::rewardMain, 1.5f, "RU", "+1.50"},
        {GameRewardType::rewardMain, 1.5f, "TH", "+1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.amount));
        EXPECT_EQ(FloatingRewardText::For(c.type, c.amount, c.country), c.text);
    }
    // A type value with no text form gives an empty string, not a bare "+5".
    EXPECT_EQ(FloatingRewardText::For(static_cast<GameRewardType>(9), 5, ""), "");
}

TEST_F(RewardFlowTest, SeasonalPiecesFlyAndCountForTheirStoredTask) {
    // Two tasks are stored so that the landing has to find the right one by type; the flown task,
    // type 3, is deliberately not the first.
    localData->SetChristmasTaskList({{2, 10, 1}, {3, 10, 4.5f}});
    RewardPopupServices::RollItemAmount = [](const ChristmasTaskDate&) { return 0.25f; };
    const ChristmasTaskDate task{3, 10, 4.5f};

    GameFlowHelper::Instance().FlyItemRewardToTopBar(task, 50, 60);
    GameFlowHelper::Instance().FlySeasonalItemReward(task, 70, 80);
    const auto flights = Flights(UICtrlMsg::OpenRewardTransitionByIPhone);
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0]->kind, RewardFlyKind::IPhoneByTopbar);
    EXPECT_EQ(flights[1]->kind, RewardFlyKind::IPhoneByChristmas);
    for (const auto& flight : flights) {
        // Both flights were made from the same task value before either landed, so both count from
        // 4.5 to 4.75.
        EXPECT_FLOAT_EQ(flight->fromValue, 4.5f);
        EXPECT_FLOAT_EQ(flight->toValue, 4.75f);
        EXPECT_EQ(flight->iconUrl, "ui://A000_common/debris_3");
        EXPECT_TRUE(flight->hasStartPos);
    }
    EXPECT_EQ(flights[1]->startPos, (engine::Vec2{70, 80}));
    const auto* prize = LastPost<ChristmasRewardData>(UICtrlMsg::ShowChristmasReward);
    ASSERT_NE(prize, nullptr);
    EXPECT_FLOAT_EQ(prize->reward, 0.25f);
    EXPECT_EQ(prize->type, 3);

    // Each landing adds its 0.25 to the stored count instead of writing the flight's end value:
    // 4.5 + 0.25 + 0.25 = 5. Writing the end value twice would leave 4.75. Each landing also posts
    // one refresh.
    LandFlights(UICtrlMsg::OpenRewardTransitionByIPhone);
    EXPECT_FLOAT_EQ(localData->ChristmasTaskList()[1].curCount, 5);
    EXPECT_FLOAT_EQ(localData->ChristmasTaskList()[0].curCount, 1);
    EXPECT_EQ(PostCount(UICtrlMsg::RefreshChristmasTasks), 2);
}

TEST_F(RewardFlowTest, TheTopBarsComboRewardOpensThePopupOfItsType) {
    GameFlowRewardServices::Install();
    freeRewardLeft = true;
    rolled = 30;
    int closed = 0;
    HudServices::ShowReward(3, [&](bool) { ++closed; });
    const auto* pass = LastPost<PassItemData>(UICtrlMsg::OpenCongratulationReward);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->type, 3);
    // The amount is still undrawn at this point: 0 is passed on, although a draw would give 30.
    EXPECT_FLOAT_EQ(pass->reward, 0);
    EXPECT_FALSE(pass->hasVideo) << "a free reward is still due";
    pass->cb(true);
    EXPECT_EQ(closed, 1);

    HudServices::ShowReward(1, [&](bool) { ++closed; });
    ASSERT_NE(Popup(), nullptr);
    // Type 1 opens the common popup, where the drawn 30 is doubled by the free offer.
    EXPECT_EQ(Popup()->amountText, "+60");
    ClickFirst();
    EXPECT_EQ(closed, 2);

    // A seasonal piece handed to the service flies to the top bar.
    RewardPopupServices::FlyPiece(ChristmasTaskDate{1, 5, 0}, engine::Vec2{3, 4});
    EXPECT_EQ(Flights(UICtrlMsg::OpenRewardTransitionByIPhone).size(), 1u);

    // Both groups of hooks, those of the top bar and those of the popups, must be empty after
    // this.
    GameFlowRewardServices::Clear();
    EXPECT_FALSE(HudServices::ShowComboReward);
    EXPECT_FALSE(RewardPopupServices::FlyPieceToTopBar);
}

}  // namespace
