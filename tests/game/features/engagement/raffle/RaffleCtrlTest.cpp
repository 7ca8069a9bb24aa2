// The raffle controller and model through their CtrlMsg ids and the
// server's replies: which requests go out and when, the buy's price check,
// the banners of done purchases, the prize claimed once, and the model's
// odds, discounts and video tickets on the virtual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaffleTest.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::RaffleModel;
using ProjectApp::UICtrlMsg;
using ProjectApp::Protocol::S2C_common_raffle_pool_buy_ticket;
using ProjectApp::Protocol::S2C_common_raffle_pool_free_ticket;
using ProjectApp::Protocol::S2C_get_common_raffle_reward;
using raffletest::RaffleTest;

// Checks what the raffle controller sends and what the raffle model reports, without looking at a
// screen. A test posts a CtrlMsg, reads the requests from Sent, delivers a reply as text and posts
// again, because waiting requests and claimed prizes are state that the replies change. Sent is
// cleared between steps where a check should see just the latest requests. The controller knows
// what is waiting and which offer was chosen, while the model answers for prizes, odds, discounts
// and tickets. The fixture adds a listener that records the ticket count of every banner asked
// for.
constexpr const char* kExtraInfo = "C2S_common_raffle_extra_info";
constexpr const char* kHistory = "C2S_common_raffle_history";
constexpr const char* kClaim = "C2S_get_common_raffle_reward";
// A run of JSON members without the outer braces, which is the form DeliverExtraInfo takes.
// Delivering the same text again stands for a refresh in which nothing has changed.
constexpr const char* kPrizeWaits = R"("ticket":4,"rank":2,"last_reward":1,"reward_type":2,"credit":500)";

class RaffleCtrlTest : public RaffleTest {
protected:
    RaffleCtrlTest() {
        // The listener is kept in a member because the same object is needed again to remove it.
        // The pointer form of any_cast gives null for another type, so a payload that is not an
        // int is skipped instead of throwing.
        bannerListener_ = Listener([this](const ZendricCore::Payload& p) {
            if (const auto* tickets = std::any_cast<int>(&p)) banners.push_back(*tickets);
        });
        ZendricCore::UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenTicketBanner, bannerListener_);
    }
    ~RaffleCtrlTest() override {
        // The listener captures this fixture, so it must leave the dispatcher before the fixture
        // is gone.
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::OpenTicketBanner, bannerListener_);
    }
    // Takes a std::any so that a test can also send a payload of the wrong type or none at all.
    void Buy(const std::any& offer) { PostCtrl(CtrlMsg::BuyRaffleTickets, offer); }
    // A buy is compared as its whole JSON text, whereas requests without data are compared by
    // their bare type name.
    static std::string BuyText(int index) {
        return R"({"type":"C2S_common_raffle_pool_buy_ticket","data":{"price_type":)" + std::to_string(index) + "}}";
    }
    static std::string FreeTicketText(bool byVideo) {
        return std::string(R"({"type":"C2S_common_raffle_pool_free_ticket","data":{"ad":)") +
               (byVideo ? "true" : "false") + "}}";
    }

    std::vector<int> banners;

private:
    using Listener = ZendricCore::Action<const ZendricCore::Payload&>;
    Listener bannerListener_;
};

TEST_F(RaffleCtrlTest, TheDataRequestSkipsOnlyTheKindThatWaitsAndTheTimerAlwaysAsks) {
    PostCtrl(CtrlMsg::RequestRaffleData);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kExtraInfo, kHistory}));
    EXPECT_TRUE(ctrl.extraInfoPending());
    EXPECT_TRUE(ctrl.historyPending());

    DeliverHistory("");
    Sent().clear();
    // The history was answered and is asked for again; the extra info still waits for its first
    // reply and is skipped.
    PostCtrl(CtrlMsg::RequestRaffleData);
    EXPECT_EQ(Sent(), std::vector<std::string>{kHistory}) << "the extra info still waits";

    DeliverExtraInfo(R"("ticket":1)");
    Sent().clear();
    PostCtrl(CtrlMsg::RequestRaffleData);
    EXPECT_EQ(Sent(), std::vector<std::string>{kExtraInfo}) << "the history waits again";

    Sent().clear();
    // Both kinds are waiting at this point, and these two messages send their requests all the
    // same. Only the combined data request looks at what is pending.
    PostCtrl(CtrlMsg::RaffleTimer);
    PostCtrl(CtrlMsg::RequestRaffleHistory);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kExtraInfo, kHistory}));
}

