// The raffle screens through their controllers' messages and the server's
// replies, on the virtual clock: the raffle's open, entry sequence, states
// and close, its odds, price and countdown texts, the shop row's buttons,
// the result popup that pays once, the winners and the ticket banners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaffleTest.h"
#include "framework/time/TimeMgr.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::RafflePopKind;
using ProjectApp::UICtrlMsg;
using ProjectApp::Protocol::S2C_common_raffle_pool_free_ticket;
using ProjectApp::Protocol::S2C_get_common_raffle_reward;
using raffletest::RaffleTest;

// Opens the raffle screens with UICtrlMsg posts, feeds them server replies and reads their texts,
// pages and buttons. The fixture has a controller for the raffle, the rules, the reward popup, the
// winners and the ticket banners, and screen() is null while a screen is closed. Many tests start
// with OpenSeen, which skips the rules, and then deliver extra info or history, because the texts
// are filled from those replies. A changed configuration is applied before the reply whose result
// is checked. What a click causes is read from the recorded requests, posts and events.
constexpr const char* kExtraInfo = "C2S_common_raffle_extra_info";
constexpr const char* kClaim = "C2S_get_common_raffle_reward";

class RaffleScreenTest : public RaffleTest {
protected:
    // Opens the raffle with the rules already seen, so the data is asked for at once.
    ProjectApp::RaffleUI& OpenSeen() {
        ProjectApp::PreferencesMgr::Instance().SetRaffleGuideGame(true);
        PostUI(UICtrlMsg::OpenRaffle);
        EXPECT_NE(screenCtrl.screen(), nullptr);
        // The reference holds only as long as the screen stays open; a test that closes it asks
        // the controller again.
        return *screenCtrl.screen();
    }
    // Rows come in list order. The prizes behind them are in another order, with prize 2 in the
    // first row, so a row index must not be used as a prize index.
    std::vector<ProjectApp::RaffleOddsRow*> OddsRows() {
        std::vector<ProjectApp::RaffleOddsRow*> rows;
        ProjectApp::RaffleUI* screen = screenCtrl.screen();
        for (engine::GuiObject* item : screen->oddsList->children()) rows.push_back(screen->OddsRowOf(item));
        return rows;
    }
    // Collected from the list's current children on each call, so a call after a reply sees the
    // rows as they are then.
    std::vector<ProjectApp::RafflePoolRow*> PoolRows() {
        std::vector<ProjectApp::RafflePoolRow*> rows;
        ProjectApp::RaffleUI* screen = screenCtrl.screen();
        for (engine::GuiObject* item : screen->offerList->children()) rows.push_back(screen->PoolRowOf(item));
        return rows;
    }
    std::vector<std::string> OddsTexts() {
        std::vector<std::string> texts;
        // A hidden row is written as "(hidden)", so that one comparison covers both the texts and
        // which rows are visible.
        for (auto* row : OddsRows()) texts.push_back(row->view->visible() ? row->oddsText->text() : "(hidden)");
        return texts;
    }
    std::vector<std::string> PriceTexts() {
        std::vector<std::string> texts;
        for (auto* row : PoolRows()) texts.push_back(row->priceText->text());
        return texts;
    }
};

TEST_F(RaffleScreenTest, WithGiftsOffTheRaffleDoesNotOpen) {
    SetGiftsSwitch(false);
    PostUI(UICtrlMsg::OpenRaffle);
    PostCtrl(CtrlMsg::OpenRaffleAtStartup);
    EXPECT_EQ(screenCtrl.screen(), nullptr);
    // Each of the two ways to open the raffle gives its own tip, and neither posts RaffleOpened,
    // which would start the entry sequence.
    EXPECT_EQ(tips, (std::vector<std::string>{"Function not open", "Function not open"}));
    EXPECT_EQ(Posts(CtrlMsg::RaffleOpened), 0);
    EXPECT_EQ(Posts(CtrlMsg::RaffleClosed), 0);
}

