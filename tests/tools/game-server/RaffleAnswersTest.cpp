// The development peer's raffle: the configuration every login carries, the
// state it keeps per account on the clock of the test (purchases charged at
// the discounted price, the daily free ticket, video tickets, the draw's
// reveal and its prize claimed once, the history), and the error switch of
// each of the raffle's replies.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoggedInAnswersTest.h"
#include "LoggedInPeer.h"
#include "PeerRequests.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

namespace {

using namespace ProjectApp::Protocol;
using ProjectTools::GameServerAnswers;

// Each helper sends a request as JSON and reads the answer back, while Credit and SetCredit go
// straight to the store. This lets a test compare what the peer says with what it has kept.
class RaffleAnswersTest : public qxtest::LoggedInAnswersTest {
protected:
    RaffleAnswersTest() : LoggedInAnswersTest("device-raffle") {}

    S2C_common_raffle_extra_info_data State() {
        const auto replies = Send(ProtoJson::Write(C2S_common_raffle_extra_info()));
        EXPECT_EQ(replies.size(), 1u);
        // A missing or unreadable reply becomes default data, so the caller's value checks can go
        // on without touching an empty optional.
        const auto reply = replies.empty() ? std::nullopt : ProtoJson::Read<S2C_common_raffle_extra_info>(replies[0].json);
        return reply && reply->data ? *reply->data : S2C_common_raffle_extra_info_data{};
    }
    // The error text of the purchase's reply; "" when done.
    std::string Buy(int32_t offer) {
        C2S_common_raffle_pool_buy_ticket request;
        request.data.emplace().price_type = offer;
        const auto replies = Send(ProtoJson::Write(request));
        // A completed purchase also sends the new balance, so the number of replies varies. The
        // purchase's own reply comes first and is the one read here.
        EXPECT_FALSE(replies.empty());
        const auto reply = replies.empty() ? std::nullopt : ProtoJson::Read<S2C_common_raffle_pool_buy_ticket>(replies[0].json);
        return reply ? reply->err : "no reply";
    }
    std::string FreeTicket(bool byVideo) {
        C2S_common_raffle_pool_free_ticket request;
        // The same request serves both kinds of free ticket: false takes the daily one, true the
        // one earned by a video.
        request.data.emplace().ad = byVideo;
        const auto replies = Send(ProtoJson::Write(request));
        EXPECT_EQ(replies.size(), 1u);
        const auto reply = replies.empty() ? std::nullopt : ProtoJson::Read<S2C_common_raffle_pool_free_ticket>(replies[0].json);
        return reply ? reply->err : "no reply";
    }
    // Returns the raw replies because their count matters: a claim with nothing to pay gets one
    // reply, a paid claim gets two.
    std::vector<GameServerAnswers::Reply> Claim() {
        C2S_get_common_raffle_reward request;
        request.data.emplace();
        return Send(ProtoJson::Write(request));
    }
    int64_t Credit() { return store.ReadBalances(session.uid).credit; }
    void SetCredit(int64_t credit) {
        // The balances are read first so that the other fields are written back unchanged.
        auto balances = store.ReadBalances(session.uid);
        balances.credit = credit;
        // A failed assertion here leaves just this helper; the calling test carries on.
        ASSERT_TRUE(store.WriteBalances(session.uid, balances));
    }
};

TEST_F(RaffleAnswersTest, TheLoginCarriesTheRafflesShopPrizesAndTickets) {
    ASSERT_TRUE(loginReply && loginReply->data && loginReply->data->conf);
    const Conf& conf = *loginReply->data->conf;
    ASSERT_TRUE(conf.shop && conf.reward);
    ASSERT_EQ(conf.shop->size(), 3u);
    EXPECT_EQ((*conf.shop)[0].price, 100);
    EXPECT_EQ((*conf.shop)[1].tickets, 5);
    EXPECT_EQ((*conf.shop)[2].price, 800);
    ASSERT_EQ(conf.reward->size(), 3u);
    // The third prize, type 2 worth 500, is the one that the revealed draw pays out in the claim
    // test below.
    EXPECT_EQ((*conf.reward)[2].type, 2);
    EXPECT_EQ((*conf.reward)[2].value, 500);
    EXPECT_EQ(conf.daily_free, 1);
    EXPECT_FLOAT_EQ(conf.sale_rate, 0.05f);
    EXPECT_FLOAT_EQ(conf.sale_max, 0.3f);
    EXPECT_EQ(conf.ad_cnt, 5);
    EXPECT_EQ(conf.ad_wait_time, 30);
}

TEST_F(RaffleAnswersTest, APurchaseIsChargedTheDiscountedPriceAndRefusedWithoutTheCredit) {
    SetCredit(1000);
    EXPECT_EQ(Buy(1), "");
    EXPECT_EQ(Credit(), 1000 - 450);
    // The second purchase of the same offer gets the 0.05 rate: 450 * 0.95 = 427.5, charged as
    // 428, which leaves 1000 - 450 - 428 = 122.
    EXPECT_EQ(Buy(1), "") << "5% off: 428 after rounding up";
    EXPECT_EQ(Credit(), 1000 - 450 - 428);
    const S2C_common_raffle_extra_info_data state = State();
    // Two purchases of offer 1 at 5 tickets each make 10.
    EXPECT_EQ(state.ticket, 10);
    EXPECT_EQ(state.cur_buy_cnt1, 2);

    // The pool is full: the draw closes until its reveal.
    EXPECT_NE(state.reveal_time, 0);
    // Far more than offer 0 costs, so the refusal can't come from a lack of credit, and the
    // unchanged 1000 shows that nothing was charged.
    SetCredit(1000);
    EXPECT_EQ(Buy(0), "DRAW CLOSED");
    EXPECT_EQ(Credit(), 1000);
}

TEST_F(RaffleAnswersTest, APurchaseBeyondTheBalanceOrTheShopChangesNothing) {
    // One less than the price of offer 0, which is 100. Offer 3 is the first index past the three
    // offers of the shop, 0 to 2.
    SetCredit(99);
    EXPECT_EQ(Buy(0), "NOT ENOUGH CREDIT");
    EXPECT_EQ(Buy(3), "BAD REQUEST");
    EXPECT_EQ(Credit(), 99);
    EXPECT_EQ(State().ticket, 0);

    // Exactly the price: the purchase goes through and the balance message reports 100 - 100 = 0.
    // The request is sent directly because Buy would drop that second reply.
    SetCredit(100);
    const auto replies = Send(R"({"type":"C2S_common_raffle_pool_buy_ticket","data":{"price_type":0}})");
    ASSERT_EQ(replies.size(), 2u) << "the new balance follows the reply";
    const auto credit = ProtoJson::Read<S2C_update_credit>(replies[1].json);
    ASSERT_TRUE(credit && credit->data);
    EXPECT_EQ(credit->data->credit, 0);
}

TEST_F(RaffleAnswersTest, TheFreeTicketIsTakenOnceADayAndVideoTicketsEveryHalfHour) {
    EXPECT_EQ(State().is_free, 1);
    EXPECT_EQ(FreeTicket(false), "");
    EXPECT_EQ(FreeTicket(false), "ALREADY TAKEN");
    EXPECT_EQ(State().is_free, 0);
    EXPECT_EQ(State().ticket, 1);

    EXPECT_EQ(FreeTicket(true), "");
    // One of the day's five video tickets is used, and its time is recorded as the clock's start
    // because the clock has not moved yet.
    EXPECT_EQ(State().ad_lefts, 4);
    EXPECT_EQ(State().last_ad_buy_time, kStart);
    // One second short of the 30 minutes that the login announces as the wait. The next step
    // reaches the limit exactly, which is already enough.
    now += 30 * 60 - 1;
    EXPECT_EQ(FreeTicket(true), "NO VIDEO TICKET");
    now += 1;
    EXPECT_EQ(FreeTicket(true), "");
    // One daily ticket and two video tickets; the refused attempts added none.
    EXPECT_EQ(State().ticket, 3);

    // 86400 seconds after the start the daily ticket is back, and the video count is at its full 5
    // again.
    now = kStart + 86400;
    EXPECT_EQ(State().is_free, 1) << "a new day";
    EXPECT_EQ(State().ad_lefts, 5);
}

TEST_F(RaffleAnswersTest, TheRevealedDrawsPrizeIsPaidOnceAndItsWinnerJoinsTheHistory) {
    // Offer 2 costs the whole 800, so the balance is 0 afterwards and the 500 seen later is the
    // prize alone. This single purchase also closes the draw, as its reveal time shows.
    SetCredit(800);
    ASSERT_EQ(Buy(2), "");
    const int64_t revealAt = State().reveal_time;
    EXPECT_EQ(revealAt, kStart + 120);
    EXPECT_EQ(Claim().size(), 1u) << "nothing waits before the reveal";

    // Moving the clock to the reveal time itself is enough; the state asked for at that moment
    // already shows the result and an open draw without tickets.
    now = revealAt;
    const S2C_common_raffle_extra_info_data revealed = State();
    EXPECT_EQ(revealed.rank, 3);
    EXPECT_EQ(revealed.last_reward, 1);
    EXPECT_EQ(revealed.reward_type, 2);
    EXPECT_EQ(revealed.credit, 500);
    EXPECT_EQ(revealed.reveal_time, 0) << "a new draw is open";
    EXPECT_EQ(revealed.ticket, 0);

    const auto paid = Claim();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(ProtoJson::Read<S2C_get_common_raffle_reward>(paid[0].json)->err, "");
    EXPECT_EQ(Credit(), 500);
    // The first claim used up the prize, so the second gets a single refusal, the balance stays at
    // 500 and the state stops offering a reward.
    const auto again = Claim();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(ProtoJson::Read<S2C_get_common_raffle_reward>(again[0].json)->err, "NO REWARD");
    EXPECT_EQ(Credit(), 500);
    EXPECT_EQ(State().last_reward, 0);

    const auto history = ProtoJson::Read<S2C_common_raffle_history>(
        Send(ProtoJson::Write(C2S_common_raffle_history()))[0].json);
    ASSERT_TRUE(history && history->data && history->data->history);
    ASSERT_EQ(history->data->history->size(), 3u);
    // Entries run from oldest to newest, so the draw just revealed is at the back, with the 10
    // tickets bought and its reveal time.
    const HistoryInfo& latest = history->data->history->back();
    EXPECT_EQ(latest.NO, 3);
    EXPECT_EQ(latest.price, 50);
    EXPECT_EQ(latest.ticket, 10);
    EXPECT_EQ(latest.revealed_time, kStart + 120);
}

TEST(RaffleErrorSwitchTest, EachRaffleReplyCarriesItsErrorWhenSwitched) {
    qxtest::LoggedInPeer peer("device-raffle-errors");
    ASSERT_TRUE(peer.loggedIn);

    C2S_common_raffle_pool_free_ticket byVideo;
    byVideo.data.emplace().ad = true;
    const struct {
        const char* reply;
        std::string request;
    } cases[] = {
        {"S2C_common_raffle_extra_info", ProtoJson::Write(C2S_common_raffle_extra_info())},
        {"S2C_common_raffle_history", ProtoJson::Write(C2S_common_raffle_history())},
        {"S2C_common_raffle_pool_free_ticket", ProtoJson::Write(byVideo)},
        {"S2C_get_common_raffle_reward", ProtoJson::Write(C2S_get_common_raffle_reward())},
        // Last: a done purchase is followed by the new balance.
        {"S2C_common_raffle_pool_buy_ticket", R"({"type":"C2S_common_raffle_pool_buy_ticket","data":{"price_type":0}})"},
    };
    for (const auto& c : cases) {
        // A fatal failure inside the helper would end just the helper. The macro stops the loop
        // too, since later cases share the connection and could read replies left over from the
        // failed one.
        ASSERT_NO_FATAL_FAILURE(peer.ExpectErrorReply(c.reply, c.request));
    }
}

}  // namespace
