// The development peer's PayPal trial: the state it keeps per account on the
// clock of the test, the video reductions it grants and refuses, the invited
// friends, and the error switch of each of the trial's replies.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoggedInAnswersTest.h"
#include "LoggedInPeer.h"
#include "PeerRequests.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace {

using namespace ProjectApp::Protocol;

// Checks the trial by calling the answers object directly, with the test's clock moved by hand, so
// hours of online time pass without waiting. The helpers turn a typed request into JSON, send it
// on the session that the base fixture logged in, and read the single reply back into its type.
// Trial state builds up in the fixture's store and clock, so the order of the steps within a case
// matters. The error switches belong to the server, so the last case talks to a running peer over
// a connection instead.
class PayPalTrialAnswersTest : public qxtest::LoggedInAnswersTest {
protected:
    PayPalTrialAnswersTest() : LoggedInAnswersTest("device-trial") {}

    // Reports a wrong reply count with EXPECT and returns nullopt, since gtest's ASSERT macros
    // cannot be used in a function that returns a value. Callers must therefore test the result
    // before reading it.
    template <typename Reply>
    std::optional<Reply> Ask(const std::string& request) {
        const auto replies = answers->Answer(session, request);
        EXPECT_EQ(replies.size(), 1u) << request;
        if (replies.size() != 1) return std::nullopt;
        return ProtoJson::Read<Reply>(replies[0].json);
    }
    std::optional<PayPalTrialInfo> TrialState() {
        C2S_info info;
        info.data.emplace().fields = {C2S_info::field_paypal_trial};
        const auto reply = Ask<S2C_info>(ProtoJson::Write(info));
        if (!reply || !reply->data) return std::nullopt;
        return reply->data->paypal_trial;
    }
    // Returns the reply's status, where the cases expect 0 for a granted video and 1 for a refused
    // one; -1 marks a missing reply, so it can't pass for either.
    int32_t Reduce() {
        const auto reply = Ask<S2C_paypaltrial_reduce_time>(ProtoJson::Write(C2S_paypaltrial_reduce_time()));
        return reply && reply->data ? reply->data->status : -1;
    }
};

// The units differ: the cooldown is in seconds, while the threshold, the reduction and the
// required time are in hours. The cases below work in seconds: 0.25 is 900, 0.5 is 1800 and 3.0 is
// 10800.
TEST_F(PayPalTrialAnswersTest, TheLoginCarriesTheTrialsLimits) {
    ASSERT_TRUE(loginReply && loginReply->data && loginReply->data->conf);
    const auto& conf = loginReply->data->conf->paypal_trial;
    ASSERT_TRUE(conf);
    EXPECT_EQ(conf->ads_cooldown_time, 60);
    EXPECT_EQ(conf->ads_daily_limit, 5);
    EXPECT_FLOAT_EQ(conf->ads_cooling_time_threshold, 0.25f);
    EXPECT_FLOAT_EQ(conf->ads_reduce_time, 0.5f);
    EXPECT_EQ(conf->first_redeem_usd, 1);
    EXPECT_EQ(conf->require_friends_count, 3);
    EXPECT_FLOAT_EQ(conf->require_online_time, 3.0f);
}

TEST_F(PayPalTrialAnswersTest, OnlineTimeCountsFromTheFirstRequestAndVideosShortenItWithinTheirRules) {
    auto state = TrialState();
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->is_got);
    EXPECT_EQ(state->valid_online_time, 0);
    EXPECT_EQ(state->today_watchad_cnt, 0);
    EXPECT_EQ(state->last_ad_time, 0);

    now += 600;
    state = TrialState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->valid_online_time, 600);

    // A reduction adds half an hour and starts the 60 s cooldown.
    EXPECT_EQ(Reduce(), 0);
    state = TrialState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->valid_online_time, 600 + 1800);
    EXPECT_EQ(state->today_watchad_cnt, 1);
    EXPECT_EQ(state->last_ad_time, kStart + 600);
    now += 59;
    EXPECT_EQ(Reduce(), 1) << "still cooling down";
    state = TrialState();
    ASSERT_TRUE(state);
    // The refused request leaves the count alone and adds no half hour; only the 59 s that passed
    // are added.
    EXPECT_EQ(state->today_watchad_cnt, 1);
    EXPECT_EQ(state->valid_online_time, 600 + 1800 + 59);
    now += 1;
    EXPECT_EQ(Reduce(), 0);

    // 10800 s are required: 900 s before them no video is offered, and the count stops at them.
    now += 10800 - (2460 + 1800) - 900;
    // The online time is now 660 + 2 * 1800 + 5640 = 9900, which leaves exactly 900 s, so the
    // boundary itself is refused. The cooldown ended long ago and can't be the cause.
    EXPECT_EQ(Reduce(), 1) << "within the threshold";
    now += 5000;
    state = TrialState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->valid_online_time, 10800);
    EXPECT_EQ(state->today_watchad_cnt, 2);
}