TEST_F(RaffleScreenTest, TheFirstOpenShowsTheRulesOnceThenTheDataAndItsRefreshUntilClosed) {
    PostCtrl(CtrlMsg::OpenRaffleAtStartup);
    ASSERT_NE(screenCtrl.screen(), nullptr);
    // A second request while the raffle is open must not make another screen or start the sequence
    // again.
    PostUI(UICtrlMsg::OpenRaffle);
    EXPECT_EQ(OpenCount("RaffleUI"), 1);
    EXPECT_EQ(Posts(CtrlMsg::RaffleOpened), 1) << "one screen, one entry sequence";
    ASSERT_NE(rulesCtrl.screen(), nullptr);
    // The preference is stored when the rules are shown, before the player closes them.
    EXPECT_TRUE(ProjectApp::PreferencesMgr::Instance().RaffleGuideGame());
    EXPECT_NE(Picture().find("RAFFLE RULES"), std::string::npos) << Picture();
    EXPECT_TRUE(Sent().empty()) << "the data waits for the rules";

    // Closing the rules lets the waiting sequence go on, which asks for both kinds of data and
    // starts the refresh timer.
    Click(rulesCtrl.screen()->closeButton.get());
    EXPECT_EQ(rulesCtrl.screen(), nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kExtraInfo, "C2S_common_raffle_history"}));
    EXPECT_TRUE(screenCtrl.screen()->IsRefreshTimerRunning());

    // Every 10 seconds the extra info is asked for again, pending or not.
    Advance(9.9f);
    EXPECT_EQ(SentCount(kExtraInfo), 1);
    // The time is now 10.1 s, just past the first tick, and the next step brings it to 20.1 s,
    // past the second. With the request from the entry that makes three.
    Advance(0.2f);
    EXPECT_EQ(SentCount(kExtraInfo), 2);
    Advance(10.0f);
    EXPECT_EQ(SentCount(kExtraInfo), 3);

    Click(screenCtrl.screen()->closeButton.get());
    EXPECT_EQ(screenCtrl.screen(), nullptr);
    EXPECT_EQ(Posts(CtrlMsg::RaffleClosed), 1);
    // Thirty seconds would hold three more ticks, so an unchanged count shows that the timer ended
    // with the screen.
    Advance(30.0f);
    EXPECT_EQ(SentCount(kExtraInfo), 3) << "a closed raffle asks nothing";

    // The second open passes the rules at once; the requests still wait for their replies.
    PostUI(UICtrlMsg::OpenRaffle);
    EXPECT_EQ(rulesCtrl.screen(), nullptr);
    // One refresh from each of the two entry sequences. No reply was delivered in this test, so
    // both kinds still wait and the second entry sends nothing new.
    EXPECT_EQ(Posts(CtrlMsg::RaffleRefresh), 2);
    EXPECT_EQ(SentCount(kExtraInfo), 3);
}

TEST_F(RaffleScreenTest, TheCountdownReadsHoursMinutesAndSecondsAndStopsAtZero) {
    ProjectApp::RaffleUI& screen = OpenSeen();
    // 3725 seconds are 3600 + 2 x 60 + 5, shown as 01:02:05. The progress arrives as a fraction,
    // and the bar shows it in percent: 0.4 becomes 40.
    DeliverExtraInfo(R"("ticket":2,"progress":0.4,"reveal_time":)" + std::to_string(kStartSeconds + 3725));
    Frame(0.0f);
    EXPECT_EQ(screen.countdownText->text(), "01:02:05");
    EXPECT_EQ(screen.countdownStateController->selectedIndex(), ProjectApp::RaffleUI::kCountingPage);
    EXPECT_DOUBLE_EQ(screen.progressBar->value(), 40.0);
    EXPECT_EQ(screen.ticketCountText->text(), "2 TICKETS");
    // The countdown follows the wall clock, which is moved here by hand; the zero-length frame
    // only gives the screen a chance to update.
    wall->AdvanceMillis(3725 * 1000);
    Frame(0.0f);
    EXPECT_EQ(screen.countdownText->text(), "00:00:00");
    // One second past the reveal the text stays at zero and does not turn negative.
    wall->AdvanceMillis(1000);
    Frame(0.0f);
    EXPECT_EQ(screen.countdownText->text(), "00:00:00") << "a reveal time already past";
    for (auto* row : PoolRows()) EXPECT_FALSE(row->buyButton->enabled()) << "the draw is closed";
}