TEST_F(RaffleCtrlTest, ARefusedSendOrAFailedReplyLeavesNothingWaiting) {
    RefuseSends(true);
    PostCtrl(CtrlMsg::RequestRaffleData);
    // A request that never left gets no reply to clear its flag. If the flag stayed set, the data
    // request would skip this kind from then on.
    EXPECT_FALSE(ctrl.extraInfoPending());
    EXPECT_FALSE(ctrl.historyPending());

    RefuseSends(false);
    PostCtrl(CtrlMsg::RequestRaffleData);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kExtraInfo, kHistory})) << "both are asked again";

    // An error reply also ends the wait, though it stores no state and posts no RaffleExtraInfo.
    Deliver<ProjectApp::Protocol::S2C_common_raffle_extra_info>(
        R"({"type":"S2C_common_raffle_extra_info","err":"SERVER ERROR"})");
    Deliver<ProjectApp::Protocol::S2C_common_raffle_history>(
        R"({"type":"S2C_common_raffle_history","err":"SERVER ERROR"})");
    EXPECT_FALSE(ctrl.extraInfoPending());
    EXPECT_FALSE(ctrl.historyPending());
    EXPECT_FALSE(raffle->extraInfo) << "a failed reply stores nothing";
    EXPECT_EQ(Posts(CtrlMsg::RaffleExtraInfo), 0);
    Sent().clear();
    PostCtrl(CtrlMsg::RequestRaffleData);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kExtraInfo, kHistory}));
}

TEST_F(RaffleCtrlTest, ABuyChecksTheDiscountedPriceTheRowShows) {
    // Offer 1 costs 450; after 4 purchases at 5% each it costs 360.
    DeliverExtraInfo(R"("cur_buy_cnt1":4)");
    // The price is 450 x (1 - 4 x 0.05) = 360, so a balance of 360 is just enough and 359 is one
    // short. A check against the full 450 would refuse the first case.
    const struct {
        int32_t credit;
        bool sent;
    } cases[] = {{360, true}, {359, false}, {450, true}};
    for (const auto& c : cases) {
        // Requests and tips are emptied for each case, so that a case cannot pass on what an
        // earlier one left behind.
        Sent().clear();
        tips.clear();
        SetCredit(c.credit);
        Buy(1);
        EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{BuyText(1)} : std::vector<std::string>{}) << c.credit;
        EXPECT_EQ(tips, c.sent ? std::vector<std::string>{} : std::vector<std::string>{"NOT ENOUGH DIAMONDS"})
            << c.credit;
    }
    // The event carries 5, the number of tickets in offer 1, and not the index of the offer.
    EXPECT_EQ(events.back(), "raffle_buy_ticket_btn_click=5");
}

TEST_F(RaffleCtrlTest, ABuyOfTheFullPriceWithoutPurchasesIsSentAtTheExactBalance) {
    // No extra info has been delivered, so there is no discount and offer 2 is checked at its full
    // price of 800.
    SetCredit(800);
    Buy(2);
    EXPECT_EQ(Sent(), std::vector<std::string>{BuyText(2)});
    SetCredit(799);
    Buy(2);
    EXPECT_EQ(tips, std::vector<std::string>{"NOT ENOUGH DIAMONDS"});
}

TEST_F(RaffleCtrlTest, AWrongPayloadOrAnOfferOutsideTheShopSendsNothing) {
    // The balance covers every offer, so a lack of diamonds cannot be the reason that nothing is
    // sent.
    SetCredit(10000);
    Buy(std::string("2"));
    Buy(std::any{});
    // The reward message takes a bool or nothing; an int is not read as true and asks for no
    // ticket.
    PostCtrl(CtrlMsg::RaffleRewardClosed, 1);
    EXPECT_TRUE(Sent().empty());
    // The type is right, but the shop ends at index 2. The index is still stored as the selected
    // offer, while no request and no tip follows.
    Buy(3);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ctrl.selectedOffer(), 3);
    EXPECT_TRUE(tips.empty());
}

