// The trial's limits, its state arithmetic on the server clock and the page
// the screen takes for each state.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TrialTest.h"

namespace {

using ProjectApp::PayPalTrialModel;
using AdButton = ProjectApp::PayPalTrialModel::AdButton;
using trialtest::TrialTest;

using PayPalTrialModelTest = TrialTest;

// The configured hours are multiplied by 3600: 1.5 hours online give 5400 and the 0.25 hour
// threshold gives 900. The cooldown is configured in seconds already and the hours one video
// removes stay hours. The exact comparison of the sent messages also shows that one game start
// asks once, for both fields together.
TEST_F(PayPalTrialModelTest, TheGameStartTurnsTheConfiguredHoursIntoWholeSecondsAndAsksForTheState) {
    GameStart();
    EXPECT_EQ(trial->RequireOnlineSeconds, 5400);
    EXPECT_EQ(trial->AdThresholdSeconds, 900);
    EXPECT_EQ(trial->AdCooldownSeconds, 300);
    EXPECT_EQ(trial->AdDailyLimit, 5);
    EXPECT_FLOAT_EQ(trial->AdReduceHours, 0.5f);
    EXPECT_DOUBLE_EQ(trial->FirstRedeemUsd, 1.0);
    EXPECT_EQ(trial->RequireFriendsCount, 3);
    EXPECT_EQ(Sent(),
              std::vector<std::string>{R"({"type":"C2S_info","data":{"fields":["paypal_trial","invite"]}})"});

    // Hours that are no whole second are cut toward zero.
    auto conf = DefaultConf();
    conf.require_online_time = 0.0001f;             // 0.36 s
    conf.ads_cooling_time_threshold = 1.0f / 7.0f;  // 514.28 s
    ApplyConf(conf);
    // The limits are taken over at the game start, so the changed configuration needs another one
    // before it is looked at.
    GameStart();
    EXPECT_EQ(trial->RequireOnlineSeconds, 0);
    EXPECT_EQ(trial->AdThresholdSeconds, 514);
}

TEST_F(PayPalTrialModelTest, WithoutTheTrialInTheLoginTheLimitsStayAtZeroAndTheTrialCountsAsComplete) {
    // This reply carries no configuration and is applied over the default one from the fixture,
    // before the game start reads it.
    login->Apply(ProjectApp::Protocol::S2C_reg_login_data{}, kStartSeconds);
    GameStart();
    EXPECT_EQ(trial->RequireOnlineSeconds, 0);
    EXPECT_EQ(trial->RequireFriendsCount, 0);
    DeliverTrialState(R"({"is_got":false,"last_ad_time":0,"today_watchad_cnt":0,"valid_online_time":0})");
    // With 0 seconds and 0 friends required, both conditions hold from the first state on, so the
    // choice falls through to the complete page. The amount, also 0, is what keeps the trial from
    // being offered.
    EXPECT_EQ(trial->ChooseState(),
              (PayPalTrialModel::ScreenState{PayPalTrialModel::kPageComplete, AdButton::Unchanged}));
    EXPECT_FALSE(trial->IsAvailable()) << "a trial of 0 USD is not offered";
}

TEST_F(PayPalTrialModelTest, TheStateSetsTheDeadlinesOnTheServerClock) {
    GameStart();
    DeliverTrialState(
        R"({"is_got":false,"last_ad_time":1767225500,"today_watchad_cnt":2,"valid_online_time":1800,"last_beat_time":7})");
    // The deadline is the present time plus what is still missing: 5400 - 1800 = 3600 seconds
    // after the start. The next video counts from the last one instead, so its time does not
    // depend on when the state arrives.
    EXPECT_EQ(trial->OnlineDoneTime, kStartSeconds + 5400 - 1800);
    EXPECT_EQ(trial->NextAdTime, 1767225500 + 300);
    EXPECT_EQ(trial->TodayAdCount, 2);
    EXPECT_EQ(trial->ValidOnlineSeconds, 1800);
    EXPECT_FALSE(trial->IsGot);
    EXPECT_EQ(trial->GetOnlineDoneCount(), 0);
    EXPECT_EQ(updates, 1);

    // Once the clock reaches the deadline the online condition holds.
    wall->AdvanceMillis((5400 - 1800 - 1) * 1000);
    // 3599 of the 3600 missing seconds have gone by here. The next second puts the clock exactly
    // on the deadline, which already counts as reached, and no new state from the server is needed
    // for that.
    EXPECT_EQ(trial->GetOnlineDoneCount(), 0);
    wall->AdvanceMillis(1000);
    EXPECT_EQ(trial->GetOnlineDoneCount(), 1);
}

// The conditions are tried in order: time and friends, time alone, too near the goal or no videos
// left today, cooldown over, and otherwise cooling down. Page 0 therefore appears with the button
// either disabled or enabled, and the page number alone does not tell whether a video can be
// watched.
TEST_F(PayPalTrialModelTest, ThePageFollowsTheFirstConditionThatHolds) {
    GameStart();
    const struct {
        const char* what;
        int32_t validOnline;
        int friends;
        int32_t adsToday;
        // With a cooldown of 300 s, 301 puts the next video one second in the past and allows it.
        // 300 puts it exactly at the present second, which still counts as cooling down.
        int32_t lastAdAgo;  // seconds before now
        PayPalTrialModel::ScreenState state;
    } cases[] = {
        {"online reached with enough friends", 5400, 3, 0, 1000, {3, AdButton::Unchanged}},
        {"online reached beyond the goal", 6000, 4, 0, 1000, {3, AdButton::Unchanged}},
        {"online reached, friends missing", 5400, 2, 0, 1000, {2, AdButton::Unchanged}},
        {"600 s missing within a 900 s threshold", 4800, 0, 0, 1000, {0, AdButton::Disabled}},
        {"exactly at the threshold", 4500, 0, 0, 1000, {0, AdButton::Disabled}},
        {"today's videos used up", 1000, 0, 5, 1000, {0, AdButton::Disabled}},
        {"next video allowed", 1000, 0, 4, 301, {0, AdButton::Enabled}},
        {"cooldown ends this very second", 1000, 0, 4, 300, {1, AdButton::Disabled}},
        {"cooling down", 1000, 0, 4, 10, {1, AdButton::Disabled}},
    };
    for (const auto& c : cases) {
        ProjectApp::Protocol::PayPalTrialInfo state;
        state.valid_online_time = c.validOnline;
        state.today_watchad_cnt = c.adsToday;
        state.last_ad_time = static_cast<int32_t>(Now() - c.lastAdAgo);
        trial->ApplyTrialInfo(state, Now());
        // Default-made entries are enough, because the page depends on how many friends there are
        // and not on who they are.
        std::vector<ProjectApp::Protocol::FriendInfo> friends(static_cast<size_t>(c.friends));
        trial->ReplaceFriends(friends);
        EXPECT_EQ(trial->ChooseState(), c.state) << c.what;
    }
}

TEST_F(PayPalTrialModelTest, RedeemNeedsTheTimeTheFriendsAnUngotTrialAndTheGiftsSwitch) {
    GameStart();
    const std::vector<ProjectApp::Protocol::FriendInfo> three(3);
    // The first row meets every condition and each later row breaks exactly one of them, so a
    // failing row names the condition that is not checked. 5399 is one second short of the 5400
    // required.
    const struct {
        const char* what;
        bool got;
        int32_t validOnline;
        size_t friends;
        bool giftsOn;
        bool canRedeem;
    } cases[] = {
        {"all met", false, 5400, 3, true, true},
        {"already got", true, 5400, 3, true, false},
        {"time missing", false, 5399, 3, true, false},
        {"a friend missing", false, 5400, 2, true, false},
        {"gifts switched off", false, 5400, 3, false, false},
    };
    // Each pass sets the switch, the state and the friends anew, so no row leans on what the row
    // before it left behind.
    for (const auto& c : cases) {
        ProjectApp::Protocol::S2C_reg_login_data reply;
        reply.basic.emplace().gifts_switch = c.giftsOn;
        info->ApplyLogin(reply);
        ProjectApp::Protocol::PayPalTrialInfo state;
        state.is_got = c.got;
        state.valid_online_time = c.validOnline;
        trial->ApplyTrialInfo(state, Now());
        trial->ReplaceFriends(std::vector<ProjectApp::Protocol::FriendInfo>(c.friends));
        EXPECT_EQ(trial->CanRedeem(), c.canRedeem) << c.what;
    }
}

}  // namespace