TEST_F(RaffleScreenTest, WithoutADrawTheOddsAreTheDefaultsForATicketHolderAndEveryPrizeHasItsRow) {
    ProjectApp::RaffleUI& screen = OpenSeen();
    // Without a ticket the rows read 0% even though the model has default odds; the same state
    // with three tickets shows those defaults.
    DeliverExtraInfo(R"("ticket":0,"reveal_time":0)");
    EXPECT_EQ(screen.countdownStateController->selectedIndex(), ProjectApp::RaffleUI::kNoRevealPage);
    EXPECT_EQ(OddsTexts(), (std::vector<std::string>{"0%", "0%", "0%"}));
    // No draw is not the same as a draw that is over: here the player can still buy, while a
    // reveal time in the past disables the buttons.
    for (auto* row : PoolRows()) EXPECT_TRUE(row->buyButton->enabled());

    DeliverExtraInfo(R"("ticket":3,"reveal_time":0)");
    EXPECT_EQ(OddsTexts(), (std::vector<std::string>{"5.00%", "13.00%", "27.00%"}));
    // Rows 0, 1, 2 show prizes 2, 1, 3: $20, $50 and 500 credits.
    std::vector<std::string> values;
    std::vector<int> kinds;
    std::vector<int> indexes;
    for (auto* row : OddsRows()) {
        values.push_back(row->valueText->text());
        kinds.push_back(row->kindController->selectedIndex());
        indexes.push_back(row->indexController->selectedIndex());
    }
    EXPECT_EQ(values, (std::vector<std::string>{"$20", "$50", "500 diamonds"}));
    // The page is 1 for a prize in dollars and 0 for one in diamonds. The index page below follows
    // the row and not the prize.
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));

    // A configuration of two prizes hides the row without one.
    ProjectApp::Protocol::Conf conf = DefaultConf();
    // Dropping the last prize leaves nothing for the third row. The new configuration shows in the
    // rows once the next extra info has been delivered.
    conf.reward->pop_back();
    ApplyConf(conf);
    DeliverExtraInfo(R"("ticket":3,"reveal_time":0)");
    EXPECT_EQ(OddsTexts(), (std::vector<std::string>{"5.00%", "13.00%", "(hidden)"}));
}

TEST_F(RaffleScreenTest, APrizeOfTypeTwoShowsItsValueInDiamondsAndOfTypeThreeAfterTheDollarSign) {
    ProjectApp::Protocol::Conf conf = DefaultConf();
    (*conf.reward)[1].type = 3;
    (*conf.reward)[1].value = 50;
    (*conf.reward)[0].type = 2;
    (*conf.reward)[0].value = 50;
    ApplyConf(conf);
    OpenSeen();
    DeliverExtraInfo(R"("ticket":1)");
    const auto rows = OddsRows();
    // Both prizes have the value 50, so the type alone makes the difference. The first row shows
    // the prize at index 1, which is why type 3 appears here and type 2 in the row below.
    EXPECT_EQ(rows[0]->valueText->text(), "$50");
    EXPECT_EQ(rows[0]->kindController->selectedIndex(), 1);
    EXPECT_EQ(rows[1]->valueText->text(), "50 diamonds");
    EXPECT_EQ(rows[1]->kindController->selectedIndex(), 0);
}