TEST_F(RaffleCtrlTest, DonePurchasesAndFreeTicketsShowTheirTicketsAndRefresh) {
    SetCredit(10000);
    Buy(2);
    DeliverDone<S2C_common_raffle_pool_buy_ticket>("S2C_common_raffle_pool_buy_ticket");
    // The reply is delivered without a ticket count, so the 10 comes from the offer that Buy(2)
    // selected.
    EXPECT_EQ(banners, std::vector<int>{10});
    EXPECT_EQ(Sent().back(), kExtraInfo);

    // An empty payload asks for the plain free ticket, with ad false; a payload of true marks the
    // ticket as earned by a video.
    PostCtrl(CtrlMsg::RaffleRewardClosed);
    EXPECT_EQ(Sent().back(), FreeTicketText(false));
    PostCtrl(CtrlMsg::RaffleRewardClosed, true);
    EXPECT_EQ(Sent().back(), FreeTicketText(true));
    DeliverDone<S2C_common_raffle_pool_free_ticket>("S2C_common_raffle_pool_free_ticket");
    EXPECT_EQ(banners, (std::vector<int>{10, 1}));

    // Refused ones show nothing and ask nothing.
    Sent().clear();
    DeliverDone<S2C_common_raffle_pool_buy_ticket>("S2C_common_raffle_pool_buy_ticket", "NOT ENOUGH CREDIT");
    DeliverDone<S2C_common_raffle_pool_free_ticket>("S2C_common_raffle_pool_free_ticket", "ALREADY TAKEN");
    EXPECT_EQ(banners, (std::vector<int>{10, 1}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RaffleCtrlTest, APrizeIsClaimedOnceWhileTheExtraInfoStillListsIt) {
    DeliverExtraInfo(kPrizeWaits);
    EXPECT_TRUE(raffle->IsPrizeWaiting());
    PostCtrl(CtrlMsg::RaffleRewardClosedTicket);
    EXPECT_EQ(SentCount(kClaim), 1);
    // The prize stops waiting as soon as the claim is sent. This is what keeps the refreshes below
    // from claiming it a second time.
    EXPECT_FALSE(raffle->IsPrizeWaiting());

    // The refreshes before the server has handled the claim still list the prize.
    for (int refresh = 0; refresh < 3; ++refresh) {
        DeliverExtraInfo(kPrizeWaits);
        PostCtrl(CtrlMsg::RaffleRewardClosedTicket);
    }
    EXPECT_EQ(SentCount(kClaim), 1);
    DeliverDone<S2C_get_common_raffle_reward>("S2C_get_common_raffle_reward");
    EXPECT_EQ(Sent().back(), kExtraInfo);
    // The reply to the claim does not lift the block. A late refresh that still lists the prize
    // must not offer it again; only an extra info without the prize clears the way for the next
    // one.
    DeliverExtraInfo(kPrizeWaits);
    EXPECT_FALSE(raffle->IsPrizeWaiting());

    // Once the server reports it gone, the next draw's prize is claimed again.
    DeliverExtraInfo(R"("ticket":0)");
    DeliverExtraInfo(kPrizeWaits);
    EXPECT_TRUE(raffle->IsPrizeWaiting());
    PostCtrl(CtrlMsg::RaffleRewardClosedTicket);
    EXPECT_EQ(SentCount(kClaim), 2);
}

TEST_F(RaffleCtrlTest, AFailedOrUnsentClaimOffersThePrizeAgain) {
    DeliverExtraInfo(kPrizeWaits);
    RefuseSends(true);
    PostCtrl(CtrlMsg::RaffleRewardClosedTicket);
    // The mark set by a claim is taken back when the send is refused, otherwise the player could
    // not claim the prize any more.
    EXPECT_TRUE(raffle->IsPrizeWaiting()) << "the claim never left";

    RefuseSends(false);
    PostCtrl(CtrlMsg::RaffleRewardClosedTicket);
    EXPECT_EQ(SentCount(kClaim), 1);
    // An error reply undoes the claim in the same way and needs no new extra info, so the next
    // close sends a second request.
    DeliverDone<S2C_get_common_raffle_reward>("S2C_get_common_raffle_reward", "SERVER ERROR");
    EXPECT_TRUE(raffle->IsPrizeWaiting());
    PostCtrl(CtrlMsg::RaffleRewardClosedTicket);
    EXPECT_EQ(SentCount(kClaim), 2);
}

TEST_F(RaffleCtrlTest, TheFreeTicketIsOfferedUntilItIsAskedForAndAgainWhenThatFails) {
    DeliverExtraInfo(R"("is_free":1)");
    EXPECT_TRUE(raffle->IsFreeTicketWaiting());
    // Closing the popup asks for the ticket and ends the offer, even though the next extra info
    // still says is_free. The error reply brings the offer back.
    PostCtrl(CtrlMsg::RaffleRewardClosed);
    DeliverExtraInfo(R"("is_free":1)");
    EXPECT_FALSE(raffle->IsFreeTicketWaiting());
    DeliverDone<S2C_common_raffle_pool_free_ticket>("S2C_common_raffle_pool_free_ticket", "SERVER ERROR");
    EXPECT_TRUE(raffle->IsFreeTicketWaiting());
}

TEST_F(RaffleCtrlTest, TheEntrySequenceShowsTheRulesStepThenAsksForTheDataOnce) {
    // The close of the rules only continues an entry sequence that is running, and none has been
    // started yet.
    PostCtrl(CtrlMsg::RaffleRulesClosed);
    EXPECT_TRUE(Sent().empty()) << "no sequence runs";

    // The rules controller answers the rules step; the record has not seen them.
    PostCtrl(CtrlMsg::RaffleOpened);
    EXPECT_EQ(Posts(CtrlMsg::OpenRaffleRules), 1);
    EXPECT_TRUE(Sent().empty());
    // The sequence has stopped at the rules step, so neither the requests nor the refresh may come
    // before the rules are closed.
    EXPECT_EQ(Posts(CtrlMsg::RaffleRefresh), 0);

    PostCtrl(CtrlMsg::RaffleRulesClosed);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kExtraInfo, kHistory}));
    EXPECT_EQ(Posts(CtrlMsg::RaffleRefresh), 1);
    // The sequence has ended, so a second close must not ask for the data or post the refresh
    // again.
    PostCtrl(CtrlMsg::RaffleRulesClosed);
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Posts(CtrlMsg::RaffleRefresh), 1);
}

