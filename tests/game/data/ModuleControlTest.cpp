/*
 * Loads three module rows and checks the daily use limit and the closed flag looked up by key. The
 * first login day uses newUseCount, other days use useCount, and a key without a row is open and
 * unlimited.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayTableTest.h"
#include "game/data/ModuleControlVOModel.h"
#include "game/data/ModuleControlVOSKey.h"

using namespace ProjectApp;

namespace {

class ModuleControlTest : public qxtest::PlayTableTest {};

TEST_F(ModuleControlTest, LimitDependsOnTheFirstLoginDayAndMissingRowsAreUnlimited) {
    // The third row leaves out isClose, which then reads as false.
    ASSERT_TRUE(LoadClient<ModuleControlVOModel>(R"({"ModuleControl":[
        {"id":1,"key":"reward","isClose":false,"newUseCount":10,"useCount":3},
        {"id":2,"key":"eggs","isClose":true,"newUseCount":5,"useCount":5},
        {"id":3,"key":"ppCardFish","newUseCount":-1,"useCount":-1}
    ]})"));
    const ModuleControlVOModel& modules = ModuleControlVOModel::Instance();
    struct Case {
        const char* key;
        int loginDays;
        int limit;
        bool closed;
    };
    // For "reward", day 1 gives 10 while days 2 and 0 give 3, so the test is equality with 1, not
    // "up to 1". A closed module still reports its limit, as "eggs" does with 5; callers have to
    // ask for the flag separately.
    const Case cases[] = {
        {ModuleControlVOSKey::reward, 1, 10, false},  // first login day
        {ModuleControlVOSKey::reward, 2, 3, false},
        {ModuleControlVOSKey::reward, 0, 3, false},  // only day 1 is the first login day
        {ModuleControlVOSKey::eggs, 1, 5, true},
        {ModuleControlVOSKey::ppCardFish, 7, -1, false},  // a row may say unlimited too
        {ModuleControlVOSKey::doubleCoin, 1, -1, false},  // no row
        {"", 2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " day " + std::to_string(c.loginDays));
        EXPECT_EQ(modules.GetUseLimit(c.key, c.loginDays), c.limit);
        EXPECT_EQ(modules.IsClosed(c.key), c.closed);
    }
    EXPECT_EQ(ModuleControlVOModel::Unlimited, -1);
}

}  // namespace
