/*
 * Tests the reward lookups on small hand-written tables, so the expected numbers can be worked out
 * from the JSON beside them. A band lookup takes the first row whose level reaches the balance; a
 * draw then uses that row's range, or a fixed fallback range when there is no usable one. Since a
 * fallback looks like a normal result, many tests also check the exact log line. Random sources
 * are built from fixed numbers. The static constants outlive a single test, so the fixture saves
 * and restores them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlayTableTest.h"
#include "engine/runtime/Random.h"
#include "game/data/ItemCommonDataVOModel.h"
#include "game/data/ItemGetDataVOModel.h"
#include "game/data/KVGpCardConstVOModel.h"
#include "game/data/KVGpCardConstVOSKey.h"
#include "game/data/KVGpCardConstVOStatic.h"
#include "game/data/KVGpCardConstVOStaticKey.h"
#include "game/data/KVGpCardVOModel.h"
#include "game/data/RewardsMaxVOModel.h"

using namespace ProjectApp;
using engine::LogType;

namespace {

// The exchange constants are process-wide; each test puts them back as it found them.
class RewardTablesTest : public qxtest::PlayTableTest {
protected:
    // Restoring in the destructor also works when an ASSERT has ended the test body early. The
    // indexes follow the order in Constants(): 0 is maxReward, 5 is characterBuyByDiamond.
    // Changing the order in one place only would write values back into the wrong constants.
    ~RewardTablesTest() override {
        KVGpCardConstVOStatic::maxReward = saved[0];
        KVGpCardConstVOStatic::redeem5ByGoin = saved[1];
        KVGpCardConstVOStatic::getRedeem5 = saved[2];
        KVGpCardConstVOStatic::redeem10ByGoin = saved[3];
        KVGpCardConstVOStatic::getRedeem10 = saved[4];
        KVGpCardConstVOStatic::characterBuyByDiamond = saved[5];
    }

    // Returns a snapshot by value, so later changes to the constants do not reach it. The order of
    // the six entries is shared with the destructor and with the expected defaults further down.
    std::array<int, 6> Constants() const {
        return {KVGpCardConstVOStatic::maxReward,   KVGpCardConstVOStatic::redeem5ByGoin,
                KVGpCardConstVOStatic::getRedeem5,  KVGpCardConstVOStatic::redeem10ByGoin,
                KVGpCardConstVOStatic::getRedeem10, KVGpCardConstVOStatic::characterBuyByDiamond};
    }

    // Initialized while the fixture is constructed, before the test body can load a table. Calling
    // a member function this early works because Constants() reads only static data.
    const std::array<int, 6> saved = Constants();
};

// ---- KVGpCard ----

constexpr const char* kBands = R"({"KVGpCard":[
    {"id":1,"mainRewardLevel":50,"mainRewardRange":[8,0],"mainRewardAverage":15,
     "amazonRewardLevel":200,"amazonRewardRange":[20,0],"amazonRewardAverage":40,
     "goldRewardLevel":1000,"goldRewardRange":[2000,0],"goldRewardAverage":5000,"cardType":[0,2,3,-1]},
    {"id":2,"mainRewardLevel":100.5,"mainRewardRange":[1.5],"mainRewardAverage":3,
     "amazonRewardLevel":500,"amazonRewardRange":[10],"amazonRewardAverage":25,
     "goldRewardLevel":5000,"goldRewardRange":[1500],"goldRewardAverage":3000,"cardType":[1,1,2,0]},
    {"id":3,"mainRewardLevel":300,"mainRewardRange":[],"mainRewardAverage":1,
     "amazonRewardLevel":1000,"amazonRewardRange":[],"amazonRewardAverage":15,
     "goldRewardLevel":20000,"goldRewardRange":[],"goldRewardAverage":2000,"cardType":[2]}
]})";

// Each row carries three separate levels, so the same balance can land in different rows for main,
// gift card and gold.
TEST_F(RewardTablesTest, KVGpCardBandRowIsTheFirstLevelAtLeastTheBalance) {
    ASSERT_TRUE(LoadClient<KVGpCardVOModel>(kBands));
    const KVGpCardVOModel& table = KVGpCardVOModel::Instance();
    struct Case {
        double balance;
        int mainBand;  // row id, 0: none
        int amazonBand;
        int goldBand;
    };
    // Balance 300 traced: the main levels 50 and 100.5 are too low and 300 matches, giving row 3;
    // gift card passes 200 and stops at 500, row 2; gold stops at 1000, row 1. 100.5 is exact in
    // binary, so that equality is not blurred by rounding.
    const Case cases[] = {
        {0, 1, 1, 1},     {50, 1, 1, 1},  // equal to the level: that row
        {50.01, 2, 1, 1}, {100.5, 2, 1, 1},
        {300, 3, 2, 1},   {5000, 0, 0, 2},   // the stated gold case: second row
        {20000, 0, 0, 3}, {20001, 0, 0, 0},  // above every gold level: no band
    };
    // Turns a null row into 0, which no row uses as its id, so a hit and a miss can be compared in
    // the same way.
    const auto idOf = [](const KVGpCardVOModel::VOPtr& row) { return row ? row->id : 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(idOf(table.FindMainBand(c.balance)), c.mainBand);
        EXPECT_EQ(idOf(table.FindAmazonBand(c.balance)), c.amazonBand);
        EXPECT_EQ(idOf(table.FindGoldBand(c.balance)), c.goldBand);
    }
}

// Every draw of `draw` over many tries lies in [low, high], and both ends occur.
template <typename Draw>
void ExpectDrawsSpan(Draw draw, double low, double high) {
    // The two trackers start at the opposite ends, so the first draw in range replaces both. An
    // end that is never approached then fails the checks after the loop.
    double seenLow = high;
    double seenHigh = low;
    for (int i = 0; i < 4000; ++i) {
        const double value = draw();
        // In this void helper a failed assertion leaves only the helper, so the caller goes on to
        // its next case.
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
        seenLow = std::min(seenLow, value);
        seenHigh = std::max(seenHigh, value);
    }
    // An end counts as reached within 1% of the span. For 1500 to 2999 that is about 15; for 20 to
    // 39 it is 0.19, so whole-number draws must hit the end itself.
    EXPECT_NEAR(seenLow, low, (high - low) * 0.01);
    EXPECT_NEAR(seenHigh, high, (high - low) * 0.01);
}

TEST_F(RewardTablesTest, KVGpCardDrawsFromTheBandRowElseTheFallbacks) {
    ASSERT_TRUE(LoadClient<KVGpCardVOModel>(kBands));
    const KVGpCardVOModel& table = KVGpCardVOModel::Instance();
    // The lambdas below capture this generator and the table by reference, so both must outlive
    // the cases. The cases share one sequence, so adding or moving a case changes the numbers the
    // later ones draw.
    engine::Random random(11);
    struct Case {
        const char* what;
        std::function<double()> draw;
        double low;
        double high;
    };
    // The low end is element 0 of the row's range and the high end comes from its average. Main
    // includes the average, so 8 and 15 give 8 to 15. Gift card and gold stop one below: 20 and 40
    // give 20 to 39, 1500 and 3000 give 1500 to 2999. The 0 in second place in row 1 does not
    // limit the draw.
    const Case cases[] = {
        {"main band 1: 8 to 15, both included", [&] { return table.DrawMainReward(10, random); }, 8, 15},
        {"main band 2: 1.5 to 3", [&] { return table.DrawMainReward(80, random); }, 1.5, 3},
        {"main above every band: 4 to 7", [&] { return table.DrawMainReward(301, random); }, 4, 7},
        {"gift card band 1: 20 to 39", [&] { return table.DrawAmazonReward(100, random); }, 20, 39},
        {"gift card above every band: 10 to 19", [&] { return table.DrawAmazonReward(1001, random); }, 10,
         19},
        {"gold band 2: 1500 to 2999", [&] { return table.DrawGoldReward(5000, random); }, 1500, 2999},
        {"gold above every band: 600 to 999", [&] { return table.DrawGoldReward(20001, random); }, 600, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDrawsSpan(c.draw, c.low, c.high);
    }
    // A balance above every band is an ordinary case and logs no error, unlike a row whose range
    // is empty.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // The fallback main draw is a whole number.
    for (int i = 0; i < 50; ++i) {
        const float value = table.DrawMainReward(301, random);
        EXPECT_EQ(value, std::floor(value));
    }
}

TEST_F(RewardTablesTest, KVGpCardRangeWithoutElementZeroFallsBackAndLogs) {
    ASSERT_TRUE(LoadClient<KVGpCardVOModel>(kBands));
    const KVGpCardVOModel& table = KVGpCardVOModel::Instance();
    engine::Random random(13);
    struct Case {
        const char* what;
        std::function<double()> draw;
        double low;
        double high;
        const char* logLine;
    };
    // These balances all select row 3, whose three ranges are empty: 200 lies between main levels
    // 100.5 and 300, 800 between 500 and 1000, 10000 between 5000 and 20000. The row is found, yet
    // the fallback range applies and the log names the row and the column.
    const Case cases[] = {
        {"main", [&] { return table.DrawMainReward(200, random); }, 4, 7,
         "[KVGpCardVOModel]row 3 has no element 0 in mainRewardRange, the fallback draw used"},
        {"gift card", [&] { return table.DrawAmazonReward(800, random); }, 10, 19,
         "[KVGpCardVOModel]row 3 has no element 0 in amazonRewardRange, the fallback draw used"},
        {"gold", [&] { return table.DrawGoldReward(10000, random); }, 600, 999,
         "[KVGpCardVOModel]row 3 has no element 0 in goldRewardRange, the fallback draw used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of 1 below belongs to this single draw.
        log.Clear();
        const double value = c.draw();
        EXPECT_GE(value, c.low);
        EXPECT_LE(value, c.high);
        EXPECT_EQ(log.Count(LogType::Error, c.logLine), 1);
    }
}

TEST_F(RewardTablesTest, KVGpCardPassLevelKindsFromTheMainBandRow) {
    ASSERT_TRUE(LoadClient<KVGpCardVOModel>(kBands));
    const KVGpCardVOModel& table = KVGpCardVOModel::Instance();
    using Kinds = KVGpCardVOModel::PassLevelKinds;
    EXPECT_EQ(table.PassLevelCardKinds(10), (Kinds{0, 2, 1, 1}));  // 3 and -1 show as 1
    EXPECT_EQ(table.PassLevelCardKinds(80), (Kinds{1, 1, 2, 0}));
    // Showing 3 and -1 as 1 is silent; only an array that is too short, as in the next check, is
    // logged as an error.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(table.PassLevelCardKinds(200), (Kinds{2, 1, 1, 1}));  // one element: the rest show as 1
    EXPECT_EQ(log.Count(LogType::Error, "[KVGpCardVOModel]row 3 has 1 element(s) in cardType, 4 needed"), 1);

    // With no main band the result is an empty optional, not a fallback set, so a caller has to
    // test it before reading the kinds.
    EXPECT_EQ(table.PassLevelCardKinds(301), std::nullopt);
}

// ---- KVGpCardConst ----

TEST_F(RewardTablesTest, KVGpCardConstDefaultsHoldWithoutRows) {
    const std::array<int, 6> defaults{10000000, 12000000, 50, 20000000, 100, 1000};
    // This holds whatever the test order, because the fixture puts the constants back after each
    // test that loads other values.
    EXPECT_EQ(Constants(), defaults);  // before the table loads
    ASSERT_TRUE(LoadClient<KVGpCardConstVOModel>(R"({"KVGpCardConst":[]})"));
    EXPECT_EQ(Constants(), defaults);
}

TEST_F(RewardTablesTest, KVGpCardConstRowsOverrideTheirConstants) {
    // Rows 4 and 5 have different keys but the same staticKey, so one constant is written twice,
    // first 800 and then 900. Row 6 names no existing constant. No row names redeem10ByGoin, which
    // therefore keeps its default.
    ASSERT_TRUE(LoadClient<KVGpCardConstVOModel>(R"({"KVGpCardConst":[
        {"id":1,"key":"redeem5ByGoin","staticKey":"redeem5ByGoin","staticValue":9000000},
        {"id":2,"key":"getRedeem5","staticKey":"getRedeem5","staticValue":"60"},
        {"id":3,"key":"getRedeem10","staticKey":"getRedeem10","staticValue":2.5},
        {"id":4,"key":"characterBuyByDiamond","staticKey":"characterBuyByDiamond","staticValue":800},
        {"id":5,"key":"characterBuyByDiamond2","staticKey":"characterBuyByDiamond","staticValue":900},
        {"id":6,"key":"noSuchConstant","staticKey":"noSuchConstant","staticValue":1},
        {"id":7,"key":"maxReward","staticKey":"maxReward","staticValue":"lots"}
    ]})"));
    struct Case {
        const char* name;
        int value;
        int expected;
    };
    // The values are copied while this array is built, so it has to come after the load. A value
    // that cannot be read as an int overwrites the constant with 0 and does not leave the default:
    // maxReward drops from 10000000 to 0, and 2.5 becomes 0, not 2.
    const Case cases[] = {
        {"number", KVGpCardConstVOStatic::redeem5ByGoin, 9000000},
        {"text of a number", KVGpCardConstVOStatic::getRedeem5, 60},
        {"decimal for an int: 0", KVGpCardConstVOStatic::getRedeem10, 0},
        {"repeated static key: the last row", KVGpCardConstVOStatic::characterBuyByDiamond, 900},
        {"text that is no number: 0", KVGpCardConstVOStatic::maxReward, 0},
        {"no row: the default", KVGpCardConstVOStatic::redeem10ByGoin, 20000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
    // The rows are found by key too, under the same names as the constants.
    EXPECT_TRUE(KVGpCardConstVOModel::Instance().HasKey(KVGpCardConstVOSKey::redeem5ByGoin));
    // Wrapping one side in std::string compares the text; EXPECT_EQ on two character pointers
    // would compare addresses.
    EXPECT_EQ(std::string(KVGpCardConstVOSKey::getRedeem10), KVGpCardConstVOStaticKey::getRedeem10);
}

// ---- ItemCommonData ----

TEST_F(RewardTablesTest, ItemCommonDataByKindAndTheSeedRows) {
    // Runs before any load: an empty table gives an empty list and one error line. The text must
    // match the logged spelling exactly.
    EXPECT_TRUE(ItemCommonDataVOModel::Instance().GetTaskSeedRows().empty());
    EXPECT_EQ(log.Count(LogType::Error, "IniiItemReward is error"), 1);

    // The error count of 0 expected further down depends on starting afresh here, because the
    // check above has just logged an error.
    Restart();
    ASSERT_TRUE(LoadClient<ItemCommonDataVOModel>(R"({"ItemCommonData":[
        {"id":1,"type":0,"itemName":"Phone Piece","maxCount":100},
        {"id":2,"type":9,"itemName":"Cash","maxCount":50.5},
        {"id":3,"type":0,"itemName":"Second","maxCount":1}
    ]})"));
    const ItemCommonDataVOModel& table = ItemCommonDataVOModel::Instance();
    ASSERT_NE(table.FindByType(0), nullptr);
    EXPECT_EQ(table.FindByType(0)->itemName, "Phone Piece");  // the first row of the kind
    ASSERT_NE(table.FindByType(9), nullptr);
    EXPECT_TRUE(table.FindByType(9)->IsCashItem());
    EXPECT_FLOAT_EQ(table.FindByType(9)->maxCount, 50.5f);
    // All rows are returned, including the second one of kind 0, although FindByType can never
    // reach that row.
    EXPECT_EQ(table.GetTaskSeedRows().size(), 3u);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // A kind without a row gives null as well as an error line, so callers must check the pointer.
    EXPECT_EQ(table.FindByType(4), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "ItemCommonDataVO is error"), 1);
}

// ---- ItemGetData ----

constexpr const char* kItemBands = R"({"ItemGetData":[
    {"id":1,"itemBalance":10,"itemRange":[0.01,0.05]},
    {"id":2,"itemBalance":60,"itemRange":[0.5,1.5]},
    {"id":3,"itemBalance":100,"itemRange":[1,3]},
    {"id":4,"itemBalance":200,"itemRange":[2]}
]})";

TEST_F(RewardTablesTest, ItemGetDataBandRowAndAboveEveryBand) {
    // Not loaded: the error line and nothing.
    EXPECT_EQ(ItemGetDataVOModel::Instance().FindBand(5), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "ItemGetDataVO is error"), 1);

    // Starts again after the lookup on the unloaded table, then loads the bands.
    Restart();
    ASSERT_TRUE(LoadClient<ItemGetDataVOModel>(kItemBands));
    struct Case {
        float remaining;
        int band;
        bool logged;
    };
    // The first itemBalance that reaches the amount wins: 10 still fits row 1, while 10.5 needs
    // the 60 of row 2. Above 200 the lookup does not return null but goes back to row 1.
    const Case cases[] = {
        {0, 1, false},   {10, 1, false},  {10.5f, 2, false},
        {100, 3, false}, {200, 4, false}, {250, 1, true},  // above every band: row 0 after the error line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        log.Clear();
        const auto row = ItemGetDataVOModel::Instance().FindBand(c.remaining);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.band);
        // Amounts 0 and 250 both give row 1, so only the log tells a real match from the fallback.
        EXPECT_EQ(log.Contains("ItemGetDataVO is error"), c.logged);
    }
}

TEST_F(RewardTablesTest, ItemGetDataDrawsAndDrawableTasks) {
    ASSERT_TRUE(LoadClient<ItemGetDataVOModel>(kItemBands));
    const ItemGetDataVOModel& table = ItemGetDataVOModel::Instance();
    engine::Random random(17);

    const ItemGetDataVO& small = *table.GetVO(1);
    std::set<int> cents;
    for (int i = 0; i < 2000; ++i) {
        const float amount = small.DrawAmount(random);
        // Widened to double before scaling. A float cannot hold 0.05 exactly, so the result is
        // compared with the nearest whole number within a small tolerance.
        const double hundredths = static_cast<double>(amount) * 100.0;
        ASSERT_NEAR(hundredths, std::round(hundredths), 1e-3);  // two decimals
        cents.insert(static_cast<int>(std::lround(hundredths)));
    }
    // The exact set shows both that 0.01 and 0.05 can be drawn and that nothing outside them
    // appears in 2000 tries.
    EXPECT_EQ(cents, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(small.ShowsTwoDecimals());
    EXPECT_FALSE(table.GetVO(3)->ShowsTwoDecimals());

    const ItemGetDataVO& big = *table.GetVO(3);
    struct Case {
        const char* what;
        int type;
        float collected;
        float maxCount;
        bool drawable;
    };
    // Row 3 draws at most 3, so with a maxCount of 100 the limit is 100 - 3 = 97, itself excluded.
    // From 96.9 the largest draw gives 99.9, still below 100; from 97 it could reach 100. Kind 9,
    // the cash item, skips this limit.
    const Case cases[] = {
        {"below maxCount less the top of the range", 0, 96.9f, 100, true},
        {"at maxCount less the top of the range", 0, 97, 100, false},
        {"near the end", 3, 99, 100, false},
        {"the cash item always", 9, 99.9f, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(big.CanDrawFor(c.type, c.collected, c.maxCount), c.drawable);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(RewardTablesTest, ItemGetDataShortRangeGivesTheFallbacksAndLogs) {
    ASSERT_TRUE(LoadClient<ItemGetDataVOModel>(kItemBands));
    // Row 4 has the range [2], one element where two are needed.
    const ItemGetDataVO& shortRow = *ItemGetDataVOModel::Instance().GetVO(4);
    engine::Random random(19);
    EXPECT_EQ(shortRow.DrawAmount(random), 0.0f);
    EXPECT_FALSE(shortRow.CanDrawFor(2, 0, 100));
    EXPECT_TRUE(shortRow.CanDrawFor(9, 0, 100));  // the cash item needs no range
    EXPECT_FALSE(shortRow.ShowsTwoDecimals());
    // CanDrawFor was called twice above but must have logged once: kind 2 reports the short range,
    // while the cash item is answered without looking at it.
    for (const char* reader : {"DrawAmount", "CanDrawFor", "ShowsTwoDecimals"}) {
        SCOPED_TRACE(reader);
        EXPECT_EQ(log.Count(LogType::Error, std::string("[ItemGetDataVOModel]") + reader +
                                                ": row 4 has 1 element(s) in itemRange, 2 needed"),
                  1);
    }
}

// ---- RewardsMax ----

TEST_F(RewardTablesTest, RewardsMaxByLoginDayAndPastTheEnd) {
    ASSERT_TRUE(LoadClient<RewardsMaxVOModel>(R"({"RewardsMax":[
        {"id":1,"allCashRewardsMax":200},{"id":2,"allCashRewardsMax":220},{"id":3,"allCashRewardsMax":240},
        {"id":4,"allCashRewardsMax":260},{"id":5,"allCashRewardsMax":300}
    ]})"));
    struct Case {
        int loginDays;
        int id;  // 0: no row
        float cap;
    };
    // A day at or past the row count of 5 uses the last id, so day 9 reads id 5. Smaller days are
    // used as the id directly, which is why day 0 finds nothing.
    const Case cases[] = {
        {3, 3, 240},                                         // the stated cases: day 3 uses id 3, day 9 id 5
        {9, 5, 300}, {1, 1, 200}, {4, 4, 260}, {5, 5, 300},  // equal to the row count: the last id
        {0, 0, 0},                                           // no row has id 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginDays);
        log.Clear();
        const auto row = RewardsMaxVOModel::Instance().GetCapRow(c.loginDays);
        if (c.id == 0) {
            EXPECT_EQ(row, nullptr);
            // A missing cap row is logged as a warning, not as an error, so a check that counts
            // errors would not notice it.
            EXPECT_EQ(log.Count(LogType::Warning, "[RewardsMaxVOModel]GetCapRow: no row with id 0"), 1);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->id, c.id);
            EXPECT_FLOAT_EQ(row->allCashRewardsMax, c.cap);
        }
    }
}

TEST_F(RewardTablesTest, RewardsMaxWithoutRowsGivesNothing) {
    ASSERT_TRUE(LoadClient<RewardsMaxVOModel>(R"({"RewardsMax":[]})"));
    // With no rows there is no last id to fall back on, so even an ordinary day gives null.
    EXPECT_EQ(RewardsMaxVOModel::Instance().GetCapRow(3), nullptr);
    // Only the start of the message is given, which leaves the id it reports out of this check.
    EXPECT_EQ(log.Count(LogType::Warning, "[RewardsMaxVOModel]GetCapRow"), 1);
}

}  // namespace