TEST_F(RaffleCtrlTest, TheOddsAreZeroBeforeAnyStateTheDefaultsWithoutADrawAndTwiceTheDrawsOdds) {
    EXPECT_EQ(raffle->GetOdds(0), 0);
    EXPECT_FALSE(raffle->HasRevealTime());
    // A reveal time of 0 means that there is no draw, and the model falls back to its default
    // odds. An index past the three prizes gives 0.
    DeliverExtraInfo(R"("reveal_time":0)");
    EXPECT_FLOAT_EQ(static_cast<float>(raffle->GetOdds(0)), 0.05f);
    EXPECT_FLOAT_EQ(static_cast<float>(raffle->GetOdds(1)), 0.13f);
    EXPECT_FLOAT_EQ(static_cast<float>(raffle->GetOdds(2)), 0.27f);
    EXPECT_EQ(raffle->GetOdds(3), 0);
    // With a draw the server's odds are doubled: 0.1 becomes 0.2 and 0.3 becomes 0.6. The checks
    // compare at float precision because these fractions have no exact binary form.
    DeliverExtraInfo(R"("reveal_time":1767229200,"probability":{"reward1":0.1,"reward2":0.2,"reward3":0.3})");
    EXPECT_TRUE(raffle->HasRevealTime());
    EXPECT_FLOAT_EQ(static_cast<float>(raffle->GetOdds(0)), 0.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(raffle->GetOdds(2)), 0.6f);
}

TEST_F(RaffleCtrlTest, TheDiscountGrowsWithPurchasesUpToItsMaximum) {
    // The rate and the limit are fixed here so that the numbers below do not hang on the default
    // configuration.
    ProjectApp::Protocol::Conf conf = DefaultConf();
    conf.sale_rate = 0.05f;
    conf.sale_max = 0.3f;
    ApplyConf(conf);
    EXPECT_EQ(raffle->GetDiscount(1), 0) << "no state yet";
    // Four purchases give 4 x 0.05 = 0.2, and ten would give 0.5 but stop at the maximum of 0.3.
    // The count belongs to offer 1, so offer 0 stays at 0, as does index 3, which is not in the
    // shop.
    const struct {
        const char* bought;
        double discount;
    } cases[] = {{R"("cur_buy_cnt1":4)", 0.2}, {R"("cur_buy_cnt1":10)", 0.3}, {R"("cur_buy_cnt1":0)", 0}};
    for (const auto& c : cases) {
        DeliverExtraInfo(c.bought);
        EXPECT_NEAR(raffle->GetDiscount(1), c.discount, 1e-6) << c.bought;
        EXPECT_EQ(raffle->GetDiscount(0), 0) << c.bought;
        EXPECT_EQ(raffle->GetDiscount(3), 0) << c.bought;
    }
}

TEST_F(RaffleCtrlTest, AVideoTicketIsDueOnTheFirstOfferAdWaitTimeMinutesAfterTheLastOne) {
    // The last video ticket lies 1000 seconds back, and the wait is 1800 seconds, so 800 are
    // missing.
    const int64_t last = kStartSeconds - 1000;
    DeliverExtraInfo(R"("ad_lefts":0,"last_ad_buy_time":)" + std::to_string(last));
    EXPECT_FALSE(raffle->CanGetFreeByAd(0)) << "no video tickets left";
    DeliverExtraInfo(R"("ad_lefts":2,"last_ad_buy_time":)" + std::to_string(last));
    EXPECT_FALSE(raffle->CanGetFreeByAd(1));
    EXPECT_FALSE(raffle->CanGetFreeByAd(0)) << "1000 of 1800 seconds";
    // Moves to 1799 seconds after the last ticket, one too few. The next step reaches exactly
    // 1800, which is already enough.
    wall->AdvanceMillis((1800 - 1000 - 1) * 1000);
    EXPECT_FALSE(raffle->CanGetFreeByAd(0));
    wall->AdvanceMillis(1000);
    EXPECT_TRUE(raffle->CanGetFreeByAd(0));
    EXPECT_FALSE(raffle->CanGetFreeByAd(1));
}

}  // namespace
