/*
 * Drives the game-level controller through messages and direct calls, and reads the results from
 * the local save data, the counts of posted messages and the log. Game start ties the parts
 * together: it checks the date, seeds the lists, starts the one-second loop and enters the board.
 * Tables have to be loaded before the step that reads them. While the controllers run they also
 * serve the popups and counters with balances and formatted texts, and Dispose takes that away
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CashoutFixture.h"
#include "framework/core/AppRoots.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/CtrlMsg.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/ItemCommonDataVOModel.h"
#include "game/data/ItemGetDataVOModel.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/player/CharacterData.h"
#include "game/ui/CameraMgr.h"
#include "game/data/CardLocalVOModel.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/rewards/RewardMoneyFormat.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "framework/ui/UIDefine.h"
#include "platform/Channel.h"

using namespace ProjectApp;
using ZendricCore::AppRoots;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;

namespace {

// Puts back the two ad settings the cases change and removes a board that a case may have entered.
class KVCtrlTest : public cashouttest::CashoutFixture {
protected:
    // This body runs before the base fixture is torn down, so `host` can still destroy the board
    // and run a frame. A case that never entered the board finds no root and skips both.
    ~KVCtrlTest() override {
        AppCommonVOStatic::showInterstitialAdChoose = savedChoose_;
        AppCommonVOStatic::interstitialAdTime = savedAdTime_;
        // The board goes first, while the services its systems use still run.
        if (engine::SceneObject* root = AppRoots::Get(AppRoots::GamePlayName)) {
            host->Destroy(root);
            Frame();
        }
    }

    // Listeners run inside this call, so a test can check their effects on the next line without
    // running a frame.
    void Post(uint32_t id) { CtrlDispatcher::Instance().Dispatch(id, Payload{}); }

private:
    int savedChoose_ = AppCommonVOStatic::showInterstitialAdChoose;
    int savedAdTime_ = AppCommonVOStatic::interstitialAdTime;
};

// Leaving only deactivates the board root. Entering again finds the same object and activates it,
// which the pointer comparison proves.
TEST_F(KVCtrlTest, EnteringLeavingAndEnteringAgainReusesTheBoard) {
    Post(CtrlMsg::EnterGame);
    engine::SceneObject* root = AppRoots::Get(AppRoots::GamePlayName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "[GamePlay]");
    EXPECT_NE(root->GetComponent<GamePlayWorld>(), nullptr);
    EXPECT_TRUE(CameraMgr::Instance().raycastEnabled());
    EXPECT_EQ(UICount(300085), 1);

    Post(CtrlMsg::RestartGame);  // the game is left
    EXPECT_FALSE(root->activeSelf());

    Post(CtrlMsg::EnterGame);
    EXPECT_EQ(AppRoots::Get(AppRoots::GamePlayName), root);
    EXPECT_TRUE(root->activeSelf());
    // Counts are not cleared in between, so 2 means that the second entry posted once more.
    EXPECT_EQ(UICount(300085), 2);
}

TEST_F(KVCtrlTest, GameStartChecksTheDaySeedsTheListsAndEntersTheBoard) {
    // The inner parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the commas between the template arguments.
    ASSERT_TRUE((LoadClient<PpCardVOModel, CharacterCardVOModel, ItemCommonDataVOModel>(R"({
        "PpCard":[{"id":1,"taskType":2,"rankBy1":[10,20]},{"id":2,"taskType":0,"rankBy1":[10,20]}],
        "CharacterCard":[{"id":7},{"id":9}],
        "ItemCommonData":[{"id":1,"type":3,"maxCount":40},{"id":2,"type":9,"maxCount":5}]
    })")));
    // First start: no stamp, so no new day.
    Post(CtrlMsg::SceneShownAfter);
    EXPECT_EQ(CtrlCount(300002), 0);
    // The stamp is written even on a first start, so the next start has a date to compare with.
    EXPECT_EQ(local->LastQuitTimeStamp(), kStartSeconds);
    // Each list gets one entry for each row of its table, in row order, with the row's values
    // copied in: id 9 for the second character, type 3 and maximum 40 for the first seasonal task.
    EXPECT_EQ(local->MainRedeemDataList().size(), 2u);
    ASSERT_EQ(local->CharacterRedeemDataList().size(), 2u);
    EXPECT_EQ(local->CharacterRedeemDataList()[1].idByVo, 9);
    ASSERT_EQ(local->ChristmasTaskList().size(), 2u);
    EXPECT_EQ(local->ChristmasTaskList()[0].typeByVo, 3);
    EXPECT_FLOAT_EQ(local->ChristmasTaskList()[0].maxCountByVo, 40);
    EXPECT_NE(AppRoots::Get(AppRoots::GamePlayName), nullptr);
    EXPECT_EQ(UICount(300085), 1);

    // Seeding never overwrites a list that has entries.
    local->CharacterRedeemDataList()[0].characterCount = 3;
    // The 3 set above serves as a mark: a rebuilt list would lose it, and the size check below
    // would catch entries appended a second time.
    kv->SeedCharacterRedeems();
    kv->SeedChristmasTasks();
    EXPECT_EQ(local->CharacterRedeemDataList()[0].characterCount, 3);
    EXPECT_EQ(local->ChristmasTaskList().size(), 2u);
}

TEST_F(KVCtrlTest, NewDayIsPostedOnceOnALaterDate) {
    struct Case {
        const char* name;
        int64_t stamp;
        int newDays;
    };
    AdvanceSeconds(12 * 3600);  // noon, so that an hour earlier is the same date
    const int64_t now = NowSeconds();
    // A stamp of 0 means no earlier start, not a date long ago, so it posts nothing. At noon, one
    // hour back is 11:00 on the same date and 86400 seconds back is noon of the day before.
    const Case cases[] = {
        {"first start", 0, 0},
        {"same day", now - 3600, 0},
        {"a day before", now - 86400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->SetLastQuitTimeStamp(static_cast<int32_t>(c.stamp));
        ClearCounts();
        kv->OnGameStart();
        EXPECT_EQ(CtrlCount(300002), c.newDays);
        // The stamp moves to now in all three cases, whether or not a new day was posted.
        EXPECT_EQ(local->LastQuitTimeStamp(), now);
    }
    // The stamp was overwritten: starting again the same day posts nothing.
    ClearCounts();
    kv->OnGameStart();
    EXPECT_EQ(CtrlCount(300002), 0);
}

// With choice 1 the loop leaves interstitials alone, and the declines count them instead, as
// GpCardCtrlTest shows.
TEST_F(KVCtrlTest, LoopCountsTowardTheInterstitialOnlyForAdChoiceOtherThanOne) {
    AppCommonVOStatic::showInterstitialAdChoose = 1;
    for (int i = 0; i < 100; ++i) kv->OnLoopTimer();
    EXPECT_EQ(kv->interstitialCounter(), 0);
    EXPECT_FALSE(kv->IsInterstitialDue());

    AppCommonVOStatic::showInterstitialAdChoose = 0;
    AppCommonVOStatic::interstitialAdTime = 30;
    // One call counts one second. With interstitialAdTime 30, 29 calls leave the counter at 29,
    // and the thirtieth raises the flag and sets the counter back to 0.
    for (int i = 0; i < 29; ++i) kv->OnLoopTimer();
    EXPECT_EQ(kv->interstitialCounter(), 29);
    EXPECT_FALSE(kv->IsInterstitialDue());
    kv->OnLoopTimer();
    EXPECT_TRUE(kv->IsInterstitialDue());
    EXPECT_EQ(kv->interstitialCounter(), 0);
    for (int i = 0; i < 10; ++i) kv->OnLoopTimer();
    EXPECT_EQ(kv->interstitialCounter(), 0);  // stays while the flag is raised
}

TEST_F(KVCtrlTest, TheOneSecondLoopRunsTheQueueOnTheSharedTimer) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(
        R"({"PpCard":[{"id":1,"taskType":2,"rankBy1":[1000,2000],"rankAddBy2":[10,20],"rankBy3":100,"rankBy4":[5,50]}]})"));
    // Game start seeds the card taken below and also starts the timer that the frames later drive.
    kv->OnGameStart();
    MainCardData& card = local->MainRedeemDataList().at(0);
    // Task type 2 has no task, so the card joins the queue at once and its rank may step after a
    // minute.
    ASSERT_TRUE(kv->StartMainCard(card));
    const int rank = card.curRank;
    // Two clocks are involved. This moves the device clock, which makes the card's minute pass,
    // while the frames below move game time, which makes the loop fire.
    AdvanceSeconds(60);
    for (int i = 0; i < 75; ++i) Frame();  // a little over one second of game time
    EXPECT_LT(local->MainRedeemDataList().at(0).curRank, rank);
}

TEST_F(KVCtrlTest, OfflineCatchUpStepsByWholeMinutes) {
    // The upper end of rankAddBy2 is excluded, so [10,11] makes every step exactly 10 and the
    // expected ranks are fixed.
    ASSERT_TRUE(LoadClient<PpCardVOModel>(
        R"({"PpCard":[{"id":1,"taskType":2,"rankBy1":[1000,2000],"rankAddBy2":[10,11],"rankBy3":100,"rankBy4":[5,50]}]})"));
    kv->SeedMainCards();
    MainCardData& card = local->MainRedeemDataList().at(0);
    card.redeemState = 2;
    card.curRank = 900;
    card.beginTime = kStartSeconds - 600;
    struct Step {
        int64_t seconds;
        int rank;
    };
    // 119 s is left to the loop; 600 s are 10 steps of 10.
    for (const Step s : {Step{119, 900}, Step{600, 800}, Step{-5000, 800}}) {
        SCOPED_TRACE(s.seconds);
        // Set again each time because a rank step restarts the card's window.
        card.beginTime = kStartSeconds - 600;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::OfflineDuration, Payload(s.seconds));
        EXPECT_EQ(local->MainRedeemDataList().at(0).curRank, s.rank);
    }
}

TEST_F(KVCtrlTest, DurationText) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Days are not wrapped or padded, and a
    // negative duration reads as zero.
    for (const Case c : {Case{0, "0d00h00m00s"}, Case{86399, "0d23h59m59s"}, Case{172800, "2d00h00m00s"},
                         Case{90061, "1d01h01m01s"}, Case{-5, "0d00h00m00s"}}) {
        EXPECT_EQ(KVCtrl::FormatDuration(c.seconds), c.text) << c.seconds;
    }
}

// A waiting record (state 1) counts seconds up to its row's waitTime in minutes, then returns to
// state 0. A collecting record (state 0) moves to state 2 once its claims reach redeemCount.
TEST_F(KVCtrlTest, CharacterRedeemWaitsItsRowsMinutesAndCompletesAfterItsClaims) {
    ASSERT_TRUE(LoadClient<CharacterCardVOModel>(
        R"({"CharacterCard":[{"id":7,"waitTime":2,"redeemCount":3},{"id":9,"waitTime":1,"redeemCount":1}]})"));
    std::vector<CharacterData> records(3);
    records[0].idByVo = 7;
    records[0].finishState = 1;  // waiting 120 s
    records[1].idByVo = 9;
    records[1].characterCount = 1;  // collecting, enough claims
    records[2].idByVo = 99;         // no row: skipped
    records[2].finishState = 1;
    local->SetCharacterRedeemDataList(records);

    kv->TickCharacterRedeems(0);  // 0 counts one second
    // A reference into the stored list, so the later ticks show through it without reading the
    // list again.
    const std::vector<CharacterData>& now = local->CharacterRedeemDataList();
    EXPECT_EQ(now[0].characterWaitTime, 1);
    EXPECT_EQ(now[1].finishState, 2);
    EXPECT_EQ(now[2].characterWaitTime, 0);
    // One message, for the record that completed. The waiting record gained a second without
    // posting.
    EXPECT_EQ(UICount(300231), 1);

    // 1 + 118 is 119, one second short of the 120 that two minutes ask for, so the record still
    // waits.
    kv->TickCharacterRedeems(118);
    EXPECT_EQ(now[0].finishState, 1);
    EXPECT_EQ(now[0].characterWaitTime, 119);
    // 119 + 500 is cut to 120. The wait is over, so the state and the counted time both go back to
    // 0.
    kv->TickCharacterRedeems(500);  // clamped to the wait, which is then served
    EXPECT_EQ(now[0].finishState, 0);
    EXPECT_EQ(now[0].characterWaitTime, 0);
    EXPECT_EQ(UICount(300231), 2);
}

// The row is picked by how much a task still lacks, and its range then bounds the amount. A task
// lacking less than the upper range value is left out of the pick.
TEST_F(KVCtrlTest, SeasonalTaskPickAndAmount) {
    ASSERT_TRUE(LoadClient<ItemGetDataVOModel>(
        R"({"ItemGetData":[{"id":1,"itemBalance":10,"itemRange":[0.5,2]},{"id":2,"itemBalance":100,"itemRange":[3,5]}]})"));
    auto task = [](int type, float max, float cur) {
        ChristmasTaskDate t;
        t.typeByVo = type;
        t.maxCountByVo = max;
        t.curCount = cur;
        return t;
    };
    // Within the second range value of their maximum: only the money item stays in.
    local->SetChristmasTaskList({task(2, 50, 49), task(9, 50, 49)});
    for (int i = 0; i < 20; ++i) ASSERT_EQ(kv->PickChristmasTaskType(), 9);
    local->SetChristmasTaskList({task(2, 50, 49), task(4, 9, 8)});
    // Type 2 lacks 1 of 50 and type 4 lacks 1 of 9, both under the range's 2, so no task is left
    // and the pick falls back to 10.
    EXPECT_EQ(kv->PickChristmasTaskType(), 10);
    // Type 2 now lacks 40, more than the upper range value of 5 in the row up to 100, so it is the
    // only candidate.
    local->SetChristmasTaskList({task(2, 50, 10), task(4, 50, 49)});
    EXPECT_EQ(kv->PickChristmasTaskType(), 2);
    ASSERT_NE(kv->PickChristmasTask(), nullptr);
    EXPECT_EQ(kv->PickChristmasTask()->typeByVo, 2);

    for (int i = 0; i < 100; ++i) {
        // A row chosen by the collected 45 instead of the missing 5 would give 3 to 5 and fail the
        // limits below.
        const float amount = kv->RollItemAmount(task(2, 50, 45));  // 5 left: 0.5 to 2
        ASSERT_GE(amount, 0.5f);
        ASSERT_LE(amount, 2.0f);
        // Amounts have at most two decimals, so a hundred times the amount is a whole number.
        ASSERT_FLOAT_EQ(amount * 100, std::round(amount * 100));
    }
    // Above every band: the first row, logged.
    EXPECT_EQ(kv->GetItemGetDataVO(1000)->id, 1);
    EXPECT_TRUE(log.Contains("ItemGetDataVO is error"));
}

// Without a table the amount is 0, and without a matching task the lookup returns null, so callers
// of GetChristmasTask have to check the pointer.
TEST_F(KVCtrlTest, SeasonalAmountWithoutATableIsZero) {
    ChristmasTaskDate t;
    t.maxCountByVo = 50;
    EXPECT_EQ(kv->RollItemAmount(t), 0.0f);
    EXPECT_EQ(kv->GetChristmasTask(3), nullptr);
    EXPECT_TRUE(log.Contains("[KVCtrl] ChristmasTaskDate is error"));
}

// A platform channel that notes the ad preloads asked of it.
class PreloadChannel : public ZendricPlugin::BaseChannel {
public:
    // The test owns the list and the channel only refers to it, because the channel itself is
    // handed over to Channel::Init and can't be asked afterwards. The list has to outlive the
    // channel.
    explicit PreloadChannel(std::vector<std::string>& preloads) : preloads_(preloads) {}
    void preLoadVideoAd(const std::string& placement) override { preloads_.push_back("video " + placement); }
    void preLoadInterstitialAd(const std::string& placement) override {
        preloads_.push_back("interstitial " + placement);
    }

private:
    std::vector<std::string>& preloads_;
};

TEST_F(KVCtrlTest, GameStartDarkensLaterScreenMasksAndPreloadsTheRewardedVideoAndTheLeaveGameInterstitial) {
    std::vector<std::string> preloads;
    // Installed before the game start is posted, since the preloads are asked for during that
    // call.
    ZendricPlugin::Channel::Init(std::make_unique<PreloadChannel>(preloads));
    // Built before the game start to show that the darker mask is a new default: this object keeps
    // 0.65, and one built afterwards gets 0.92.
    const ZendricCore::UIInfo before;

    Post(CtrlMsg::SceneShownAfter);

    EXPECT_EQ(before.maskColor, (engine::GuiColor{0, 0, 0, 0.65f}));
    EXPECT_EQ(ZendricCore::UIInfo{}.maskColor, (engine::GuiColor{0, 0, 0, 0.92f}));
    EXPECT_EQ(preloads, (std::vector<std::string>{"video INDEX_REWARD", "interstitial interstitial_game_back"}));
    // Removes the channel while the list it writes to still exists.
    ZendricPlugin::Channel::Dispose();
}

TEST_F(KVCtrlTest, ThePanelEffectIsMadeOnceBesideTheUICameraAndPlaysAtEveryCall) {
    // The effect is built from packaged prefabs, so they have to lie in the test's asset folder
    // before the first play.
    std::filesystem::copy(std::filesystem::path(QX_PACKAGED_ASSETS) / "Prefab", packaged / "Prefab",
                          std::filesystem::copy_options::recursive);
    // The effects are placed beside the UI camera, so the camera has to exist first.
    CameraMgr::Instance().Init();
    engine::SceneObject* cameraObject = CameraMgr::Instance().uiCameraObject();
    ASSERT_NE(cameraObject, nullptr);

    kv->PlayPanelEffect();
    engine::ParticleSystem* effect = kv->panelEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->owner()->parent(), cameraObject->parent());
    // The 720 x 1280 screen of the test host.
    const engine::Vec3 at = effect->owner()->localPosition();
    EXPECT_NEAR(at.x, 3.6f, 1e-5f);
    EXPECT_NEAR(at.y, -5.4f, 1e-5f);
    EXPECT_EQ(at.z, 0);
    const engine::SceneObject* cameraEffect = cameraObject->parent()->FindChild("effect_Camera");
    ASSERT_NE(cameraEffect, nullptr);
    // The second effect follows the camera's own position, moved by -10 along z, instead of having
    // a fixed place.
    EXPECT_EQ(cameraEffect->localPosition(), (cameraObject->localPosition() + engine::Vec3{0, 0, -10}));
    EXPECT_EQ(effect->playCount, 1);

    kv->PlayPanelEffect();
    EXPECT_EQ(kv->panelEffect(), effect);
    EXPECT_EQ(effect->playCount, 2);
    int panels = 0;
    // Counts the children by name, because a second panel made by mistake would not show in
    // panelEffect() if that still returned the first.
    for (const engine::SceneObject* child : cameraObject->parent()->children()) panels += child->name() == "effect_panel";
    EXPECT_EQ(panels, 1);
}

TEST_F(KVCtrlTest, TheMoneyTextsAndTheRedeemMultiplierOfTheCountryRow) {
    // A row whose code is empty is every player's row.
    ASSERT_TRUE((LoadClient<CardLocalVOModel>(
        R"({"CardLocal":[{"id":1,"Codename":[""],"redeemValue":2,"currency":"Rp"}]})")));
    // The row's redeemValue of 2 is not applied to this text, while the redeem text on the next
    // line doubles 1.25 to 2.50.
    EXPECT_EQ(KVCtrl::FormatMainCardMoney(12.5f), "12.50");
    EXPECT_EQ(KVCtrl::FormatRedeemMoney(1.25f), "2.50");
    // Gift cards, gold and long values drop the fraction instead of rounding: 5.5 gives 5, and
    // -1234.5 gives -1,234, towards zero.
    EXPECT_EQ(KVCtrl::FormatAmazonMoney(5.5f), "5");
    EXPECT_EQ(KVCtrl::FormatGold(1234567.9f), "1,234,567");
    EXPECT_EQ(KVCtrl::FormatLong(-1234.5f), "-1,234");
    // The counters write their balances in the same forms while the controller runs.
    EXPECT_EQ(RewardMoneyFormat::GoldText(1234567), "1,234,567");
    EXPECT_EQ(RewardMoneyFormat::CurrencySymbolText(), "Rp");
    // Dispose withdraws the formatting from the counters, which fall back to plain digits and no
    // currency symbol.
    kv->Dispose();
    EXPECT_EQ(RewardMoneyFormat::GoldText(1234567), "1234567");
    EXPECT_EQ(RewardMoneyFormat::CurrencySymbolText(), "");
    kv.reset();
}

TEST_F(KVCtrlTest, ThePopupsReachTheBalancesDrawsAndCardsOnlyWhileTheControllersRun) {
    ASSERT_TRUE((LoadClient<PpCardVOModel>(
        R"({"PpCard":[{"id":1,"taskType":0,"consumeType":0,"consumeValue":300,"reward":10,"rankBy1":[10,20]}]})")));
    kv->SeedMainCards();

    // The popups know only the services. Each credit has to land in the balance of its own kind,
    // and the gold one also posts the gold message once.
    RewardPopupServices::CreditReward(GameRewardType::rewardGold, 250);
    RewardPopupServices::CreditReward(GameRewardType::rewardAmazon, 3);
    RewardPopupServices::CreditReward(GameRewardType::rewardMain, 1.5f);
    EXPECT_EQ(cards->GetGold(), 250);
    EXPECT_EQ(cards->GetAmazon(), 3);
    EXPECT_FLOAT_EQ(cards->GetMainReward(), 1.5f);
    EXPECT_EQ(CtrlCount(300010), 1);  // gold changed
    EXPECT_FLOAT_EQ(RewardPopupServices::BalanceOf(GameRewardType::rewardGold), 250);
    EXPECT_DOUBLE_EQ(HudServices::MainRewardBalance(), 1.5);
    // The first card is reported by its price, the row's consumeValue of 300, while the card
    // target checked below is the row's reward of 10.
    EXPECT_EQ(HudServices::FirstCard(), std::optional<double>(300));

    const auto card = RewardPopupServices::MainCard();
    ASSERT_TRUE(card.has_value());
    EXPECT_DOUBLE_EQ(card->balance, 1.5);
    EXPECT_DOUBLE_EQ(card->target, 10);
    EXPECT_EQ(card->balanceText, "1.50");
    EXPECT_EQ(card->targetText, "10.00");
    // No country table is loaded here, so the symbol is the default one and the target text stays
    // at an unmultiplied 10.00.
    EXPECT_EQ(card->currencySymbol, "$");

    // With both controllers disposed the services still answer: a credit is dropped and logged,
    // there is no main card, and a roll gives 0.
    cards->Dispose();
    kv->Dispose();
    RewardPopupServices::CreditReward(GameRewardType::rewardGold, 250);
    EXPECT_TRUE(log.Contains("a reward of type 1 was not credited"));
    EXPECT_FALSE(RewardPopupServices::MainCard().has_value());
    EXPECT_FLOAT_EQ(RewardPopupServices::Roll(GameRewardType::rewardGold), 0);
    cards.reset();
    kv.reset();
}

}  // namespace
