/*
 * Checks the main-card redeem screen from the player's side: which cards are listed, which tab is
 * chosen, what a press on a button leads to and what the rows read. A test first puts card states,
 * balances and the server flag in place, then opens the screen by message and looks at its rows
 * through the controller. Changes to card states are followed by a refresh message, which lists
 * the cards anew, while balances, ranks and remaining times are picked up by running a frame.
 * Recorded tips and events, the stored tab choice and the e-mail controller's screen show the
 * outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainCardFixture.h"

using namespace ProjectApp;
using maincardtest::Card;
using ZendricCore::Payload;

namespace {

// Row pointers handed out by the helpers belong to the screen. The tests mostly ask for a row
// again after a refresh or a reopening instead of keeping an old pointer.
class MainCardRedeemTest : public maincardtest::MainCardFixture {
protected:
    // Goes through the dispatcher, as the game does, and runs one frame before handing back the
    // screen. The result is null when no screen is open, so callers assert on it first. Posting
    // this while the screen is already open does not open it afresh but runs the kept close
    // action.
    MainCardRedeemUI* Open(const Payload& payload = {}) {
        Post(UICtrlMsg::OpenMainCardRedeem, payload);
        Frame();
        return redeemCtrl.screen();
    }
    // Gives table positions in the order of the rows on screen, so a comparison checks order as
    // well as presence. Without a screen the list is empty.
    std::vector<int> ShownCards() const {
        std::vector<int> shown;
        if (MainCardRedeemUI* screen = redeemCtrl.screen()) {
            for (MainCardRedeemRow* row : screen->ShownRows()) shown.push_back(row->cardIndex());
        }
        return shown;
    }
    // Searches by table position, because a row's place in the list shifts when hidden main-cash
    // cards appear. Null means that the card is not listed or that no screen is open.
    MainCardRedeemRow* RowOf(int cardIndex) const {
        if (MainCardRedeemUI* screen = redeemCtrl.screen()) {
            for (MainCardRedeemRow* row : screen->ShownRows()) {
                if (row->cardIndex() == cardIndex) return row;
            }
        }
        return nullptr;
    }
    // The chosen tab of every tab row, -1 for a row without one.
    std::vector<int> SelectedTabs() const {
        // Needs an open screen, as the pointer is used unchecked. The result holds one entry per
        // tab row, 0 or 1 for the chosen button, so {-1, -1, -1, 0, -1} means the left button of
        // the fourth row.
        std::vector<int> selected;
        for (MainCardTabRow* tabs : redeemCtrl.screen()->ShownTabs()) {
            int chosen = -1;
            if (tabs->view->btn_payment0->ctrl_selected->selectedIndex() == 1) chosen = 0;
            if (tabs->view->btn_payment1->ctrl_selected->selectedIndex() == 1) chosen = 1;
            selected.push_back(chosen);
        }
        return selected;
    }
};

TEST_F(MainCardRedeemTest, MainCashCardsAppearOneAtATime) {
    // Main-cash cards are 0, 1 and 4; each waits until the one before it has started.
    ASSERT_NE(Open(), nullptr);
    // Card 1 waits for card 0 and card 4 waits for card 1, so both are missing. Cards 2 and 3 cost
    // gift cards and gold and do not take part in this chain.
    EXPECT_EQ(ShownCards(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(local->LastRedeemIndex(), 7) << "the seventh entry of the card order";

    // State 1 is a running task. That is enough to release card 1, but card 4 still waits because
    // card 1 itself is idle.
    SetCard(Card::kCashLevelTask, 1, NowSeconds());
    Post(UICtrlMsg::RefreshMainCardList);
    EXPECT_EQ(ShownCards(), (std::vector<int>{0, 1, 2, 3}));

    // An expired card counts as started too.
    SetCard(Card::kCashNoTask, 3, NowSeconds());
    Post(UICtrlMsg::RefreshMainCardList);
    EXPECT_EQ(ShownCards(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Expired cards stay in the list, greyed and closed to touch, while the running card 0 keeps
    // its normal look.
    EXPECT_TRUE(RowOf(Card::kCashNoTask)->view->grayed());
    EXPECT_FALSE(RowOf(Card::kCashNoTask)->view->touchable());
    EXPECT_FALSE(RowOf(Card::kCashLevelTask)->view->grayed());
}

TEST_F(MainCardRedeemTest, TabsChooseThePaymentKind) {
    ASSERT_NE(Open(), nullptr);
    const std::vector<MainCardTabRow*> tabs = redeemCtrl.screen()->ShownTabs();
    // Asserted rather than expected, since the later steps index into the tab rows. Five rows of
    // two buttons carry kinds 1 to 10: row 3 has 2 * 3 + 1 = 7 on the left and 8 on the right.
    ASSERT_EQ(tabs.size(), 5u);
    for (size_t row = 0; row < tabs.size(); ++row) {
        EXPECT_EQ(tabs[row]->kind(0), static_cast<int>(2 * row + 1));
        EXPECT_EQ(tabs[row]->kind(1), static_cast<int>(2 * row + 2));
        EXPECT_EQ(tabs[row]->view->btn_payment0->txt_cardTypeNumber->text(), std::to_string(2 * row + 1));
    }
    // The stored choice 7 is the left button of row 3, so only that row has a chosen tab.
    EXPECT_EQ(SelectedTabs(), (std::vector<int>{-1, -1, -1, 0, -1}));
    // An idle main-cash card shows the chosen kind's title, a gift-card card its own.
    EXPECT_EQ(RowOf(Card::kCashLevelTask)->group()->ldr_cardTitle->url(), "ui://A000_common/redeem_title_7");
    EXPECT_EQ(RowOf(Card::kGiftCoinTask)->group()->ldr_cardTitle->url(), "ui://A000_common/redeem_title_11");

    // Row 1, left button, is kind 2 * 1 + 1 = 3. The press must store 3, clear the old choice in
    // row 3 and give the idle main-cash card the title of kind 3.
    ASSERT_TRUE(Click(redeemCtrl.screen()->ShownTabs()[1]->view->btn_payment0.get()));
    EXPECT_EQ(local->LastRedeemIndex(), 3);
    EXPECT_EQ(SelectedTabs(), (std::vector<int>{-1, 0, -1, -1, -1}));
    EXPECT_EQ(RowOf(Card::kCashLevelTask)->group()->ldr_cardTitle->url(), "ui://A000_common/redeem_title_3");

    // The chosen tab again: nothing is rebuilt, so a title changed meanwhile stays.
    RowOf(Card::kCashLevelTask)->group()->ldr_cardTitle->SetURL("marker");
    ASSERT_TRUE(Click(redeemCtrl.screen()->ShownTabs()[1]->view->btn_payment0.get()));
    EXPECT_EQ(local->LastRedeemIndex(), 3);
    EXPECT_EQ(RowOf(Card::kCashLevelTask)->group()->ldr_cardTitle->url(), "marker");

    // A started card keeps the kind it was started with.
    SetCard(Card::kCashLevelTask, 1, NowSeconds());
    // Written straight into the live card after SetCard has saved, so only the list in memory
    // holds the 9. The chosen tab is still 3, which makes the two possible titles distinguishable.
    StoredCard(Card::kCashLevelTask).cardType = 9;
    Post(UICtrlMsg::RefreshMainCardList);
    EXPECT_EQ(RowOf(Card::kCashLevelTask)->group()->ldr_cardTitle->url(), "ui://A000_common/redeem_title_9");
}

TEST_F(MainCardRedeemTest, RedeemNeedsTheMoneyTheLevelAndTheServer) {
    struct Case {
        const char* name;
        int card;
        int gold;
        int highest;
        bool serverReady;
        const char* tip;  // nullptr: the e-mail screen opens
    };
    // Each pair sits on both sides of a limit: 4999 and 5000 gold against a price of 5000, level
    // 19 and 20 against a need of 20. The last case shows that the task-free card asks for the
    // level alone, as it opens the e-mail screen with no gold and no server.
    const Case cases[] = {
        {"gold short by one", Card::kGoldLevelTask, 4999, 0, true, "No Enough Moneys!"},
        {"gold enough, no server", Card::kGoldLevelTask, 5000, 0, false, "Network error, request failed."},
        {"gold enough", Card::kGoldLevelTask, 5000, 0, true, nullptr},
        {"level short", Card::kCashNoTask, 0, 19, true, "The current level is not enough"},
        {"level reached, no money, no server", Card::kCashNoTask, 0, 20, false, nullptr},
    };
    // Card 0 started, so that the task-free main-cash card 1 is listed.
    SetCard(Card::kCashLevelTask, 1, NowSeconds());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cards->SetGold(c.gold);
        local->SetHighestNumber(c.highest);
        SetServerReady(c.serverReady);
        tips.clear();
        // Clears what the case before may have left open, so that an e-mail screen found below was
        // opened by this press.
        emailCtrl.CloseUI({});
        // Opens only when the screen is gone, because an open message sent to an open screen would
        // take the close-action path instead.
        if (!redeemCtrl.screen()) {
            ASSERT_NE(Open(), nullptr);
        }
        MainCardRedeemRow* row = RowOf(c.card);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Click(row->group()->btn_redeem.get()));
        Frame();
        if (c.tip) {
            EXPECT_EQ(tips, std::vector<std::string>{c.tip});
            EXPECT_EQ(emailCtrl.screen(), nullptr);
        } else {
            EXPECT_TRUE(tips.empty());
            ASSERT_NE(emailCtrl.screen(), nullptr);
            EXPECT_EQ(emailCtrl.screen()->cardIndex(), c.card);
        }
        EXPECT_EQ(cards->GetGold(), c.gold) << "a redeem press pays nothing";
    }
}

TEST_F(MainCardRedeemTest, ReadyPagesFollowEachCardsOwnRequirement) {
    // Gold is one short of card 3's price of 5000, while 300 gift cards are exactly card 2's
    // price. Reaching the price counts as ready, so only card 2 starts on page 1.
    cards->SetGold(4999);
    cards->SetAmazon(300);
    ASSERT_NE(Open(), nullptr);
    const auto ready = [this](int card) {
        return RowOf(card)->group()->btn_redeem->ctrl_ready->selectedIndex();
    };
    // The gift-card card follows the hidden main-cash card 1 and has its own page.
    EXPECT_EQ(ready(Card::kCashLevelTask), 0);
    EXPECT_EQ(ready(Card::kGiftCoinTask), 1);
    EXPECT_EQ(ready(Card::kGoldLevelTask), 0);
    cards->SetGold(5000);
    Frame();
    EXPECT_EQ(ready(Card::kGoldLevelTask), 1);
    // Readiness also depends on the server: both cards can still be paid for, yet both fall back
    // to page 0 on the next frame.
    SetServerReady(false);
    Frame();
    EXPECT_EQ(ready(Card::kGoldLevelTask), 0);
    EXPECT_EQ(ready(Card::kGiftCoinTask), 0);
}

TEST_F(MainCardRedeemTest, TheFirstQueuedCardIsReportedOnce) {
    // State 2 is a card waiting in the queue, here at place 432. It is set before the screen
    // opens, so the opening itself must send the event.
    SetCard(Card::kGiftCoinTask, 2, NowSeconds(), 432);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(EventCount("task_success_first"), 1);
    EXPECT_EQ(local->FirstRedeemId(), 21);
    // A refresh and then a full close and reopening both pass over the same queued card again. The
    // count must stay at 1 through both.
    Post(UICtrlMsg::RefreshMainCardList);
    Post(UICtrlMsg::CloseMainCardRedeem);
    Frame();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(EventCount("task_success_first"), 1);
}

TEST_F(MainCardRedeemTest, RunningAndQueuedRowsCountDown) {
    // A level task begun an hour ago (3 days), a coin task begun now (2 days), a queued card.
    SetCard(Card::kCashLevelTask, 1, NowSeconds() - 3600);
    // Besides giving a queue row to read, this state counts as started and so brings card 4, the
    // coin task, into the list.
    SetCard(Card::kCashNoTask, 2, NowSeconds(), 432);
    SetCard(Card::kCashCoinTask, 1, NowSeconds());
    local->SetHighestNumber(9);
    cards->SetMainReward(12.5f);
    ASSERT_NE(Open(), nullptr);
    MainCardRedeemRow* level = RowOf(Card::kCashLevelTask);
    MainCardRedeemRow* coin = RowOf(Card::kCashCoinTask);
    MainCardRedeemRow* queued = RowOf(Card::kCashNoTask);
    ASSERT_TRUE(level && coin && queued);
    // Three days are 259,200 seconds. With 3,600 gone, 255,600 remain, which is 2 days and 23
    // hours.
    EXPECT_EQ(level->group()->txt_videoAndTime->text(), "REACH 12, TIME LEFT 2d23h00m00s");
    EXPECT_EQ(level->group()->pb_task->txt_progress->text(), "9/12");
    EXPECT_EQ(coin->group()->txt_videoAndTime->text(), "REACH $50.00, TIME LEFT 2d00h00m00s");
    EXPECT_EQ(coin->group()->pb_task->txt_progress->text(), "$12.50/$50.00");
    EXPECT_EQ(queued->group()->txt_queue->text(), "PLACE IN QUEUE 432");
    AdvanceSeconds(5);
    // The rank is changed in memory without a refresh message, so the new place in the queue can
    // only come from the row's own update during the frame.
    StoredCard(Card::kCashNoTask).curRank = 420;
    Frame();
    EXPECT_EQ(level->group()->txt_videoAndTime->text(), "REACH 12, TIME LEFT 2d22h59m55s");
    EXPECT_EQ(queued->group()->txt_queue->text(), "PLACE IN QUEUE 420");
    // A window long over reads 0, never a negative time.
    AdvanceSeconds(4 * 86400);
    Frame();
    EXPECT_EQ(level->group()->txt_videoAndTime->text(), "REACH 12, TIME LEFT 0d00h00m00s");
    // The detail buttons of started cards open the e-mail screen for them.
    ASSERT_TRUE(Click(queued->group()->btn_openEmail16.get()));
    Frame();
    ASSERT_NE(emailCtrl.screen(), nullptr);
    EXPECT_EQ(emailCtrl.screen()->cardIndex(), Card::kCashNoTask);
}

TEST_F(MainCardRedeemTest, ThePictureReadsEachCardWithItsMoneyAndState) {
    // Cards 0 and 1 both count as started, so card 4 is listed too and the picture holds all five
    // cards. No card is in state 1, which is why TASK RUNNING must be absent below.
    SetCard(Card::kCashLevelTask, 2, NowSeconds(), 432);
    SetCard(Card::kCashNoTask, 3, NowSeconds());
    cards->SetMainReward(1.5f);
    cards->SetGold(1200);
    cards->SetAmazon(45);
    ASSERT_NE(Open(), nullptr);
    const std::string picture = Picture();
    for (const char* shown : {
             "MainCardRedeemUI",
             "REDEEM CARDS",
             "[PRIVACY]",
             "[CLOSE]",
             "IN QUEUE",
             "PLACE IN QUEUE 432",
             "[DETAILS]",  // the queued main-cash card
             "EXPIRED",    // the task-free card
             "AVAILABLE",
             "45/300 GIFT CARDS",
             "300 GIFT CARDS",  // the gift-card card
             "$2.00",
             "5,000 GOLD",
             "1,200/5,000 GOLD",  // the gold card, worth $2
             "$1.50/$8.00",
             "$20.00",  // the coin-task main-cash card
             "[REDEEM]",
             "[payment 7: on]",
             "[payment 8: off]",
         }) {
        EXPECT_NE(picture.find(shown), std::string::npos) << shown << "\n" << picture;
    }
    // These must not reach the player. The text 45/10 would set the gift-card balance against card
    // 2's reward of 10 instead of its price of 300.
    for (const char* hidden : {"button", "btn", "{", "TASK RUNNING", "REDEEM: ", "45/10"}) {
        EXPECT_EQ(picture.find(hidden), std::string::npos) << hidden << "\n" << picture;
    }
}

TEST_F(MainCardRedeemTest, TheKeptCloseActionRunsOnce) {
    int runs = 0;
    Post(UICtrlMsg::KeepMainCardCloseAction, Payload{std::function<void()>([&runs] { ++runs; })});
    // The weights 1, 100 and 10 tell from the sum which actions ran. This second action is dropped
    // because one is already kept, so 100 never enters the total.
    Post(UICtrlMsg::KeepMainCardCloseAction, Payload{std::function<void()>([&runs] { runs += 100; })});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(runs, 0);
    // Asked to open while open: the kept action runs instead.
    Post(UICtrlMsg::OpenMainCardRedeem);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(redeemCtrl.screen(), nullptr);
    // Running the kept action emptied its place, so a new one is accepted. Closing then gives 1 +
    // 10 = 11, and a further close message adds nothing.
    Post(UICtrlMsg::KeepMainCardCloseAction, Payload{std::function<void()>([&runs] { runs += 10; })});
    Click(redeemCtrl.screen()->binding()->btn_close.get());
    Frame();
    EXPECT_EQ(redeemCtrl.screen(), nullptr);
    EXPECT_EQ(runs, 11);
    Post(UICtrlMsg::CloseMainCardRedeem);
    EXPECT_EQ(runs, 11);
}

// Stands in for the guide: a screen shown under the guide's name.
class GuideStandIn : public ZendricCore::BaseUICtrl {
public:
    void OpenUI(const std::any& data) override { screen.Open(this, data, MainCardRedeemUI::GuideScreenName); }
    void CloseUI(const std::any&) override { screen.CloseAndDrop(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen.CloseAndDrop(); }

private:
    // The privacy screen's type merely supplies something to show. The name given to Open is what
    // the lookup of the guide goes by.
    HeldScreen<MainCardPrivacyUI> screen;
};

TEST_F(MainCardRedeemTest, ClosingEndsTheGuidesStepOnlyWhileTheGuideIsOpen) {
    int guideCloses = 0;
    // Kept as a named object so that the same callback can be removed later. It refers to a local
    // counter and must leave the dispatcher before the test returns.
    const ZendricCore::UICtrlDispatcher::Callback counter = [&guideCloses](const Payload&) { ++guideCloses; };
    ZendricCore::UICtrlDispatcher::Instance().AddListener(UICtrlMsg::CloseGuide, counter);
    ASSERT_NE(Open(), nullptr);
    Click(redeemCtrl.screen()->binding()->btn_close.get());
    // With no guide on screen, closing the card list must not post the guide's closing message.
    EXPECT_EQ(guideCloses, 0);

    GuideStandIn guide;
    guide.Init();
    guide.OpenUI({});
    ASSERT_TRUE(mgr().IsExistUI("GuideUI"));
    ASSERT_NE(Open(), nullptr);
    Click(redeemCtrl.screen()->binding()->btn_close.get());
    EXPECT_EQ(redeemCtrl.screen(), nullptr);
    EXPECT_EQ(guideCloses, 1);
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::CloseGuide, counter);
    mgr().CloseAllUI();
    guide.Dispose();
}

TEST_F(MainCardRedeemTest, TheListCanBeLockedAndThePrivacyNoteOpened) {
    // The screen is opened with the number 2 as its data. After the scroll message the card list
    // refuses touches, yet the privacy button outside the list must still answer.
    ASSERT_NE(Open(Payload{2}), nullptr);
    Post(UICtrlMsg::ScrollMainCardListToEnd);
    EXPECT_FALSE(redeemCtrl.screen()->binding()->list_cards->touchable());
    ASSERT_TRUE(Click(redeemCtrl.screen()->binding()->btn_privacy.get()));
    Frame();
    EXPECT_NE(privacyCtrl.screen(), nullptr);
}

TEST_F(MainCardRedeemTest, ACardOrTabRowTakenOffItsButtonsNoLongerAnswersThem) {
    // Card 0 running, so that its detail buttons would open the e-mail screen.
    SetCard(Card::kCashLevelTask, 1, NowSeconds());
    // With no gold, a redeem press that was still answered would post a tip, so the empty tip list
    // below proves the button silent.
    cards->SetGold(0);
    ASSERT_NE(Open(), nullptr);
    MainCardRedeemRow* running = RowOf(Card::kCashLevelTask);
    MainCardRedeemRow* gold = RowOf(Card::kGoldLevelTask);
    MainCardTabRow* tabs = redeemCtrl.screen()->ShownTabs()[1];
    ASSERT_NE(running, nullptr);
    ASSERT_NE(gold, nullptr);

    running->RemoveListener();
    gold->RemoveListener();
    tabs->RemoveListener();
    // Straight to each button, whichever of them the card's pages show.
    for (engine::GuiObject* button :
         {static_cast<engine::GuiObject*>(gold->group()->btn_redeem.get()),
          static_cast<engine::GuiObject*>(running->group()->btn_openEmail12.get()),
          static_cast<engine::GuiObject*>(running->group()->btn_openEmail16.get()),
          static_cast<engine::GuiObject*>(tabs->view->btn_payment0.get()),
          static_cast<engine::GuiObject*>(tabs->view->btn_payment1.get())})
        button->DispatchEvent(engine::GuiEventType::Click);
    Frame();
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(emailCtrl.screen(), nullptr);
    // Row 1 carries kinds 3 and 4, so a press that got through would have replaced the 7.
    EXPECT_EQ(local->LastRedeemIndex(), 7);

    // The other rows still answer.
    ASSERT_TRUE(Click(redeemCtrl.screen()->ShownTabs()[0]->view->btn_payment0.get()));
    EXPECT_EQ(local->LastRedeemIndex(), 1);
}

}  // namespace
