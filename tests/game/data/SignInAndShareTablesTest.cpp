/*
 * Checks the sign-in tables and the share table on a few inline rows. Sign-in rewards are found by
 * day number and share entries by the text in their jump column; both lookups return null when
 * nothing fits, so callers must test the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayTableTest.h"
#include "game/data/CheckInVOModel.h"
#include "game/data/NewSignsVOModel.h"
#include "game/data/ShareConfigVOModel.h"

using namespace ProjectApp;

namespace {

class SignInAndShareTablesTest : public qxtest::PlayTableTest {};

TEST_F(SignInAndShareTablesTest, SignInDayUsesTheRowBeforeIt) {
    // Rows 4 to 6 leave out several columns and the load must still succeed.
    ASSERT_TRUE((LoadClient<NewSignsVOModel, CheckInVOModel>(R"({
        "NewSigns":[
            {"id":1,"reward":100,"rewardType":0,"interstitial":0,"video":0},
            {"id":2,"reward":200,"rewardType":0,"interstitial":1,"video":0},
            {"id":3,"reward":300,"rewardType":1,"interstitial":0,"video":1},
            {"id":4,"reward":400},{"id":5,"reward":500},{"id":6,"reward":600},
            {"id":7,"reward":7000,"rewardType":2,"video":1}],
        "CheckIn":[{"id":1,"reward":10,"interstitial":1,"video":0}]})")));
    const NewSignsVOModel& signs = NewSignsVOModel::Instance();
    struct Case {
        int day;
        int reward;  // -1: no row
    };
    // Days count from 1, so day 1 reads the first row and day 7 the seventh. Day 8 does not wrap
    // round to the start, and zero or negative days find no row.
    const Case cases[] = {{1, 100}, {2, 200}, {7, 7000}, {8, -1}, {0, -1}, {-3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const auto row = signs.GetDayVO(c.day);
        // A negative reward marks a case without a row, so real rewards in this data must not be
        // negative.
        if (c.reward < 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->reward, c.reward);
        }
    }
    EXPECT_EQ(signs.GetDayVO(2)->interstitial, 1);
    EXPECT_EQ(signs.GetDayVO(3)->video, 1);
    EXPECT_EQ(signs.GetDayVO(3)->rewardType, 1);
    // Loaded by the same call as NewSigns, but read by row id, not by day.
    const auto checkIn = CheckInVOModel::Instance().GetVO(1);
    ASSERT_NE(checkIn, nullptr);
    EXPECT_EQ(checkIn->reward, 10);
    EXPECT_EQ(checkIn->interstitial, 1);
}

TEST_F(SignInAndShareTablesTest, ShareEntryByJumpIsTheFirstMatch) {
    ASSERT_TRUE(LoadClient<ShareConfigVOModel>(R"({"ShareConfig":[
        {"id":1,"jump":"Facebook","androidLink":"https://example.com/fb"},
        {"id":2,"jump":"Youtube","androidLink":"https://example.com/yt"},
        {"id":3,"jump":"Facebook","androidLink":"https://example.com/fb2"}]})"));
    const ShareConfigVOModel& share = ShareConfigVOModel::Instance();
    // Facebook stands in rows 1 and 3; the id checked next shows that row 1 wins.
    ASSERT_NE(share.GetVOByJump("Facebook"), nullptr);
    EXPECT_EQ(share.GetVOByJump("Facebook")->id, 1);
    EXPECT_EQ(share.GetVOByJump("Youtube")->androidLink, "https://example.com/yt");
    EXPECT_EQ(share.GetVOByJump("facebook"), nullptr);  // names match exactly
    EXPECT_EQ(share.GetVOByJump("Invite"), nullptr);
}

}  // namespace
