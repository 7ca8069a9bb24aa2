/*
 * Drives the e-mail screen of the main cards from opening to submit and checks what a start
 * changes: the stored card, the balances, the messages and the reports. A submit checks the
 * server, the card's stored state, the inputs and the balance, and a refusal costs nothing. A
 * successful start takes the cost and moves the card out of state 0, but the screen stays until
 * the loading step runs. Tests therefore either run that step or close the screen through its
 * controller before opening the next card. The stored card and the balances are shared state, so
 * the tests with case tables set them again in each round.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainCardFixture.h"
#include "game/features/cashout/maincard/MainCardStart.h"
#include "game/net/AnalyticsFixture.h"
#include "platform/CoreSDK.h"

using namespace ProjectApp;
using maincardtest::Card;

namespace {

class MainCardEmailTest : public maincardtest::MainCardFixture {
protected:
    // Opens the e-mail screen for the stored card, as the redeem screen does.
    MainCardnputEmailUI* OpenFor(int index) {
        // The card travels in the message as the payload, and the screen opens from it. The result
        // is null when the controller opened nothing, so callers check it before use.
        Post(UICtrlMsg::OpenMainCardInputEmail, Payload{StoredCard(index)});
        Frame();
        return emailCtrl.screen();
    }
    static void Type(MainCardnputEmailUI& screen, const std::string& email, const std::string& again) {
        screen.binding()->input_email->SimulateTyping(email);
        screen.binding()->input_emailAgain->SimulateTyping(again);
    }
    // Types both inputs and presses submit.
    void Submit(const std::string& email, const std::string& again) {
        MainCardnputEmailUI* screen = emailCtrl.screen();
        // A failed ASSERT leaves only this helper and not the calling test, so the caller's own
        // checks still run afterwards.
        ASSERT_NE(screen, nullptr);
        Type(*screen, email, again);
        // A press that closes the screen takes the button with it, so the tap's answer says nothing.
        Click(screen->binding()->btn_submit.get());
    }
    using Payload = ZendricCore::Payload;
};

TEST_F(MainCardEmailTest, InputsAreCheckedBeforeAnythingMoves) {
    struct Case {
        const char* email;
        const char* again;
        const char* toast;  // nullptr: started
    };
    // The rules apply in this order: blank, equal, valid. A tab beside a good address is therefore
    // blank and not unequal. Inputs are compared untrimmed and with case, so one trailing space
    // makes them unequal, and the same trailing space in both passes that check and fails as
    // invalid.
    const Case cases[] = {
        {"", "", "EMAIL IS BLANK"},
        {"   ", "   ", "EMAIL IS BLANK"},
        {"\t", "a@b.co", "EMAIL IS BLANK"},
        {"a@b.co", "", "EMAIL IS BLANK"},
        {"a@b.co", "a@b.co ", "EMAIL NOT EQUAL"},
        {"A@b.co", "a@b.co", "EMAIL NOT EQUAL"},
        {"a@b.co", "a@c.co", "EMAIL NOT EQUAL"},
        {"a@b", "a@b", "EMAIL IS INVALID"},
        {"ab.co", "ab.co", "EMAIL IS INVALID"},
        {"@b.co", "@b.co", "EMAIL IS INVALID"},
        {"a@b.co ", "a@b.co ", "EMAIL IS INVALID"},
        {"a b@c.co", "a b@c.co", "EMAIL IS INVALID"},
        {"a@b.co", "a@b.co", nullptr},
        {"player.one+x@mail.example.com", "player.one+x@mail.example.com", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.email + "' / '" + c.again + "'");
        // The last cases start the card and spend gold, so each round puts back state 0 and 7000
        // gold. Otherwise a later round would be refused for the wrong reason.
        SetCard(Card::kGoldLevelTask, 0);
        cards->SetGold(7000);
        toasts.clear();
        mgr().CloseAllUI();
        emailCtrl.CloseUI({});
        ASSERT_NE(OpenFor(Card::kGoldLevelTask), nullptr);
        Submit(c.email, c.again);
        if (c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
            EXPECT_EQ(StoredCard(Card::kGoldLevelTask).redeemState, 0);
            EXPECT_EQ(cards->GetGold(), 7000);
            EXPECT_TRUE(loadings.empty());
        } else {
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(StoredCard(Card::kGoldLevelTask).redeemState, 1);
            // The gold card costs 5000, so 7000 - 5000 = 2000 are left. The refused cases above
            // must keep the full 7000.
            EXPECT_EQ(cards->GetGold(), 2000);
            EXPECT_EQ(loadings.size(), 1u);
        }
        loadings.clear();
    }
}

TEST_F(MainCardEmailTest, EachCardPaysItsCostWholeOnce) {
    struct Case {
        const char* name;
        int card;
        float mainCash;
        int gold;
        int giftCards;
        int highest;
        int state;  // after the submit
        float mainCashAfter;
        int goldAfter;
        int giftCardsAfter;
        uint32_t changeMessage;  // 0: none
    };
    // The costs follow from the rows: 5000 gold, 450 - 150 = 300 gift cards and 10.5 - 2.5 = 8 in
    // main cash. The exact balance of 5000 is enough. The card without a task goes straight to
    // state 2, keeps its 1.5 and sends no change message.
    const Case cases[] = {
        {"gold card", Card::kGoldLevelTask, 0, 7000, 0, 0, 1, 0, 2000, 0, 300010},
        {"gold card, exact balance", Card::kGoldLevelTask, 0, 5000, 0, 0, 1, 0, 0, 0, 300010},
        {"gift-card card", Card::kGiftCoinTask, 0, 0, 450, 0, 1, 0, 0, 150, 300023},
        {"main cash coin task", Card::kCashCoinTask, 10.5f, 0, 0, 0, 1, 2.5f, 0, 0, 300019},
        {"main cash without a task is free", Card::kCashNoTask, 1.5f, 0, 0, 25, 2, 1.5f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCard(c.card, 0);
        cards->SetMainReward(c.mainCash);
        cards->SetGold(c.gold);
        cards->SetAmazon(c.giftCards);
        local->SetHighestNumber(c.highest);
        emailCtrl.CloseUI({});
        // Cleared after the balances are set, so that only messages caused by the submit are
        // counted below.
        ClearCounts();
        ASSERT_NE(OpenFor(c.card), nullptr);
        Submit("a@b.co", "a@b.co");
        // A second press finds the card started: it only closes the screen.
        MainCardnputEmailUI* again = emailCtrl.screen();
        // The loading step has not run yet, so the screen is still open after a successful start,
        // and a second press is possible.
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Submit(), MainCardStart::Outcome::NotIdle);
        EXPECT_EQ(emailCtrl.screen(), nullptr);
        EXPECT_EQ(StoredCard(c.card).redeemState, c.state);
        EXPECT_EQ(StoredCard(c.card).beginTime, NowSeconds());
        EXPECT_FLOAT_EQ(cards->GetMainReward(), c.mainCashAfter);
        EXPECT_EQ(cards->GetGold(), c.goldAfter);
        EXPECT_EQ(cards->GetAmazon(), c.giftCardsAfter);
        // Checks all three messages in every case: the one for the currency that was paid must
        // come once and the other two not at all. With 0 in the table none of them may come.
        for (uint32_t message : {300010u, 300019u, 300023u}) {
            EXPECT_EQ(CtrlCount(message), message == c.changeMessage ? 1 : 0) << message;
        }
        EXPECT_TRUE(toasts.empty());
        loadings.clear();
    }
}

TEST_F(MainCardEmailTest, TheBalanceIsReadAtTheSubmit) {
    struct Case {
        const char* name;
        int card;
        float mainCash;
        int gold;
        int giftCards;
    };
    // Each balance covered the cost when the screen opened and falls short
    // before the press; the gift-card card without a task is let through by
    // its block number, but its cost is still due.
    const Case cases[] = {
        {"gold", Card::kGoldLevelTask, 0, 4999, 0},
        {"gift cards", Card::kGiftCoinTask, 0, 0, 299},
        {"main cash", Card::kCashCoinTask, 7.99f, 0, 0},
        {"main cash gone", Card::kCashLevelTask, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCard(c.card, 0);
        // The screen opens with far more than any of the costs. The balances are lowered only
        // afterwards, to just under the cost in three cases: 4999 of 5000, 299 of 300 and 7.99 of
        // 8.
        cards->SetMainReward(100);
        cards->SetGold(100000);
        cards->SetAmazon(100000);
        emailCtrl.CloseUI({});
        toasts.clear();
        ASSERT_NE(OpenFor(c.card), nullptr);
        cards->SetMainReward(c.mainCash);
        cards->SetGold(c.gold);
        cards->SetAmazon(c.giftCards);
        // Placed after the balance changes, so that the sum of 0 below speaks only for the submit
        // itself.
        ClearCounts();
        Submit("a@b.co", "a@b.co");
        EXPECT_EQ(toasts, std::vector<std::string>{"No Enough Moneys!"});
        EXPECT_EQ(StoredCard(c.card).redeemState, 0);
        EXPECT_FLOAT_EQ(cards->GetMainReward(), c.mainCash);
        EXPECT_EQ(cards->GetGold(), c.gold);
        EXPECT_EQ(cards->GetAmazon(), c.giftCards);
        EXPECT_EQ(CtrlCount(300010) + CtrlCount(300019) + CtrlCount(300023), 0);
        EXPECT_NE(emailCtrl.screen(), nullptr) << "a refusal leaves the screen open";
    }
}

TEST_F(MainCardEmailTest, ACardStartedMeanwhileIsNotStartedAgain) {
    cards->SetGold(20000);
    ASSERT_NE(OpenFor(Card::kGoldLevelTask), nullptr);
    // Started elsewhere while the screen was open, then queued.
    SetCard(Card::kGoldLevelTask, 2, NowSeconds() - 10, 321);
    // The screen was opened with the card in state 0, so the refusal shows that the start goes by
    // the stored card and not by the one the screen was given. Place, begin time and gold stay as
    // they were, and the screen closes without a toast.
    Submit("a@b.co", "a@b.co");
    EXPECT_EQ(emailCtrl.screen(), nullptr);
    EXPECT_EQ(StoredCard(Card::kGoldLevelTask).redeemState, 2);
    EXPECT_EQ(StoredCard(Card::kGoldLevelTask).beginTime, NowSeconds() - 10);
    EXPECT_EQ(cards->GetGold(), 20000);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(loadings.empty());
    // Every state past idle: the start refuses, whatever the inputs.
    for (int state : {1, 2, 3}) {
        // Calls the start without any screen, so the rule is proved to live in MainCardStart
        // itself. The inputs are valid and the gold is enough, which leaves the state as the only
        // reason to refuse.
        SetCard(Card::kGoldLevelTask, state);
        EXPECT_EQ(MainCardStart::TryStart(Card::kGoldLevelTask, "a@b.co", "a@b.co"),
                  MainCardStart::Outcome::NotIdle)
            << state;
        EXPECT_EQ(cards->GetGold(), 20000);
    }
}

TEST_F(MainCardEmailTest, OnlyTheFirstStartedCardIsRemembered) {
    cards->SetGold(20000);
    cards->SetAmazon(1000);
    // -1 means that no card has been started yet. The first start replaces it and clears the
    // first-exchange flag; the second start goes through but changes neither, and the event is
    // sent just once.
    EXPECT_EQ(local->FirstRedeemId(), -1);
    EXPECT_TRUE(local->IsFirstExchange());
    ASSERT_NE(OpenFor(Card::kGoldLevelTask), nullptr);
    Submit("a@b.co", "a@b.co");
    EXPECT_EQ(local->FirstRedeemId(), Card::kGoldLevelTask);
    EXPECT_FALSE(local->IsFirstExchange());
    emailCtrl.CloseUI({});
    ASSERT_NE(OpenFor(Card::kGiftCoinTask), nullptr);
    Submit("a@b.co", "a@b.co");
    EXPECT_EQ(StoredCard(Card::kGiftCoinTask).redeemState, 1);
    EXPECT_EQ(local->FirstRedeemId(), Card::kGoldLevelTask);
    EXPECT_EQ(EventCount("redeem_success_first"), 1);
}

TEST_F(MainCardEmailTest, EachStartAndEachTaskMetReportsTheExchangeOrderWithTheFirstFlagBeforeItClears) {
    analyticstest::Reports analytics;
    // The recorder writes into the local list above, so it has to be disposed before that list
    // goes out of scope. That happens right after the queue pass, before the comparison.
    ZendricPlugin::CoreSDK::Init(std::make_unique<analyticstest::RecordingCoreSDK>(&analytics));
    cards->SetGold(20000);
    local->SetRegDay(4);
    // The index is set against the card on purpose: 10 here for a card reported at level 2, and 2
    // further down for one reported at level 10. The reported level therefore does not follow this
    // index.
    local->SetLastRedeemIndex(10);
    ASSERT_NE(OpenFor(Card::kGoldLevelTask), nullptr);
    Submit("a@b.co", "a@b.co");
    emailCtrl.CloseUI({});
    local->SetLastRedeemIndex(2);
    ASSERT_NE(OpenFor(Card::kCashNoTask), nullptr);
    Submit("a@b.co", "a@b.co");
    emailCtrl.CloseUI({});
    // The level task of the gold card is met at the next pass of the queue.
    local->SetHighestNumber(12);
    // One pass of the queue finds the gold card's task met and reports it a second time, now as
    // queue_stage. Its level and payment are the same as in its first report, although the index
    // has changed since.
    kv->TickMainCards(1);
    ZendricPlugin::CoreSDK::Dispose();

    const std::string prefix = R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_exchange_order",)";
    // The order of the reports matters: gold start, main cash start, gold task met. Only the first
    // carries true, so the report is built before the start clears the flag. The card without a
    // task reports queue_stage at once.
    EXPECT_EQ(analytics, (analyticstest::Reports{
                             prefix + R"("properties":{"first":true,"order_type":"Gold","reg_days":4,"order_level":2,)"
                                      R"("payment":"paypal","order_state":"level_task"}})",
                             prefix + R"("properties":{"first":false,"order_type":"MainReward","reg_days":4,)"
                                      R"("order_level":10,"payment":"Alipay","order_state":"queue_stage"}})",
                             prefix + R"("properties":{"first":false,"order_type":"Gold","reg_days":4,"order_level":2,)"
                                      R"("payment":"paypal","order_state":"queue_stage"}})"}));
}

TEST_F(MainCardEmailTest, TheLoadingStepClosesTheScreenAndRefreshesTheList) {
    cards->SetGold(20000);
    ASSERT_NE(OpenFor(Card::kGoldLevelTask), nullptr);
    Submit("a@b.co", "a@b.co");
    ASSERT_EQ(loadings.size(), 1u);
    EXPECT_FLOAT_EQ(loadings.back()->delay, 1.0f);
    EXPECT_NE(emailCtrl.screen(), nullptr) << "the screen stays until the loading step";
    // Cleared just before the step, so the single 10088 message must come from the loading step
    // and not from the submit.
    ClearCounts();
    RunLoadingStep();
    EXPECT_EQ(emailCtrl.screen(), nullptr);
    EXPECT_EQ(UICount(10088), 1);
}

TEST_F(MainCardEmailTest, TheAddressIsNeitherKeptNorLogged) {
    const std::string address = "private.person@example.com";
    cards->SetGold(20000);
    ASSERT_NE(OpenFor(Card::kGoldLevelTask), nullptr);
    Submit(address, address);
    // Makes sure that the address was really accepted. Without a successful start the searches
    // below would prove little.
    ASSERT_EQ(StoredCard(Card::kGoldLevelTask).redeemState, 1);
    RunLoadingStep();
    Frame();
    EXPECT_FALSE(log.Contains(address));
    // The part before the @ is searched on its own as well, which also catches an address that was
    // shortened or had its @ written differently.
    EXPECT_FALSE(log.Contains("private.person"));
    // Walks every regular file below the test's temporary folder, after the loading step and a
    // frame have given the game the chance to write.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(qxtest::ReadAll(entry.path()).find("private.person"), std::string::npos) << entry.path();
    }
}

TEST_F(MainCardEmailTest, SubmitFollowsTheServer) {
    MainCardnputEmailUI* screen = OpenFor(Card::kGoldLevelTask);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->binding()->btn_submit->enabled());
    SetServerReady(false);
    // The button follows the server state only when a frame runs, so a frame is needed after each
    // change before its state is read.
    Frame();
    EXPECT_FALSE(screen->binding()->btn_submit->enabled());
    cards->SetGold(20000);
    Type(*screen, "a@b.co", "a@b.co");
    // Submit is called directly because the disabled button would not pass a tap on. Gold and
    // inputs are good, so only the missing server can cause NotReady, and no gold is taken.
    EXPECT_EQ(screen->Submit(), MainCardStart::Outcome::NotReady);
    EXPECT_EQ(cards->GetGold(), 20000);
    EXPECT_EQ(toasts, std::vector<std::string>{"Network error, request failed."});
    SetServerReady(true);
    Frame();
    EXPECT_TRUE(screen->binding()->btn_submit->enabled());
}

TEST_F(MainCardEmailTest, StartedCardsShowTheirTaskOrPlace) {
    // A level task begun a day and an hour ago: 1d23h left of its 3 days.
    SetCard(Card::kCashLevelTask, 1, NowSeconds() - 86400 - 3600);
    MainCardnputEmailUI* screen = OpenFor(Card::kCashLevelTask);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->binding()->ctrl_redeemState->selectedIndex(), 1);
    EXPECT_EQ(screen->binding()->txt_levelAndTime->text(), "REACH 12, TIME LEFT 1d23h00m00s");
    AdvanceSeconds(61);
    Frame();
    EXPECT_EQ(screen->binding()->txt_levelAndTime->text(), "REACH 12, TIME LEFT 1d22h58m59s");
    emailCtrl.CloseUI({});

    // State 2 shows the place in the queue, the last argument here, in place of the task and its
    // remaining time.
    SetCard(Card::kGiftCoinTask, 2, NowSeconds(), 432);
    screen = OpenFor(Card::kGiftCoinTask);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->binding()->ctrl_redeemState->selectedIndex(), 2);
    EXPECT_EQ(screen->binding()->txt_queue->text(), "PLACE IN QUEUE 432");
    // Submit on a started card only closes.
    cards->SetAmazon(1000);
    // The 1000 gift cards would cover the cost of 300, so the unchanged balance shows that the
    // press did not start the card again.
    Click(screen->binding()->btn_submit.get());
    EXPECT_EQ(emailCtrl.screen(), nullptr);
    EXPECT_EQ(cards->GetAmazon(), 1000);
}

TEST_F(MainCardEmailTest, ThePictureReadsTheCostAndTheTask) {
    MainCardnputEmailUI* screen = OpenFor(Card::kGoldLevelTask);
    ASSERT_NE(screen, nullptr);
    std::string picture = Picture();
    for (const char* shown : {"MainCardnputEmailUI", "ENTER YOUR E-MAIL", "5,000 GOLD", "[SUBMIT]", "[CLOSE]",
                              "[PRIVACY]", "E-MAIL", "E-MAIL AGAIN"}) {
        EXPECT_NE(picture.find(shown), std::string::npos) << shown << "\n" << picture;
    }
    // A card in state 0 has no running task, so no remaining time may be drawn.
    EXPECT_EQ(picture.find("TIME LEFT"), std::string::npos) << picture;
    // Without the server the submit is drawn unavailable.
    SetServerReady(false);
    Frame();
    EXPECT_NE(Picture().find("(SUBMIT)"), std::string::npos) << Picture();
    emailCtrl.CloseUI({});

    // A coin task: its target in main cash and the time left; no inputs.
    SetCard(Card::kCashCoinTask, 1, NowSeconds() - 86400);
    ASSERT_NE(OpenFor(Card::kCashCoinTask), nullptr);
    picture = Picture();
    EXPECT_NE(picture.find("REACH $50.00, TIME LEFT 1d00h00m00s"), std::string::npos) << picture;
    EXPECT_NE(picture.find("$8.00"), std::string::npos) << picture;
    EXPECT_EQ(picture.find("E-MAIL AGAIN"), std::string::npos) << picture;
}

TEST_F(MainCardEmailTest, OpeningNeedsACardWithARow) {
    // A payload of another type opens nothing and must not crash the controller.
    Post(UICtrlMsg::OpenMainCardInputEmail, Payload{std::string("no card")});
    Frame();
    EXPECT_EQ(emailCtrl.screen(), nullptr);
    MainCardData missing;
    // No row exists for index 9, so the screen is refused with an error. The count of 1 covers
    // both attempts, so the wrong payload type did not log this error.
    missing.cardIndex = 9;
    Post(UICtrlMsg::OpenMainCardInputEmail, Payload{missing});
    Frame();
    EXPECT_EQ(emailCtrl.screen(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[MainCardnputEmailUI] mVo is null."), 1);
}

TEST_F(MainCardEmailTest, ThePrivacyLinkOpensTheNoteAndItsCloseClosesIt) {
    MainCardnputEmailUI* screen = OpenFor(Card::kGoldLevelTask);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Click(screen->binding()->btn_privacy.get()));
    Frame();
    MainCardPrivacyUI* privacy = privacyCtrl.screen();
    ASSERT_NE(privacy, nullptr);
    // Checks only that the note has some text, so its wording can change without breaking the
    // test.
    EXPECT_FALSE(privacy->binding()->txt1->text().empty());
    Click(privacy->binding()->btn_close.get());
    Frame();
    EXPECT_EQ(privacyCtrl.screen(), nullptr);
    // Closing the note must leave the e-mail screen below it open.
    EXPECT_NE(emailCtrl.screen(), nullptr);
    // It opens again after a close.
    Post(UICtrlMsg::OpenMainCardPrivacy);
    Frame();
    EXPECT_NE(privacyCtrl.screen(), nullptr);
}

}  // namespace
