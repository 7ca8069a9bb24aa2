/*
 * Loads three daily tasks with overlapping combo ranges and checks which one FindTask picks. The
 * search takes the first row in table order whose range, both ends included, holds the combo and
 * whose completion count is still below its total.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayTableTest.h"
#include "game/data/DailyTaskVOModel.h"

using namespace ProjectApp;

namespace {

class DailyTaskTableTest : public qxtest::PlayTableTest {};

TEST_F(DailyTaskTableTest, FindsTheFirstUnfinishedTaskAcceptingTheCombo) {
    ASSERT_TRUE(LoadClient<DailyTaskVOModel>(R"({"DailyTask":[
        {"id":0,"minCombo":1,"maxCombo":4,"reward":50,"total":2,"content":"small","isDouble":true,"hasGpCard":false},
        {"id":1,"minCombo":5,"maxCombo":9,"reward":100,"total":3},
        {"id":2,"minCombo":5,"maxCombo":12,"reward":150,"total":1}
    ]})"));
    const DailyTaskVOModel& tasks = DailyTaskVOModel::Instance();
    ASSERT_EQ(tasks.Count(), 3);
    struct Case {
        const char* what;
        int combo;
        std::vector<int> completions;
        int task;  // -1: none
    };
    // Completions run parallel to the rows. Combo 5 fits tasks 1 and 2; with counts 0, 3, 0 task 1
    // has reached its total of 3, so task 2 is found. With counts 0, 3 and combo 10, task 2 has no
    // entry, which reads as 0 completions.
    const Case cases[] = {
        {"combo 5 goes to the 5..9 task", 5, {0, 0, 0}, 1},
        {"5..9 finished: the next one accepting 5", 5, {0, 3, 0}, 2},
        {"both finished", 5, {0, 3, 1}, -1},
        {"lower bound", 1, {1, 0, 0}, 0},
        {"upper bound", 4, {0, 0, 0}, 0},
        {"first task finished at its total", 4, {2, 0, 0}, -1},
        {"beyond every range", 13, {0, 0, 0}, -1},
        {"below every range", 0, {0, 0, 0}, -1},
        {"no counts yet (before the daily reset)", 9, {}, 1},
        {"counts shorter than the table", 10, {0, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = tasks.FindTask(c.combo, c.completions);
        if (c.task < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            // Stops before the null pointer would be dereferenced.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->id, c.task);
        }
    }
    const auto first = tasks.GetVOByIndex(0);
    EXPECT_EQ(first->reward, 50);
    EXPECT_EQ(first->content, "small");
    EXPECT_TRUE(first->isDouble);
    EXPECT_FALSE(first->hasGpCard);
}

}  // namespace