TEST_F(RaffleScreenTest, ThePriceTextIsTheDiscountedPriceRoundedUp) {
    ProjectApp::Protocol::Conf conf = DefaultConf();
    conf.sale_rate = 0.1f;
    conf.sale_max = 0.5f;
    (*conf.shop)[1].price = 100;
    ApplyConf(conf);
    OpenSeen();
    // Three purchases give 100 x (1 - 0.3) = 70. Seven would give 70% off but stop at the maximum
    // of 50%, so the price is 50. As a float the rate is not exactly a tenth, so the result may
    // need rounding before it can be shown as a whole number.
    const struct {
        int bought;
        const char* price;
    } cases[] = {{0, "100 diamonds"}, {3, "70 diamonds"}, {7, "50 diamonds"}};
    for (const auto& c : cases) {
        DeliverExtraInfo(R"("cur_buy_cnt1":)" + std::to_string(c.bought));
        EXPECT_EQ(PriceTexts()[1], c.price) << c.bought;
    }
    std::vector<std::string> counts;
    for (auto* row : PoolRows()) counts.push_back(row->countText->text());
    EXPECT_EQ(counts, (std::vector<std::string>{"x1", "x5", "x10"}));
}

TEST_F(RaffleScreenTest, TheShopButtonsBuyTheirOfferOrTheFirstOneAVideoTicket) {
    // Covers the 800 of offer 2, so the price check lets the click through.
    SetCredit(1000);
    OpenSeen();
    DeliverExtraInfo(R"("ad_lefts":0)");
    // Drops the requests that opening the screen has sent, so that only the click's request is
    // compared.
    Sent().clear();
    Click(PoolRows()[2]->buyButton.get());
    EXPECT_EQ(Sent(),
              std::vector<std::string>{R"({"type":"C2S_common_raffle_pool_buy_ticket","data":{"price_type":2}})"});

    // The first offer gives a ticket for a video while one is due.
    DeliverExtraInfo(R"("ad_lefts":3,"last_ad_buy_time":)" + std::to_string(kStartSeconds - 1800));
    ProjectApp::RafflePoolRow* first = PoolRows()[0];
    EXPECT_EQ(first->countText->text(), "x1");
    EXPECT_EQ(first->buyStateController->selectedIndex(), ProjectApp::RafflePoolRow::kVideoPage);
    EXPECT_EQ(first->priceText->text(), "WATCH VIDEO");
    Sent().clear();
    Click(first->buyButton.get());
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"type":"C2S_common_raffle_pool_free_ticket","data":{"ad":true}})"});
}

TEST_F(RaffleScreenTest, TheLatestWinnerIsFeaturedAndKeptWhenAnEmptyHistoryFollows) {
    ProjectApp::RaffleUI& screen = OpenSeen();
    DeliverHistory("");
    DeliverExtraInfo(R"("ticket":1)");
    EXPECT_EQ(screen.lastPrizeText->text(), "?");
    EXPECT_EQ(screen.winnerStateController->selectedIndex(), ProjectApp::RaffleUI::kNoWinnerPage);

    // The last entry of the history is the one featured, so number 8 is shown and not number 7.
    DeliverHistory(R"({"NO":7,"name":"Ann","country":"US","price":50},{"NO":8,"name":"Bo","country":"DE","price":100})");
    EXPECT_EQ(screen.lastNumberText->text(), "#8");
    EXPECT_EQ(screen.lastPrizeText->text(), "$100");
    EXPECT_EQ(screen.winnerNameText->text(), "Bo");
    EXPECT_EQ(screen.winnerStateController->selectedIndex(), ProjectApp::RaffleUI::kWinnerPage);
    // An empty history leaves the shown winner in place; the question mark is only for the time
    // before any winner is known.
    DeliverHistory("");
    EXPECT_EQ(screen.winnerNameText->text(), "Bo");

    Click(screen.moreWinnersButton.get());
    ASSERT_NE(winnersCtrl.screen(), nullptr);
    EXPECT_EQ(events.back(), "raffle_watch_more_people_btn_click");
}

