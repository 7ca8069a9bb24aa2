#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

using namespace ProjectApp;
using ZendricCore::AppRoots;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;

namespace {

class KVCtrlTest : public cashouttest::CashoutFixture {
protected:
    ~KVCtrlTest() override {
        AppCommonVOStatic::showInterstitialAdChoose = savedChoose_;
        AppCommonVOStatic::interstitialAdTime = savedAdTime_;
        // The board goes first, while the services its systems use still run.
        if (engine::SceneObject* root = AppRoots::Get(AppRoots::GamePlayName)) {
            host->Destroy(root);
            Frame();
        }
    }

    void Post(uint32_t id) { CtrlDispatcher::Instance().Dispatch(id, Payload{}); }

private:
    int savedChoose_ = AppCommonVOStatic::showInterstitialAdChoose;
    int savedAdTime_ = AppCommonVOStatic::interstitialAdTime;
};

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
    EXPECT_EQ(UICount(300085), 2);
}

TEST_F(KVCtrlTest, GameStartChecksTheDaySeedsTheListsAndEntersTheBoard) {
    ASSERT_TRUE((LoadClient<PpCardVOModel, CharacterCardVOModel, ItemCommonDataVOModel>(R"({
        "PpCard":[{"id":1,"taskType":2,"rankBy1":[10,20]},{"id":2,"taskType":0,"rankBy1":[10,20]}],
        "CharacterCard":[{"id":7},{"id":9}],
        "ItemCommonData":[{"id":1,"type":3,"maxCount":40},{"id":2,"type":9,"maxCount":5}]
    })")));
    // First start: no stamp, so no new day.
    Post(CtrlMsg::SceneShownAfter);
    EXPECT_EQ(CtrlCount(300002), 0);
    EXPECT_EQ(local->LastQuitTimeStamp(), kStartSeconds);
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
    const Case cases[] = {
        {"first start", 0, 0},
        {"same day", now - 3600, 0},
        {"a day before", now - 86400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->SetLastQuitTimeStamp(c.stamp);
        ClearCounts();
        kv->OnGameStart();
        EXPECT_EQ(CtrlCount(300002), c.newDays);
        EXPECT_EQ(local->LastQuitTimeStamp(), now);
    }
    // The stamp was overwritten: starting again the same day posts nothing.
    ClearCounts();
    kv->OnGameStart();
    EXPECT_EQ(CtrlCount(300002), 0);
}

TEST_F(KVCtrlTest, LoopCountsTowardTheInterstitialOnlyForAdChoiceOtherThanOne) {
    AppCommonVOStatic::showInterstitialAdChoose = 1;
    for (int i = 0; i < 100; ++i) kv->OnLoopTimer();
    EXPECT_EQ(kv->interstitialCounter(), 0);
    EXPECT_FALSE(kv->IsInterstitialDue());

    AppCommonVOStatic::showInterstitialAdChoose = 0;
    AppCommonVOStatic::interstitialAdTime = 30;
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
    kv->OnGameStart();
    MainCardData& card = local->MainRedeemDataList().at(0);
    ASSERT_TRUE(kv->StartMainCard(card));
    const int rank = card.curRank;
    AdvanceSeconds(60);
    for (int i = 0; i < 75; ++i) Frame();  // a little over one second of game time
    EXPECT_LT(local->MainRedeemDataList().at(0).curRank, rank);
}

TEST_F(KVCtrlTest, OfflineCatchUpStepsByWholeMinutes) {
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
    for (const Case c : {Case{0, "0d00h00m00s"}, Case{86399, "0d23h59m59s"}, Case{172800, "2d00h00m00s"},
                         Case{90061, "1d01h01m01s"}, Case{-5, "0d00h00m00s"}}) {
        EXPECT_EQ(KVCtrl::FormatDuration(c.seconds), c.text) << c.seconds;
    }
}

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
    const std::vector<CharacterData>& now = local->CharacterRedeemDataList();
    EXPECT_EQ(now[0].characterWaitTime, 1);
    EXPECT_EQ(now[1].finishState, 2);
    EXPECT_EQ(now[2].characterWaitTime, 0);
    EXPECT_EQ(UICount(300231), 1);

    kv->TickCharacterRedeems(118);
    EXPECT_EQ(now[0].finishState, 1);
    EXPECT_EQ(now[0].characterWaitTime, 119);
    kv->TickCharacterRedeems(500);  // clamped to the wait, which is then served
    EXPECT_EQ(now[0].finishState, 0);
    EXPECT_EQ(now[0].characterWaitTime, 0);
    EXPECT_EQ(UICount(300231), 2);
}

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
    EXPECT_EQ(kv->PickChristmasTaskType(), 10);
    local->SetChristmasTaskList({task(2, 50, 10), task(4, 50, 49)});
    EXPECT_EQ(kv->PickChristmasTaskType(), 2);
    ASSERT_NE(kv->PickChristmasTask(), nullptr);
    EXPECT_EQ(kv->PickChristmasTask()->typeByVo, 2);

    for (int i = 0; i < 100; ++i) {
        const float amount = kv->RollItemAmount(task(2, 50, 45));  // 5 left: 0.5 to 2
        ASSERT_GE(amount, 0.5f);
        ASSERT_LE(amount, 2.0f);
        ASSERT_FLOAT_EQ(amount * 100, std::round(amount * 100));
    }
    // Above every band: the first row, logged.
    EXPECT_EQ(kv->GetItemGetDataVO(1000)->id, 1);
    EXPECT_TRUE(log.Contains("ItemGetDataVO is error"));
}

TEST_F(KVCtrlTest, SeasonalAmountWithoutATableIsZero) {
    ChristmasTaskDate t;
    t.maxCountByVo = 50;
    EXPECT_EQ(kv->RollItemAmount(t), 0.0f);
    EXPECT_EQ(kv->GetChristmasTask(3), nullptr);
    EXPECT_TRUE(log.Contains("[KVCtrl] ChristmasTaskDate is error"));
}

}  // namespace
