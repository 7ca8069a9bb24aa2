/*
 * Drives the Combo weight tables from small JSON rows and from seeded random draws. Row id 0 holds
 * score thresholds, which pick a column, and the other rows are outcomes whose weights in that
 * column decide how often their id is drawn. The fixture loads rows into the shared ComboVOModel
 * instance and tallies draws from it, so a load has to come before a draw. The tests go from
 * column choice through weighted draws to faulty tables, and end with the two test variants, which
 * are separate models with tables of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlayTableTest.h"
#include "engine/runtime/Random.h"
#include "game/data/ComboVOModel.h"
#include "game/data/Combo_testVOModel.h"
#include "game/data/Combo_test_easyVOModel.h"

using namespace ProjectApp;
using engine::LogType;

namespace {

class ComboTablesTest : public qxtest::PlayTableTest {
protected:
    // Loads a Combo table of the given rows, e.g. R"({"id":0,"weights":[0,100]})".
    void LoadCombo(const std::string& rows) {
        // The rows are comma-separated objects without the enclosing array, which is added here. A
        // failed assertion leaves only this helper, so the calling test still runs on after a
        // failed load.
        ASSERT_TRUE(LoadClient<ComboVOModel>(R"({"Combo":[)" + rows + "]}"));
    }
    // How often each outcome wins in `draws` draws from a seeded source.
    std::map<int, int> Tally(int64_t score, int draws, uint32_t seed = 7) {
        // A new source per call makes a tally depend only on score, count and seed, not on earlier
        // tallies.
        engine::Random random(seed);
        std::map<int, int> wins;
        // An outcome gets a map entry only when it first wins, so a missing key means it was never
        // drawn. The tests rely on this with contains() and with whole-map comparisons.
        for (int i = 0; i < draws; ++i) ++wins[ComboVOModel::Instance().DrawOutcome(score, random)];
        return wins;
    }
};

TEST_F(ComboTablesTest, ThresholdColumnCountsTheThresholdsReached) {
    LoadCombo(R"({"id":0,"weights":[0,100,300]},{"id":1,"weights":[1,1,1]})");
    struct Case {
        int64_t score;
        int column;
    };
    // The column is the index of the last threshold that the score reaches, and an equal score
    // counts as reached. With 0, 100, 300, a score of 299 reaches two thresholds and gives column
    // 1, while 300 reaches three and gives column 2.
    const Case cases[] = {
        {0, 0},  {150, 1}, {1000, 2},                     // the stated cases
        {99, 0}, {100, 1}, {299, 1},  {300, 2}, {-5, 0},  // below every threshold: held to the first column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(ComboVOModel::Instance().ThresholdColumn(c.score), c.column);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ComboTablesTest, ThresholdColumnWithoutThresholdsIsTheFirst) {
    // An empty threshold list is accepted without an error line, unlike a missing row 0, which is
    // logged.
    LoadCombo(R"({"id":0,"weights":[]},{"id":1,"weights":[1]})");
    EXPECT_EQ(ComboVOModel::Instance().ThresholdColumn(500), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ComboTablesTest, WithoutTheThresholdRowTheFirstColumnIsUsedAndLogged) {
    // The weights are chosen so that the column shows in the result: column 0 weighs 0 and 4, so
    // outcome 3 takes every draw, whereas column 1 weighs 5 and 0 and would give outcome 2.
    LoadCombo(R"({"id":2,"weights":[0,5]},{"id":3,"weights":[4,0]})");
    EXPECT_EQ(ComboVOModel::Instance().ThresholdColumn(1000), 0);
    EXPECT_TRUE(log.Contains("[ComboVOModel]No threshold row (id 0): every draw uses column 0"));
    // Column 0: only outcome 3 weighs anything.
    EXPECT_EQ(Tally(1000, 50), (std::map<int, int>{{3, 50}}));
}

TEST_F(ComboTablesTest, DrawFollowsTheWeightsOfTheScoresColumn) {
    LoadCombo(R"({"id":0,"weights":[0,100,300]},
                 {"id":1,"weights":[1,0,0]},
                 {"id":2,"weights":[3,0,5]},
                 {"id":3,"weights":[0,2,5]})");
    // Column 0: outcomes 1 and 2 in about 1 : 3; outcome 3 weighs 0 and never wins.
    const std::map<int, int> low = Tally(0, 4000);
    EXPECT_FALSE(low.contains(3));
    ASSERT_TRUE(low.contains(1) && low.contains(2));
    // Outcome 1 has 1 of the total weight 1 + 3 + 0, so its share is 0.25. Over 4000 draws the
    // standard deviation is about 0.007, which leaves the 0.03 margin at roughly four deviations.
    EXPECT_NEAR(low.at(1) / 4000.0, 0.25, 0.03);
    // Column 1: only outcome 3.
    EXPECT_EQ(Tally(150, 200), (std::map<int, int>{{3, 200}}));
    // Column 2: outcomes 2 and 3 evenly.
    const std::map<int, int> high = Tally(1000, 4000);
    EXPECT_FALSE(high.contains(1));
    // at() throws on an absent key, so presence is asserted before the share is read.
    ASSERT_TRUE(high.contains(2));
    EXPECT_NEAR(high.at(2) / 4000.0, 0.5, 0.03);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ComboTablesTest, SameSeedSameDraws) {
    LoadCombo(
        R"({"id":0,"weights":[0]},{"id":4,"weights":[1]},{"id":5,"weights":[1]},{"id":6,"weights":[1]})");
    // The source is rebuilt from the seed inside the lambda; sharing one source would continue its
    // sequence and the two runs would differ.
    auto draws = [](uint32_t seed) {
        engine::Random random(seed);
        std::vector<int> out;
        for (int i = 0; i < 32; ++i) out.push_back(ComboVOModel::Instance().DrawOutcome(0, random));
        return out;
    };
    const std::vector<int> first = draws(42);
    EXPECT_EQ(draws(42), first);
    // All three equally weighted outcomes must turn up in the 32 draws. Without this, a draw that
    // returned one constant would pass the comparison above.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);
}

TEST_F(ComboTablesTest, FaultyWeightsNeverBreakTheDraw) {
    struct Case {
        const char* what;
        const char* rows;
        std::map<int, int> wins;  // of 100 draws at score 1000 (column 1)
        const char* error;        // logged at load; null: no error line
    };
    // Row 0 is 0, 100 throughout, so score 1000 lands in column 1. In the negative-weight case
    // outcome 2 wins by its weight of 1 although outcome 3 is last, which tells it apart from the
    // last-outcome fallback. In the final case each weight fits an int, but 2000000000 +
    // 2000000000 = 4000000000 exceeds 2147483647.
    const Case cases[] = {
        {"all weights 0: the last outcome",
         R"({"id":0,"weights":[0,100]},{"id":1,"weights":[5,0]},{"id":2,"weights":[5,0]})",
         {{2, 100}},
         nullptr},
        {"a row too short for the column weighs 0",
         R"({"id":0,"weights":[0,100]},{"id":1,"weights":[5]},{"id":2,"weights":[0,3]})",
         {{2, 100}},
         "[ComboVOModel]Row 1 has 1 weights for 2 columns: the missing ones weigh 0"},
        {"every row too short: the last outcome",
         R"({"id":0,"weights":[0,100]},{"id":1,"weights":[]},{"id":2,"weights":[1]})",
         {{2, 100}},
         "[ComboVOModel]Row 2 has 1 weights for 2 columns"},
        {"a negative weight weighs 0",
         R"({"id":0,"weights":[0,100]},{"id":1,"weights":[0,-50]},{"id":2,"weights":[0,1]},{"id":3,"weights":[0,0]})",
         {{2, 100}},
         "[ComboVOModel]Row 1 has a negative weight: it weighs 0"},
        {"no outcome row: 0",
         R"({"id":0,"weights":[0,100]})",
         {{0, 100}},
         "[ComboVOModel]No outcome row: every draw gives 0"},
        {"weights past the int range: the last outcome",
         R"({"id":0,"weights":[0,100]},{"id":1,"weights":[0,2000000000]},{"id":2,"weights":[0,2000000000]})",
         {{2, 100}},
         "[ComboVOModel]Column 1 weighs 4000000000 in all, past the int range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one model instance and one log, so both are reset before the next rows
        // are loaded.
        Restart();
        LoadCombo(c.rows);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error));
        } else {
            EXPECT_EQ(log.Count(LogType::Error), 0);
        }
        // The draws work around the fault without logging it again.
        log.Clear();
        EXPECT_EQ(Tally(1000, 100), c.wins);
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
}

TEST_F(ComboTablesTest, TestVariantsLoadWithTheSameColumns) {
    // The extra parentheses keep the commas of the template argument list from being read as
    // separate macro arguments. The second thresholds differ (10, 20, 30), so a model that took
    // another table's rows would be noticed.
    ASSERT_TRUE((LoadClient<ComboVOModel, Combo_testVOModel, Combo_test_easyVOModel>(R"({
        "Combo":[{"id":0,"weights":[0,10]}],
        "Combo_test":[{"id":0,"weights":[0,20]},{"id":1,"weights":[3,4]}],
        "Combo_test_easy":[{"id":0,"weights":[0,30]},{"id":1,"weights":[5,6]},{"id":2,"weights":[7,8]}]})")));
    EXPECT_EQ(Combo_testVOModel::Instance().Count(), 2);
    EXPECT_EQ(Combo_testVOModel::Instance().GetVO(1)->weights, (std::vector<int>{3, 4}));
    EXPECT_EQ(Combo_test_easyVOModel::Instance().Count(), 3);
    EXPECT_EQ(Combo_test_easyVOModel::Instance().GetVO(0)->weights, (std::vector<int>{0, 30}));
    EXPECT_EQ(Combo_test_easyVOModel::Instance().GetVOByIndex(2)->weights, (std::vector<int>{7, 8}));
}

}  // namespace