TEST_F(RaffleScreenTest, TheWinnersListShowsEveryEntryInOrder) {
    PostUI(UICtrlMsg::OpenLotteryRank);
    ASSERT_NE(winnersCtrl.screen(), nullptr);
    EXPECT_EQ(winnersCtrl.screen()->winnersList->numItems(), 0) << "no history yet";
    // The list is closed and opened again after the history has arrived, so the second opening is
    // the one checked with entries.
    PostUI(UICtrlMsg::CloseLotteryRank);

    // Noon UTC: the same day in any time zone within twelve hours.
    const std::string noon = std::to_string(kStartSeconds + 12 * 3600);
    DeliverHistory(R"({"NO":1,"name":"Ann","price":100,"ticket":12,"revealed_time":)" + noon +
                   R"(},{"NO":2,"name":"Bo","price":20,"ticket":3})");
    PostUI(UICtrlMsg::OpenLotteryRank);
    ProjectApp::LotteryRankUI* winners = winnersCtrl.screen();
    ASSERT_NE(winners, nullptr);
    ASSERT_EQ(winners->winnersList->numItems(), 2);
    std::vector<std::string> rows;
    for (engine::GuiObject* item : winners->winnersList->children()) {
        // RowOf leads from the list item to the row object that holds its text fields.
        const ProjectApp::RaffleWinnerRow* row = winners->RowOf(item);
        ASSERT_NE(row, nullptr);
        rows.push_back(row->nameText->text() + " " + row->priceText->text() + " " + row->ticketText->text());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Ann $100 12", "Bo $20 3"}));
    EXPECT_EQ(winners->RowOf(winners->winnersList->children()[0])->dateText->text(), "2026/01/01");
}

TEST_F(RaffleScreenTest, AWaitingPrizeIsShownAndClaimedOnceWhateverTheRefreshesSay) {
    OpenSeen();
    // Type 2 takes its amount from credit and shows it in diamonds, while type 1 takes it from
    // USDs and shows it after a dollar sign.
    const struct {
        const char* prize;
        const char* amount;
        int page;
    } cases[] = {{R"("rank":1,"last_reward":1,"reward_type":2,"credit":500)", "500 diamonds", 0},
                 {R"("rank":3,"last_reward":1,"reward_type":1,"USDs":20)", "$20", 2}};
    // A running total, because the requests are not cleared between the cases and SentCount covers
    // the whole test.
    int claims = 0;
    for (const auto& c : cases) {
        DeliverExtraInfo(c.prize);
        ProjectApp::RaffleRewardPopUI* popup = popCtrl.screen();
        ASSERT_NE(popup, nullptr) << c.prize;
        EXPECT_EQ(popup->kind(), RafflePopKind::reward);
        EXPECT_EQ(popup->amountText->text(), c.amount);
        EXPECT_EQ(popup->kindController->selectedIndex(), c.page);
        Click(popup->closeButton.get());
        EXPECT_EQ(SentCount(kClaim), ++claims);

        // Refreshes before the server has handled the claim still list the prize.
        DeliverExtraInfo(c.prize);
        // Ten seconds pass one period of the raffle's refresh timer, so the popup must also stay
        // away after a timed refresh.
        Advance(10.0f);
        DeliverExtraInfo(c.prize);
        EXPECT_EQ(popCtrl.screen(), nullptr) << "the prize is not offered again";
        EXPECT_EQ(SentCount(kClaim), claims);
        DeliverDone<S2C_get_common_raffle_reward>("S2C_get_common_raffle_reward");
        // Reports the prize as gone. Without this the next case's prize would still count as the
        // one already claimed.
        DeliverExtraInfo(R"("rank":0)");
    }
}

TEST_F(RaffleScreenTest, TheFreeTicketPopupShowsTheDailyTicketsAndItsCloseTakesThem) {
    ProjectApp::Protocol::Conf conf = DefaultConf();
    // The popup text takes its number from daily_free, so the configuration is set before the
    // extra info opens the popup.
    conf.daily_free = 2;
    ApplyConf(conf);
    OpenSeen();
    DeliverExtraInfo(R"("is_free":1)");
    ProjectApp::RaffleRewardPopUI* popup = popCtrl.screen();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->amountText->text(), "FREE 2 TICKETS");
    EXPECT_EQ(popup->kindController->selectedIndex(), ProjectApp::RaffleRewardPopUI::kFreeTicketPage);
    // The popup is closed by message here and not by its button, and this too asks for the ticket.
    // The value false for ad marks it as the daily one.
    PostUI(UICtrlMsg::CloseRaffleRewardPop);
    EXPECT_EQ(SentCount(R"({"type":"C2S_common_raffle_pool_free_ticket","data":{"ad":false}})"), 1);
    // The server still lists the free ticket, but it has been asked for, so the popup must not
    // come back.
    DeliverExtraInfo(R"("is_free":1)");
    EXPECT_EQ(popCtrl.screen(), nullptr);

    DeliverDone<S2C_common_raffle_pool_free_ticket>("S2C_common_raffle_pool_free_ticket");
    ASSERT_EQ(bannerCtrl.banners().size(), 1u);
    EXPECT_EQ(bannerCtrl.banners()[0]->tickets(), 1);
    EXPECT_NE(Picture().find("+1 TICKET"), std::string::npos) << Picture();
}

