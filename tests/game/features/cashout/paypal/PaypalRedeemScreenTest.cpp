// The PayPal redeem screen through its controller's messages: the tabs, the
// cards of the gift-card rows with their states, the balances and offers as a
// player reads them, the sort tabs, the guide's steps, and the gold exchange
// whose gift cards arrive when the flight lands, also when the flight is cut
// short, exactly once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaypalScreenFixture.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/KVGpCardConstVOStatic.h"
#include "game/features/cashout/paypal/PaypalGoldExchange.h"

namespace {

using namespace ProjectApp;

// The tables and balances are prepared before the screen opens, since the cards and balance texts
// are filled at opening. Tests that need another set of cards derive from this class and pass
// their own table.
class PaypalRedeemScreenTest : public paypaltest::PaypalScreenFixture {
protected:
    // The guide is marked finished so that opening and closing the screen do not move its steps in
    // unrelated tests. The offers cost 12,000,000 gold for 50 gift cards and 20,000,000 for 100.
    // These values are static and outlive a single test, so each construction sets them again.
    explicit PaypalRedeemScreenTest(const std::string& table = DefaultTable()) : PaypalScreenFixture(table) {
        local->guideBalance().guideFinish = true;
        KVGpCardConstVOStatic::redeem5ByGoin = 12000000;
        KVGpCardConstVOStatic::getRedeem5 = 50;
        KVGpCardConstVOStatic::redeem10ByGoin = 20000000;
        KVGpCardConstVOStatic::getRedeem10 = 100;
    }
    // Reads the button words in the order of the cards on screen, which lets one comparison check
    // both the number of cards and their states.
    static std::vector<std::string> CardWords(const PaypalRedeemUI& ui) {
        std::vector<std::string> words;
        for (auto* card : ui.Cards()) words.push_back(card->btn_redeem->title());
        return words;
    }
    // Replaces the whole request list with pairs of card id and state. The time text carries the
    // card id, so a text that lands on the wrong card is noticed.
    void SetRecords(const std::vector<std::pair<int, int>>& cardAndState) {
        std::vector<RedeemData> records;
        for (const auto& [card, state] : cardAndState) {
            RedeemData record;
            record.idByVo = card;
            record.finishState = state;
            record.timeText = "time of " + std::to_string(card);
            records.push_back(record);
        }
        local->SetRedeemDataList(records);
    }
};

TEST_F(PaypalRedeemScreenTest, TheFirstOpenShowsTheTabsTheGiftCardCardsTheBalancesAndTheOffers) {
    ASSERT_TRUE(loaded);
    cards->SetAmazon(1234);
    cards->SetGold(12500000);
    PaypalRedeemUI& ui = OpenRedeem();
    auto& v = *ui.binding();

    // The missing requests of the two gift-card cards were added, not yet made.
    ASSERT_EQ(local->RedeemDataList().size(), 2u);
    EXPECT_EQ(Stored(2)->giftNameByVo, "PayPal $10");
    EXPECT_EQ(Stored(6)->gameRewardByVo, 25);
    EXPECT_EQ(Stored(6)->finishState, 0);

    // The thirteen tabs carry sorts 0 to 12, counted from zero, while the words on them count from
    // one.
    EXPECT_EQ(ui.TabSorts(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ui.currentSort(), 0);
    EXPECT_EQ(v.ctrl_tier->selectedIndex(), 0);
    EXPECT_EQ(CardWords(ui), (std::vector<std::string>{"REDEEM", "REDEEM"}));
    EXPECT_EQ(ui.Cards()[1]->txt2->text(), "PayPal $25");
    EXPECT_EQ(ui.Cards()[1]->txt6->text(), "1000 gift cards");
    EXPECT_FALSE(ui.Cards()[1]->pb13->visible());
    EXPECT_EQ(v.com_giftCardBalance->txt_giftCardCount->text(), "1,234 gift cards");
    EXPECT_EQ(v.com_goldBalance->txt_goldCount->text(), "12,500,000 gold");
    KV512_PaypleRedeem::com_redeemDiamond* offers = ui.Offers();
    ASSERT_NE(offers, nullptr);
    // The offers are a row of the same list as the cards and must come last. Code that counts the
    // children of this list has to allow for that extra row.
    EXPECT_EQ(v.list_tierRows->GetChildAt(v.list_tierRows->numChildren() - 1), offers);
    EXPECT_EQ(offers->com_firstOffer->txt_amount->text(), "x50 gift cards");
    EXPECT_EQ(offers->com_firstOffer->btn_buy->txt_goldPrice->text(), "12,000,000 gold");
    EXPECT_EQ(offers->com_secondOffer->txt_amount->text(), "x100 gift cards");
    EXPECT_EQ(offers->com_secondOffer->btn_buy->txt_goldPrice->text(), "20,000,000 gold");
    for (engine::GuiButton* button : {v.btn_close.get(), v.btn_desc.get(), v.btn_history.get()})
        EXPECT_FALSE(button->title().empty());

    // One screen at a time; the close id closes it.
    Send(300204);
    // The second open message must leave the one screen in place and not stack another on top.
    EXPECT_EQ(OpenCount("PaypalRedeemUI"), 1);
    Send(300205);
    EXPECT_EQ(redeemCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("PaypalRedeemUI"), 0);
}

TEST_F(PaypalRedeemScreenTest, EachRequestStateReadsOnItsCardAndOnlyARequestNotMadeOpensTheEntry) {
    struct Case {
        int state;
        bool hasCard;
        int page;
        const char* word;
        bool opensEntry;
    };
    // For states 0 to 4 the card's page equals the state number. State 5, a failed request, has no
    // card at all, so its page and word are not looked at.
    const Case cases[] = {
        {0, true, 0, "REDEEM", true},      {1, true, 1, "PENDING", false},   {2, true, 2, "PROCESSING", false},
        {3, true, 3, "VERIFY", false},     {4, true, 4, "IN REVIEW", false}, {5, false, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Card 6 stays at state 0 as a fixed companion, so the list holds two cards, or one when
        // card 2's request has failed.
        SetRecords({{2, c.state}, {6, 0}});
        PaypalRedeemUI& ui = OpenRedeem();
        const auto cardsShown = ui.Cards();
        // Asserted before the first card is read below. With card 2 present it comes first, as its
        // record does.
        ASSERT_EQ(cardsShown.size(), c.hasCard ? 2u : 1u);
        // The offers follow the cards in every case.
        EXPECT_NE(ui.Offers(), nullptr);
        if (c.hasCard) {
            auto* card = cardsShown[0];
            EXPECT_EQ(card->ctrl_state->selectedIndex(), c.page);
            EXPECT_EQ(card->btn_redeem->title(), c.word);
            EXPECT_EQ(card->btn_redeem->enabled(), c.opensEntry);
            if (c.opensEntry) {
                Click(card->btn_redeem.get());
                ASSERT_NE(entryCtrl.screen(), nullptr);
                // The entry must be bound to the request of the pressed card and not to that of
                // card 6, which is open for redeeming as well.
                EXPECT_EQ(entryCtrl.screen()->record()->idByVo, 2);
                // Closes the entry again, so the check after this block finds none open whichever
                // state was tried.
                Send(300209);
            }
        }
        EXPECT_EQ(entryCtrl.screen(), nullptr) << "an entry is left open";
        // The next pass needs a newly opened screen, because the cards are built from the records
        // set before opening.
        Send(300205);
    }
}

// Three gift-card cards.
class PaypalThreeCardsTest : public PaypalRedeemScreenTest {
protected:
    // The third card is there to separate places on screen from places in the request list: once
    // the first request fails, the two no longer agree.
    PaypalThreeCardsTest()
        : PaypalRedeemScreenTest("{\"PpCard\":[" + CardRow(2, 1, 500, 10) + "," + CardRow(6, 1, 1000, 25) + "," +
                                 CardRow(9, 1, 2000, 50) + "]}") {}
};

// A table without gift-card cards.
class PaypalNoCardsTest : public PaypalRedeemScreenTest {
protected:
    // The single card costs main cash, so the table is loaded and not empty but still offers
    // nothing to this screen.
    PaypalNoCardsTest() : PaypalRedeemScreenTest("{\"PpCard\":[" + CardRow(1, 0, 300, 300) + "]}") {}
};

TEST_F(PaypalThreeCardsTest, TimeTextsLandOnTheRightCardsAroundAFailedRequest) {
    ASSERT_TRUE(loaded);
    // The failed request of card 2 is record 0 and has no card. Record 1 is therefore shown at
    // place 0 and record 2 at place 1, and texts copied by equal index would land one card off.
    SetRecords({{2, 5}, {6, 2}, {9, 4}});
    PaypalRedeemUI& ui = OpenRedeem();
    // Changes the live record without a message. Card 6 is in state 2, processing, so the next
    // frame must bring the new text to its card.
    local->RedeemDataList()[1].timeText = "00:09:59";
    Frame(0.05f);
    const auto shown = ui.Cards();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->txt2->text(), Stored(6)->giftNameByVo);
    EXPECT_EQ(shown[0]->txt_time->text(), "00:09:59");
    // In review: its time text is not refreshed.
    local->RedeemDataList()[2].timeText = "changed";
    Frame(0.05f);
    // The text from the opening is still there, although the record has changed and a frame has
    // run.
    EXPECT_EQ(shown[1]->txt_time->text(), "time of 9");
}

TEST_F(PaypalRedeemScreenTest, AnotherTabRebuildsTheCardsAndTheCurrentTabDoesNothing) {
    PaypalRedeemUI& ui = OpenRedeem();
    auto& tabs = *ui.binding()->list_tierTabs;
    // Finds a tab by the sort it carries and not by its place in the list. Children of another
    // type are skipped, and a sort without a tab gives null.
    auto tabOfSort = [&](int sort) {
        for (int i = 0; i < tabs.numChildren(); ++i) {
            auto* tab = dynamic_cast<KV512_PaypleRedeem::com_redeemSelect*>(tabs.GetChildAt(i));
            if (tab && tab->ctrl_tier->selectedIndex() == sort) return tab;
        }
        // The cast gives this return the same type as the one in the loop, which the deduced
        // return type of the lambda requires.
        return static_cast<KV512_PaypleRedeem::com_redeemSelect*>(nullptr);
    };
    // Kept only to compare identity: the same object after the press means that the list was not
    // rebuilt. It must not be used after the other tab is pressed, which replaces the cards.
    auto* firstCard = ui.Cards().at(0);
    Click(tabOfSort(0)->btn_tab.get());
    EXPECT_EQ(ui.Cards().at(0), firstCard) << "the current tab rebuilt the list";

    Click(tabOfSort(3)->btn_tab.get());
    EXPECT_EQ(ui.currentSort(), 3);
    EXPECT_EQ(ui.binding()->ctrl_tier->selectedIndex(), 3);
    EXPECT_EQ(tabOfSort(3)->ctrl_selected->selectedIndex(), 1);
    EXPECT_EQ(tabOfSort(0)->ctrl_selected->selectedIndex(), 0);
    // Sort 3 reads as TIER 4, and the mark moves with the choice, so the earlier tab loses it
    // again.
    EXPECT_EQ(tabOfSort(3)->btn_tab->title(), "TIER 4 (shown)");
    EXPECT_EQ(tabOfSort(0)->btn_tab->title(), "TIER 1");
    // Changing tabs must neither add tabs nor drop cards. The offers follow the chosen sort as
    // well, which the line after these checks.
    EXPECT_EQ(tabs.numChildren(), 13);
    EXPECT_EQ(ui.Cards().size(), 2u);
    EXPECT_EQ(ui.Offers()->com_firstOffer->ctrl_tier->selectedIndex(), 3);
}

TEST_F(PaypalNoCardsTest, WithNoCardsInTheTableTheScreenShowsItsBalancesAndNoTabsOrCards) {
    ASSERT_TRUE(loaded);
    cards->SetGold(7);
    PaypalRedeemUI& ui = OpenRedeem();
    EXPECT_TRUE(local->RedeemDataList().empty());
    EXPECT_EQ(ui.binding()->list_tierTabs->numChildren(), 0);
    // The offers would be a row here too, so zero children means that they are left out together
    // with the cards.
    EXPECT_EQ(ui.binding()->list_tierRows->numChildren(), 0);
    EXPECT_EQ(ui.binding()->com_goldBalance->txt_goldCount->text(), "7 gold");
}

TEST_F(PaypalRedeemScreenTest, TheGuideStepsOnOpenAndFinishesOnceOnCloseAtItsFourthStep) {
    // Collects the ids of the guide's messages in the order they arrive. Both callbacks refer to
    // this local list, so they are removed from the dispatcher at the end of the test.
    std::vector<uint32_t> posted;
    ZendricCore::Action<const ZendricCore::Payload&> onStep([&](const ZendricCore::Payload&) { posted.push_back(300203); });
    ZendricCore::Action<const ZendricCore::Payload&> onEnd([&](const ZendricCore::Payload&) { posted.push_back(300202); });
    auto& ui = ZendricCore::UICtrlDispatcher::Instance();
    ui.AddListener(300203, onStep);
    ui.AddListener(300202, onEnd);
    // Undoes the finished guide that the fixture's constructor set, so the opening counts as a
    // step: the count becomes 1 and one step message is posted.
    local->guideBalance() = GuideBalance{};
    OpenRedeem();
    EXPECT_EQ(local->guideBalance().guideCount, 1);
    EXPECT_EQ(posted, (std::vector<uint32_t>{300203}));

    // Jumps straight to the fourth step instead of playing the ones between. Closing the screen at
    // this count is what finishes the guide.
    local->guideBalance().guideCount = 4;
    Click(redeemCtrl.screen()->binding()->btn_close.get());
    EXPECT_EQ(redeemCtrl.screen(), nullptr);
    EXPECT_TRUE(local->guideBalance().guideFinish);
    // Reads the stored copy and not the object in memory, since a finish that was not saved would
    // bring the guide back at the next start.
    const auto saved = ZendricCore::PrefsUtil::ReadObject<GuideBalance>("guideBalance");
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->guideFinish);

    // With the guide finished, a whole opening and closing must post neither of the two messages.
    posted.clear();
    OpenRedeem();
    Click(redeemCtrl.screen()->binding()->btn_close.get());
    EXPECT_TRUE(posted.empty());
    ui.RemoveListener(300203, onStep);
    ui.RemoveListener(300202, onEnd);
}

// ---- the gold exchange ----

TEST_F(PaypalRedeemScreenTest, AnExchangeTakesTheGoldAtOnceAndCreditsTheGiftCardsWhenTheFlightLands) {
    struct Case {
        const char* name;
        // The amount passes through a float when its text is compared below. A float holds whole
        // numbers exactly up to 16,777,216 and only even ones just above, so 25,000,000 is kept
        // exactly while an odd amount of that size would not be.
        int gold;
        bool second;
        int goldAfter;
        int giftCardsAfter;
        bool refused;
    };
    // Every case starts with 100 gift cards. The exact price leaves 0 gold and 100 + 50 = 150 gift
    // cards; 25,000,000 with the second offer leaves 5,000,000 and 200. A refusal changes neither
    // balance.
    const Case cases[] = {
        {"exactly the price", 12000000, false, 0, 150, false},
        {"more than the price", 25000000, true, 5000000, 200, false},
        {"one short", 11999999, false, 11999999, 100, true},
        {"none", 0, true, 0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cards->SetGold(c.gold);
        cards->SetAmazon(100);
        toasts.clear();
        PaypalRedeemUI& ui = OpenRedeem();
        auto* offer = c.second ? ui.Offers()->com_secondOffer.get() : ui.Offers()->com_firstOffer.get();
        Click(offer->btn_buy.get());
        // The gold goes at the press, before the flight ends, so the same gold cannot pay for a
        // second exchange in the meantime.
        EXPECT_EQ(cards->GetGold(), c.goldAfter);
        EXPECT_EQ(cards->GetAmazon(), 100) << "credited before the flight landed";
        EXPECT_EQ(toasts, c.refused ? std::vector<std::string>{"No Enough Money!"} : std::vector<std::string>{});
        EXPECT_EQ(OpenCount("RewardTrasitionUI"), c.refused ? 0 : 1);
        // Between press and landing the gift cards exist only as a debt of 50 or 100. A refused
        // exchange must leave no debt, or a later settlement would pay out for nothing.
        EXPECT_EQ(PaypalGoldExchange::Owed(), c.refused ? 0 : c.giftCardsAfter - 100);
        // Three seconds are enough for the flight to land and its screen to close. The live
        // balance and the saved one must then agree, and the debt must be gone.
        Advance(3);
        EXPECT_EQ(OpenCount("RewardTrasitionUI"), 0);
        EXPECT_EQ(cards->GetAmazon(), c.giftCardsAfter);
        EXPECT_EQ(local->CurAmazon(), c.giftCardsAfter);
        EXPECT_EQ(PaypalGoldExchange::Owed(), 0);
        // The screen's balances are those of its opening.
        EXPECT_EQ(ui.binding()->com_goldBalance->txt_goldCount->text(),
                  KVCtrl::FormatLong(static_cast<float>(c.gold)) + " gold");
        // Closing lets the next case open a screen whose balance texts show that case's gold.
        Send(300205);
    }
}

TEST_F(PaypalRedeemScreenTest, AFlightCutShortStillCreditsItsGiftCardsExactlyOnce) {
    // The four ways a flight can lose its screen or its application before landing. All of them
    // must end with 7 + 100 = 107 gift cards.
    enum class Cut { ScreenClosed, SceneLeft, AllScreensClosed, AppQuit };
    const struct {
        const char* name;
        Cut cut;
    } cases[] = {{"the redeem screen closed", Cut::ScreenClosed},
                 {"the scene left", Cut::SceneLeft},
                 {"every screen closed", Cut::AllScreensClosed},
                 {"the application quits", Cut::AppQuit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cards->SetGold(20000000);
        cards->SetAmazon(7);
        PaypalRedeemUI& ui = OpenRedeem();
        Click(ui.Offers()->com_secondOffer->btn_buy.get());
        ASSERT_EQ(cards->GetGold(), 0);
        ASSERT_EQ(OpenCount("RewardTrasitionUI"), 1);
        // A short frame puts the flight under way, well before the three seconds after which the
        // other test finds it landed.
        Frame(0.05f);
        switch (c.cut) {
            case Cut::ScreenClosed:
                Send(300205);
                break;
            case Cut::SceneLeft:
                mgr().SwitchSceneCloseAllUI();
                break;
            case Cut::AllScreensClosed:
                mgr().CloseAllUI();
                break;
            case Cut::AppQuit:
                ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::ApplicationQuit, {});
                // The credit must happen during the quit message itself, because the balances are
                // disposed right after it.
                EXPECT_EQ(cards->GetAmazon(), 107) << "not credited while the balances still run";
                // The teardown that follows a quit: controllers first, the fly screens last,
                // when no balances run any more.
                cards->Dispose();
                redeemCtrl.Dispose();
                mgr().CloseAllUI();
                // Read from the saved data, as the balance controller is disposed at this point.
                // Closing the fly screens this late must not add a second credit.
                EXPECT_EQ(local->CurAmazon(), 107);
                // Both controllers come back for the shared checks below. Starting the redeem
                // controller also settles what is owed, so a debt left behind by the quit would
                // show as a second credit.
                cards->Init();
                redeemCtrl.Init();
                break;
        }
        // Leaves time for a landing that still comes after the cut. Paying twice would read 207
        // instead of 107.
        Advance(3);
        mgr().CloseAllUI();
        EXPECT_EQ(cards->GetAmazon(), 107);
        EXPECT_EQ(local->CurAmazon(), 107);
        EXPECT_EQ(PaypalGoldExchange::Owed(), 0);
        EXPECT_EQ(redeemCtrl.exchange().inFlight(), 0u);
    }
}

TEST_F(PaypalRedeemScreenTest, WhatAnEarlierRunStillOwedIsCreditedOnceAtTheNextStart) {
    // A run that ended with a flight in the air (the host torn down without a quit):
    // the gold was taken, the gift cards are owed in the store.
    cards->SetGold(12000000);
    cards->SetAmazon(3);
    OpenRedeem();
    Click(redeemCtrl.screen()->Offers()->com_firstOffer->btn_buy.get());
    // Reads the stored number directly: the debt must be saved at the press, since a run that ends
    // without a quit message has no later chance to do it.
    EXPECT_EQ(ZendricCore::PrefsUtil::ReadInt(PaypalGoldExchange::OwedKey, 0), 50);
    // The next start, in a new process, sees only the store.
    PaypalRedeemUICtrl nextRun;
    // Starting a controller pays the stored debt, 3 + 50 = 53, and clears it. The second
    // controller below therefore finds nothing to pay.
    nextRun.Init();
    EXPECT_EQ(cards->GetAmazon(), 53);
    EXPECT_EQ(PaypalGoldExchange::Owed(), 0);
    PaypalRedeemUICtrl another;
    another.Init();
    EXPECT_EQ(cards->GetAmazon(), 53);
    // The old run's flight, should it still land here, is part of what was settled.
    Advance(3);
    mgr().CloseAllUI();
    EXPECT_EQ(cards->GetAmazon(), 53);
    another.Dispose();
    nextRun.Dispose();
}

}  // namespace
