/*
 * Checks the balances, table-bound draws, free-reward test and decline counter behind `cards`. A
 * setter changes a balance, the balance selects a table row, and that row bounds the next draw;
 * when no row fits, a fixed fallback range is used. Draws are random, so the cases repeat them and
 * check limits or the set of values seen. The tuning values and the draw state are static, so they
 * outlive a controller object and have to be put back or reset explicitly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "CashoutFixture.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/CtrlMsg.h"
#include "game/data/KVGpCardVOModel.h"

using namespace ProjectApp;

namespace {

// Saves the tuning values a case changes and puts them back after it.
class GpCardCtrlTest : public cashouttest::CashoutFixture {
protected:
    // Runs after a failed ASSERT as well, since the fixture is destroyed whichever way the body
    // returns. A case can therefore change these statics freely without affecting the next one.
    ~GpCardCtrlTest() override {
        AppCommonVOStatic::rewardType = savedRewardType_;
        AppCommonVOStatic::freeReward = savedFreeReward_;
        AppCommonVOStatic::noThanksThree = savedNoThanks_;
        AppCommonVOStatic::showInterstitialAdChoose = savedChoose_;
        AppCommonVOStatic::interstitialAdCount = savedAdCount_;
        AppCommonVOStatic::showInterstitialAdCount = savedShowCount_;
    }

    // Gold bands at 1000, 5000 and 20000; the gift-card and main-cash columns
    // follow the same pattern on their own levels.
    bool LoadBands() {
        // Rows stand in rising level order, and the row lookups below depend on it. Apart from
        // gold in row 1, the upper range value (9, 90 or 900) differs from the average, so a draw
        // bounded by the wrong column would leave the expected limits.
        return LoadClient<KVGpCardVOModel>(R"({"KVGpCard":[
            {"id":1,"mainRewardLevel":10,"mainRewardRange":[1.5,9],"mainRewardAverage":2.5,
             "amazonRewardLevel":100,"amazonRewardRange":[30,90],"amazonRewardAverage":40,
             "goldRewardLevel":1000,"goldRewardRange":[100,100],"goldRewardAverage":100},
            {"id":2,"mainRewardLevel":50,"mainRewardRange":[3,9],"mainRewardAverage":3,
             "amazonRewardLevel":500,"amazonRewardRange":[50,90],"amazonRewardAverage":50,
             "goldRewardLevel":5000,"goldRewardRange":[200,900],"goldRewardAverage":300},
            {"id":3,"mainRewardLevel":100,"mainRewardRange":[5,9],"mainRewardAverage":6,
             "amazonRewardLevel":1000,"amazonRewardRange":[70,90],"amazonRewardAverage":80,
             "goldRewardLevel":20000,"goldRewardRange":[400,900],"goldRewardAverage":500}
        ]})");
    }

private:
    // These initialisers run when the fixture is built, before the test body, so they hold the
    // values from before the case's own changes.
    std::vector<int> savedRewardType_ = AppCommonVOStatic::rewardType;
    int savedFreeReward_ = AppCommonVOStatic::freeReward;
    float savedNoThanks_ = AppCommonVOStatic::noThanksThree;
    int savedChoose_ = AppCommonVOStatic::showInterstitialAdChoose;
    int savedAdCount_ = AppCommonVOStatic::interstitialAdCount;
    int savedShowCount_ = AppCommonVOStatic::showInterstitialAdCount;
};

// Enough repeats for every value of a small range to turn up. If ten values are equally likely,
// the chance of missing a given one is 0.9 to the power of 400, far below one in a billion.
constexpr int kDraws = 400;

// A setter posts its message even when the value it was given had to be clamped, so listeners hear
// about every call.
TEST_F(GpCardCtrlTest, SettersStoreClampAtZeroAndAlwaysPost) {
    struct Case {
        const char* name;
        std::function<void(GpCardCtrl&, double)> set;
        std::function<double(GpCardCtrl&)> get;
        uint32_t message;
    };
    // The lambdas bring the float and the integer balances to double, so one loop can serve all
    // three. The test values 12 and -3 are exact in each type.
    const Case cases[] = {
        {"main cash", [](GpCardCtrl& c, double v) { c.SetMainReward(static_cast<float>(v)); },
         [](GpCardCtrl& c) { return c.GetMainReward(); }, 300019},
        {"gold", [](GpCardCtrl& c, double v) { c.SetGold(static_cast<int32_t>(v)); },
         [](GpCardCtrl& c) { return c.GetGold(); }, 300010},
        {"gift cards", [](GpCardCtrl& c, double v) { c.SetAmazon(static_cast<int32_t>(v)); },
         [](GpCardCtrl& c) { return c.GetAmazon(); }, 300023},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts add up across cases, so they start afresh here. The expected 2 is then one
        // message for storing 12 and one for the -3 that is stored as 0.
        ClearCounts();
        c.set(*cards, 12);
        EXPECT_DOUBLE_EQ(c.get(*cards), 12);
        c.set(*cards, -3);
        EXPECT_DOUBLE_EQ(c.get(*cards), 0);
        EXPECT_EQ(CtrlCount(c.message), 2);
    }
    // The balances are the local save data's values.
    EXPECT_EQ(local->CurGold(), 0);
    cards->SetGold(750);
    EXPECT_EQ(local->CurGold(), 750);
}

// The level is an inclusive upper limit: a balance of 1000 still belongs to row 1 and 1001 moves
// on to row 2. Past the last level there is no row at all, rather than the last one.
TEST_F(GpCardCtrlTest, BandRowIsTheFirstWhoseLevelReachesTheBalance) {
    EXPECT_EQ(cards->GetGoldRewardLevelVO(), nullptr);  // no table
    ASSERT_TRUE(LoadBands());
    ASSERT_EQ(cards->GetKVGpCardList().size(), 3u);
    struct Case {
        int gold;
        int rowId;  // 0: none
    };
    for (const Case c : {Case{0, 1}, Case{1000, 1}, Case{1001, 2}, Case{5000, 2}, Case{20000, 3}, Case{20001, 0}}) {
        SCOPED_TRACE(c.gold);
        cards->SetGold(c.gold);
        const auto row = cards->GetGoldRewardLevelVO();
        EXPECT_EQ(row ? row->id : 0, c.rowId);
    }
    // 101 is one above the first gift-card level of 100, so the row reaching up to 500 applies.
    // The gold balance left by the loop has no say in it.
    cards->SetAmazon(101);
    ASSERT_NE(cards->GetAmazonRewardLevelVO(), nullptr);
    EXPECT_EQ(cards->GetAmazonRewardLevelVO()->id, 2);
    // Main cash is a float, so half a unit above the top level of 100 is already outside the
    // table.
    cards->SetMainReward(100.5f);
    EXPECT_EQ(cards->GetMainRewardLevelVO(), nullptr);
}

TEST_F(GpCardCtrlTest, GoldDrawsFromItsRowUpToTheAverageElseFallsBack) {
    ASSERT_TRUE(LoadBands());
    // Range 100, average 100: always 100.
    cards->SetGold(500);
    for (int i = 0; i < kDraws; ++i) ASSERT_EQ(cards->RollGoldReward(), 100);
    EXPECT_EQ(cards->lastGoldDraw(), 100);

    // Range (200, 900), average 300: the average bounds the draw, not 900.
    cards->SetGold(5000);
    std::set<int> seen;
    // The lower bound is included and the upper one is not, so the possible values are 200 to 299.
    for (int i = 0; i < kDraws; ++i) {
        const int drawn = cards->RollGoldReward();
        ASSERT_GE(drawn, 200);
        ASSERT_LT(drawn, 300);
        ASSERT_EQ(cards->lastGoldDraw(), drawn);
        seen.insert(drawn);
    }
    // 400 draws over 100 possible values should show nearly all of them. Asking for more than 50
    // rules out a stuck or very narrow draw without depending on the exact sequence.
    EXPECT_GT(seen.size(), 50u);

    // Above every level: 600 to 999, and the last draw is 0.
    cards->SetGold(20001);
    // Emptied so that values from the middle band don't count towards the spread of the fallback.
    seen.clear();
    for (int i = 0; i < kDraws; ++i) {
        const int drawn = cards->RollGoldReward();
        ASSERT_GE(drawn, 600);
        ASSERT_LE(drawn, 999);
        // A last draw of 0 marks a fallback: the returned amount was not taken from a row, so it
        // is not remembered as one.
        ASSERT_EQ(cards->lastGoldDraw(), 0);
        seen.insert(drawn);
    }
    // With 400 possible values, 400 even draws give about 250 different ones, so the limit of 100
    // leaves a wide margin.
    EXPECT_GT(seen.size(), 100u);
}

TEST_F(GpCardCtrlTest, GiftCardAndMainCashDrawsUseTheirOwnRows) {
    ASSERT_TRUE(LoadBands());
    cards->SetAmazon(300);  // row 2: range 50, average 50
    cards->SetMainReward(5);  // row 1: 1.5 to 2.5, both included
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_EQ(cards->RollAmazonReward(), 50);
        // Main cash is a fractional draw that may land on its upper bound, unlike the gold draw
        // above, which stays below it.
        const float cash = cards->RollMainReward();
        ASSERT_GE(cash, 1.5f);
        ASSERT_LE(cash, 2.5f);
    }
    EXPECT_EQ(cards->lastGiftDraw(), 50);

    // Above every level: 10 to 19 gift cards, 4 to 7 whole main cash.
    cards->SetAmazon(1001);
    cards->SetMainReward(101);
    std::set<int> gifts;
    std::set<float> cash;
    for (int i = 0; i < kDraws; ++i) {
        gifts.insert(cards->RollAmazonReward());
        ASSERT_EQ(cards->lastGiftDraw(), 0);
        cash.insert(cards->RollMainReward());
    }
    // A std::set is sorted, so its first and last entries are the smallest and largest draw. Both
    // ends of the range have to occur, not merely be respected.
    EXPECT_EQ(*gifts.begin(), 10);
    EXPECT_EQ(*gifts.rbegin(), 19);
    // Comparing floats exactly works here because the fallback yields whole numbers.
    EXPECT_EQ(cash, (std::set<float>{4, 5, 6, 7}));
}

// LoadBands is left out on purpose: a missing table has to behave like a balance above every
// level, with the same ranges and a last draw of 0.
TEST_F(GpCardCtrlTest, DrawsWithoutATableFallBack) {
    for (int i = 0; i < kDraws; ++i) {
        const int gold = cards->RollGoldReward();
        ASSERT_GE(gold, 600);
        ASSERT_LE(gold, 999);
        const int gifts = cards->RollAmazonReward();
        ASSERT_GE(gifts, 10);
        ASSERT_LE(gifts, 19);
    }
    EXPECT_EQ(cards->lastGoldDraw(), 0);
    EXPECT_EQ(cards->lastGiftDraw(), 0);
}

// The two lists match only if the source stands at a fresh kSeed when the first loop begins. A
// draw added before that loop would shift the first list and fail the test.
TEST_F(GpCardCtrlTest, SeededSourceRepeatsTheDraws) {
    ASSERT_TRUE(LoadBands());
    cards->SetGold(5000);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(cards->RollGoldReward());
    cards->random().Seed(kSeed);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(cards->RollGoldReward());
    EXPECT_EQ(first, again);
}

TEST_F(GpCardCtrlTest, RewardKindFollowsTheWeights) {
    EXPECT_EQ(cards->currentRewardType(), GameRewardType::rewardGold);
    // The weights are indexed by reward kind, so all the weight at index 1 always yields kind 1.
    AppCommonVOStatic::rewardType = {0, 100, 0};
    for (int i = 0; i < kDraws; ++i) ASSERT_EQ(cards->RollRewardType(), 1);

    AppCommonVOStatic::rewardType = {50, 50, 0};
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int kind = cards->RollRewardType();
        seen.insert(kind);
        // The controller remembers the kind it rolled, and the stored kind has to agree with the
        // returned one after each roll.
        ASSERT_EQ(static_cast<int>(cards->currentRewardType()), kind);
    }
    // Both weighted kinds occur and the kind with weight 0 never does.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));

    AppCommonVOStatic::rewardType = {0, 0, 100};
    EXPECT_EQ(cards->RollRewardType(), 2);
    EXPECT_EQ(cards->currentRewardType(), GameRewardType::rewardAmazon);
}

// The values used, 100, 50 and the gift-card kind, all differ from the reset state of 0, 0 and
// gold, so state that was lost in the restart could not pass unnoticed.
TEST_F(GpCardCtrlTest, TheDrawStateLivesOnAcrossARestartOfTheModules) {
    ASSERT_TRUE(LoadBands());
    cards->SetGold(1000);  // the first band: always 100
    cards->SetAmazon(500);  // the second band: always 50
    ASSERT_EQ(cards->RollGoldReward(), 100);
    ASSERT_EQ(cards->RollAmazonReward(), 50);
    AppCommonVOStatic::rewardType = {0, 0, 100};
    ASSERT_EQ(cards->RollRewardType(), 2);

    // The new controller is built before the assignment releases the old one. Disposing first
    // keeps the two from being active at the same time.
    cards->Dispose();
    cards = std::make_shared<GpCardCtrl>();
    cards->Init();
    EXPECT_EQ(cards->lastGoldDraw(), 100);
    EXPECT_EQ(cards->lastGiftDraw(), 50);
    EXPECT_EQ(cards->currentRewardType(), GameRewardType::rewardAmazon);

    // A static call, yet its effect shows through the existing controller, because the draw state
    // belongs to the class and not to the object.
    GpCardCtrl::ResetDrawState();
    EXPECT_EQ(cards->lastGoldDraw(), 0);
    EXPECT_EQ(cards->lastGiftDraw(), 0);
    EXPECT_EQ(cards->currentRewardType(), GameRewardType::rewardGold);
}

TEST_F(GpCardCtrlTest, FreeRewardWhileUnderTheCountOrAOneOffIsLeft) {
    AppCommonVOStatic::freeReward = 2;
    struct Case {
        int freeCount;
        int oneOffCount;
        bool free;
    };
    // Free means freeCount below 2 or a one-off count above 0. {2, 1} is free through the one-off
    // alone, while {2, -1} shows that a negative one-off count is no credit.
    const Case cases[] = {
        {0, 0, true}, {1, 0, true}, {2, 0, false}, {5, 0, false}, {2, 1, true}, {3, 2, true}, {2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeCount << ", " << c.oneOffCount);
        local->SetFreeRewardCount(c.freeCount);
        local->SetFreeRewardOneCount(c.oneOffCount);
        EXPECT_EQ(cards->HasFreeReward(), c.free);
    }
}

// Each decline takes one off the counter, and a counter at 0 goes back up to noThanksThree. The
// decline is due while the counter is above 0, so it is not due before the first call.
TEST_F(GpCardCtrlTest, NoThanksCounterRunsThreeTwoOneZeroThree) {
    AppCommonVOStatic::showInterstitialAdChoose = 1;
    AppCommonVOStatic::noThanksThree = 3;
    AppCommonVOStatic::interstitialAdCount = 2;
    AppCommonVOStatic::showInterstitialAdCount = 4;
    local->SetNoThanksThree(0);
    local->SetFreeRewardOneCount(0);

    struct Step {
        float counter;
        int interstitials;
        bool due;      // IsNoThanksDue after the decline
        bool flagged;  // KVCtrl's interstitial-due flag after it
    };
    // The first decline only raises the counter; the next three count
    // interstitials (the second one reaches interstitialAdCount 2).
    const Step steps[] = {
        {3, 0, true, false}, {2, 1, true, false}, {1, 2, true, true}, {0, 3, false, true}, {3, 3, true, true},
    };
    EXPECT_FALSE(cards->IsNoThanksDue());
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        cards->OnNoThanks();
        EXPECT_FLOAT_EQ(local->NoThanksThree(), steps[i].counter);
        EXPECT_EQ(local->ShowInterstitial(), steps[i].interstitials);
        EXPECT_EQ(cards->IsNoThanksDue(), steps[i].due);
        // The flag goes up at the second counted interstitial and stays up for the rest of the
        // steps, since declining further does not lower it.
        EXPECT_EQ(kv->IsInterstitialDue(), steps[i].flagged);
    }
    EXPECT_EQ(local->ShowInterstitialTimes(), 4);

    // A one-off free reward left means no interstitial is due.
    local->SetFreeRewardOneCount(1);
    // The counter stands at 3 here, so it would be due without the one-off reward.
    EXPECT_FALSE(cards->IsNoThanksDue());
}

TEST_F(GpCardCtrlTest, NoThanksWithAnotherAdChoiceCountsNoInterstitial) {
    AppCommonVOStatic::showInterstitialAdChoose = 0;
    // A fractional setting is stored as it is. One decline then takes a whole 1 off, 1.3 to 0.3,
    // and the float remainder is compared with a tolerance.
    AppCommonVOStatic::noThanksThree = 1.3f;
    local->SetNoThanksThree(0);
    cards->OnNoThanks();
    EXPECT_FLOAT_EQ(local->NoThanksThree(), 1.3f);
    cards->OnNoThanks();
    EXPECT_NEAR(local->NoThanksThree(), 0.3f, 1e-5);
    // Two declines, one of which lowered the counter, would have counted an interstitial with
    // choice 1. With choice 0 neither the count nor the flag moves.
    EXPECT_EQ(local->ShowInterstitial(), 0);
    EXPECT_FALSE(kv->IsInterstitialDue());
}

TEST_F(GpCardCtrlTest, GameStartIsLogged) {
    // Were `kv` still listening, the message below would also enter the board, which this fixture
    // does not tear down.
    kv->Dispose();  // its game start is not under test here
    kv.reset();
    ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, ZendricCore::Payload{});
    EXPECT_TRUE(log.Contains("[GpCardCtrl] OnGameStart"));
}

}  // namespace