TEST_F(PayPalTrialAnswersTest, FiveVideosADayAndANewDayStartsTheCountAgain) {
    ASSERT_TRUE(TrialState());
    // Steps of 60 s just satisfy the cooldown. At the sixth request the online time is 5 * 1800 +
    // 300 = 9300, still 1500 s short of the goal and outside the threshold, so only the daily
    // limit can refuse it.
    const int32_t granted[] = {0, 0, 0, 0, 0, 1};
    for (const int32_t status : granted) {
        EXPECT_EQ(Reduce(), status);
        now += 60;
    }
    auto state = TrialState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->today_watchad_cnt, 5);
    EXPECT_EQ(state->valid_online_time, 5 * 1800 + 6 * 60);
    // kStart is midnight UTC, so this is the first second of the next day.
    now = kStart + 86400;
    state = TrialState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->today_watchad_cnt, 0);
}

TEST_F(PayPalTrialAnswersTest, TheInviteNamesTheDevelopmentFriendsAndTheFriendsReplyDescribesThem) {
    C2S_info info;
    info.data.emplace().fields = {C2S_info::field_paypal_trial, C2S_info::field_invite};
    const auto reply = Ask<S2C_info>(ProtoJson::Write(info));
    ASSERT_TRUE(reply && reply->data && reply->data->invite && reply->data->invite->friends);
    EXPECT_EQ(*reply->data->invite->friends, (std::vector<std::string>{"DEVFRIEND1", "DEVFRIEND2"}));
    EXPECT_TRUE(reply->data->paypal_trial);

    C2S_friends_info ask;
    ask.data.emplace().uids = std::vector<std::string>{"DEVFRIEND1", "DEVFRIEND2"};
    const auto friends = Ask<S2C_friends_info>(ProtoJson::Write(ask));
    ASSERT_TRUE(friends && friends->data && friends->data->result);
    ASSERT_EQ(friends->data->result->size(), 2u);
    EXPECT_EQ((*friends->data->result)[0].uid, "DEVFRIEND1");
    EXPECT_EQ((*friends->data->result)[1].nick, "Player DEVFRIEND2");
}

TEST(PayPalTrialErrorSwitchTest, EachTrialReplyCarriesItsErrorWhenSwitched) {
    qxtest::LoggedInPeer peer("device-trial-errors");
    ASSERT_TRUE(peer.loggedIn);

    C2S_info info;
    info.data.emplace().fields = {C2S_info::field_paypal_trial};
    C2S_friends_info friends;
    friends.data.emplace().uids = std::vector<std::string>{"DEVFRIEND1"};
    const struct {
        const char* reply;
        std::string request;
    } cases[] = {
        {"S2C_info", ProtoJson::Write(info)},
        {"S2C_friends_info", ProtoJson::Write(friends)},
        {"S2C_paypaltrial_reduce_time", ProtoJson::Write(C2S_paypaltrial_reduce_time())},
    };
    for (const auto& c : cases) {
        // The helper's ASSERTs return only from the helper, so this wrapper is what ends the case
        // when one fails.
        ASSERT_NO_FATAL_FAILURE(peer.ExpectErrorReply(c.reply, c.request));
        // The same request goes out again on the same connection, to show that the error was tied
        // to the switch and did not stick to the session.
        ASSERT_TRUE(peer.client.SendText(c.request));
        const auto fine = ZendricCore::JsonValue::Parse(peer.client.Read().data);
        ASSERT_TRUE(fine) << c.reply;
        EXPECT_EQ(fine->Find("err").GetString().value_or(""), "") << c.reply << " after the switch is off";
    }
}

}  // namespace