TEST_F(RaffleScreenTest, TwoTicketGainsShowTwoBannersThatCloseThemselves) {
    PostUI(UICtrlMsg::OpenTicketBanner, 5);
    PostUI(UICtrlMsg::OpenTicketBanner, 1);
    // A second banner does not replace the first. Both are open at once, in the order in which
    // they were asked for, so the one with 5 tickets is at index 0.
    EXPECT_EQ(OpenCount("TicketBannerUI"), 2);
    EXPECT_EQ(bannerCtrl.banners()[0]->tickets(), 5);
    // No close message is posted; 1.6 seconds are enough for both banners to end on their own and
    // leave the controller's list.
    Advance(1.6f);
    EXPECT_EQ(OpenCount("TicketBannerUI"), 0);
    EXPECT_TRUE(bannerCtrl.banners().empty());
}

TEST_F(RaffleScreenTest, APopupOrBannerWithTheWrongDataIsIgnored) {
    PostUI(UICtrlMsg::OpenRaffleRewardPop, 1);
    PostUI(UICtrlMsg::OpenRaffleRewardPop);
    // The text "5" is not converted: a banner opens only for an int. The popup likewise ignores an
    // int and an empty payload.
    PostUI(UICtrlMsg::OpenTicketBanner, std::string("5"));
    PostUI(UICtrlMsg::OpenTicketBanner);
    EXPECT_EQ(popCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("TicketBannerUI"), 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RaffleScreenTest, TheRaffleReadsWellInTheTerminalPicture) {
    OpenSeen();
    DeliverHistory(R"({"NO":8,"name":"Bo","price":100})");
    // Three tickets and no draw bring up the default odds, which is where the 13.00% below comes
    // from. No purchases are reported, so offer 1 is drawn at its full 450.
    DeliverExtraInfo(R"("ticket":3,"reveal_time":0)");
    const std::string picture = Picture();
    // Each text stands for a part of the picture, such as the buttons, the odds, the shop and the
    // winner. Only its presence is checked and not its place, and a failure prints the whole
    // picture.
    for (const char* text : {"CLOSE", "ALL WINNERS", "13.00%", "100 diamonds", "450 diamonds", "x5", "Bo"})
        EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
}

}  // namespace
