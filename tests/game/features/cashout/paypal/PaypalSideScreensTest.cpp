// The PayPal side screens through their controllers' messages: the account
// entry's checks, its submit that takes the card's price whole and marks the
// request Pending, the refusal of a request already made, the account never
// in the log; the history rows, the congratulations popup and the two text
// pages; open requests without their request.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "PaypalScreenFixture.h"
#include "game/features/cashout/paypal/PaypalAccountCheck.h"

namespace {

using namespace ProjectApp;

class PaypalSideScreensTest : public paypaltest::PaypalScreenFixture {
protected:
    PaypalSideScreensTest() { local->guideBalance().guideFinish = true; }

    // The stored request of card 2 in a state, opened in the account entry.
    PaypalInputGameIDUI& OpenEntry(int state = 0) {
        RedeemData record;
        record.idByVo = 2;
        record.giftNameByVo = "PayPal $10";
        record.gameRewardByVo = 10;
        record.finishState = state;
        record.redeemTime = state ? "2025/12/30 10:00:00" : "";
        record.gameID.value = state ? "before@example.com" : "";
        local->SetRedeemDataList({record});
        Send(300208, ZendricCore::Payload{record});
        EXPECT_NE(entryCtrl.screen(), nullptr);
        return *entryCtrl.screen();
    }
    static void Type(PaypalInputGameIDUI& entry, const std::string& first, const std::string& second) {
        entry.binding()->input_accountId->SimulateTyping(first);
        entry.binding()->input_accountIdAgain->SimulateTyping(second);
    }
};

TEST(PaypalAccountCheckTest, BlankAndUnequalAccountsAreRefused) {
    using PaypalAccountCheck::Verdict;
    const struct {
        const char* first;
        const char* second;
        Verdict verdict;
    } cases[] = {
        {"", "", Verdict::Blank},
        {"", "pp@example.com", Verdict::Blank},
        {"pp@example.com", "", Verdict::Blank},
        {"   ", "   ", Verdict::Blank},
        {" \t", " \t", Verdict::Blank},
        {"pp@example.com", "PP@example.com", Verdict::NotEqual},
        {"pp@example.com ", "pp@example.com", Verdict::NotEqual},
        {"pp@example.com", "pp@example.com", Verdict::Accepted},
        {"+49 170 1234567", "+49 170 1234567", Verdict::Accepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        EXPECT_EQ(PaypalAccountCheck::Check(c.first, c.second), c.verdict);
    }
    EXPECT_STREQ(PaypalAccountCheck::RefusalToast(Verdict::Blank), "GAMEID IS BLANK");
    EXPECT_STREQ(PaypalAccountCheck::RefusalToast(Verdict::NotEqual), "GAMEID NOT EQUAL");
}

TEST_F(PaypalSideScreensTest, ARefusedSubmitShowsItsTipAndLeavesTheRequestAndTheBalanceAlone) {
    const struct {
        const char* first;
        const char* second;
        int giftCards;
        const char* toast;
    } cases[] = {
        {"", "pp@example.com", 800, "GAMEID IS BLANK"},
        {"  ", "  ", 800, "GAMEID IS BLANK"},
        {"pp@example.com", "PP@EXAMPLE.COM", 800, "GAMEID NOT EQUAL"},
        {"pp@example.com", "pp@example.com", 499, "No Enough Money!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        cards->SetAmazon(c.giftCards);
        toasts.clear();
        PaypalInputGameIDUI& entry = OpenEntry();
        Type(entry, c.first, c.second);
        Click(entry.binding()->btn_submit.get());
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(Stored(2)->finishState, 0);
        EXPECT_EQ(Stored(2)->gameID.value, "");
        EXPECT_EQ(cards->GetAmazon(), c.giftCards);
        EXPECT_FALSE(local->IsRedeem());
        ASSERT_NE(entryCtrl.screen(), nullptr);
        EXPECT_TRUE(entry.binding()->btn_submit->touchable()) << "the submit button stays usable";
        EXPECT_EQ(congratulationsCtrl.screen(), nullptr);
        Send(300209);
    }
}

TEST_F(PaypalSideScreensTest, AnAcceptedSubmitTakesThePriceMarksTheRequestPendingAndOpensTheCongratulations) {
    cards->SetAmazon(500);
    int refreshes = 0;
    ZendricCore::Action<const ZendricCore::Payload&> onRefresh([&](const ZendricCore::Payload&) { ++refreshes; });
    ZendricCore::UICtrlDispatcher::Instance().AddListener(300218, onRefresh);
    OpenRedeem();
    PaypalInputGameIDUI& entry = OpenEntry();
    Type(entry, "pp@example.com", "pp@example.com");
    Click(entry.binding()->btn_submit.get());

    const RedeemData& made = *Stored(2);
    EXPECT_EQ(made.finishState, 1);
    EXPECT_EQ(made.gameID.value, "pp@example.com");
    EXPECT_TRUE(std::regex_match(made.redeemTime, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d)"))) << made.redeemTime;
    EXPECT_EQ(cards->GetAmazon(), 0);
    EXPECT_EQ(local->CurAmazon(), 0);
    EXPECT_TRUE(local->IsRedeem());
    EXPECT_EQ(entryCtrl.screen(), nullptr);
    EXPECT_EQ(refreshes, 1);
    // The saved list holds the request, the account enciphered.
    const std::string stored = ZendricCore::PrefsUtil::ReadString("redeemDataList");
    EXPECT_NE(stored.find("\"finishState\":1"), std::string::npos);
    EXPECT_EQ(stored.find("pp@example.com"), std::string::npos);
    // The redeem screen's card now reads the state and opens nothing.
    auto* card = redeemCtrl.screen()->Cards().at(0);
    EXPECT_EQ(card->btn_redeem->title(), "PENDING");
    EXPECT_FALSE(card->btn_redeem->enabled());

    ASSERT_NE(congratulationsCtrl.screen(), nullptr);
    const PaypalCongratulationsUI& popup = *congratulationsCtrl.screen();
    Frame(0.05f);
    EXPECT_EQ(popup.binding()->txt_time->text(), made.redeemTime);
    EXPECT_EQ(popup.binding()->txt7->text(), "PayPal $10");
    Click(popup.binding()->btn_close.get());
    EXPECT_EQ(congratulationsCtrl.screen(), nullptr);

    EXPECT_FALSE(log.Contains("pp@example.com")) << "the account reached the log";
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(300218, onRefresh);
}

TEST_F(PaypalSideScreensTest, ARequestAlreadyMadeIsNotMadeAgain) {
    for (int state = 1; state <= 5; ++state) {
        SCOPED_TRACE(state);
        cards->SetAmazon(5000);
        PaypalInputGameIDUI& entry = OpenEntry(state);
        EXPECT_FALSE(entry.binding()->btn_submit->enabled());
        EXPECT_EQ(entry.binding()->btn_submit->title(), "SUBMITTED");
        Type(entry, "new@example.com", "new@example.com");
        EXPECT_EQ(entry.Submit(), PaypalInputGameIDUI::SubmitResult::AlreadyMade);
        EXPECT_EQ(Stored(2)->finishState, state);
        EXPECT_EQ(Stored(2)->gameID.value, "before@example.com");
        EXPECT_EQ(Stored(2)->redeemTime, "2025/12/30 10:00:00");
        EXPECT_EQ(cards->GetAmazon(), 5000);
        EXPECT_EQ(congratulationsCtrl.screen(), nullptr);
        Send(300209);
    }
    // An entry opened before the request was made elsewhere reads the stored state at its submit.
    cards->SetAmazon(5000);
    PaypalInputGameIDUI& entry = OpenEntry(0);
    Stored(2)->finishState = 2;
    Type(entry, "new@example.com", "new@example.com");
    EXPECT_EQ(entry.Submit(), PaypalInputGameIDUI::SubmitResult::AlreadyMade);
    EXPECT_EQ(Stored(2)->finishState, 2);
    EXPECT_EQ(cards->GetAmazon(), 5000);
    EXPECT_FALSE(log.Contains("new@example.com"));
}

TEST_F(PaypalSideScreensTest, OpenRequestsWithoutTheirRequestAreIgnoredAndASecondOpenKeepsTheFirst) {
    Send(300208);
    Send(300216);
    EXPECT_EQ(entryCtrl.screen(), nullptr);
    EXPECT_EQ(congratulationsCtrl.screen(), nullptr);
    PaypalInputGameIDUI& first = OpenEntry();
    RedeemData other;
    other.idByVo = 6;
    Send(300208, ZendricCore::Payload{other});
    EXPECT_EQ(entryCtrl.screen(), &first);
    EXPECT_EQ(first.record()->idByVo, 2);
    EXPECT_EQ(OpenCount("PaypalInputGameIDUI"), 1);
    // The info button opens the account info page over the entry.
    Click(first.binding()->btn_info.get());
    EXPECT_NE(infoCtrl.screen(), nullptr);
}

TEST_F(PaypalSideScreensTest, TheHistoryListsTheRequestsMadeInStoredOrderWithTheirStates) {
    std::vector<RedeemData> records;
    const int states[] = {0, 3, 1, 0, 5};
    for (int i = 0; i < 5; ++i) {
        RedeemData r;
        r.idByVo = i + 1;
        r.finishState = states[i];
        r.giftNameByVo = "gift " + std::to_string(i);
        r.gameRewardByVo = 10 * i;
        r.redeemTime = "2026/01/0" + std::to_string(i + 1) + " 12:00:00";
        records.push_back(r);
    }
    local->SetRedeemDataList(records);
    Send(300214);
    ASSERT_NE(historyCtrl.screen(), nullptr);
    auto& list = *historyCtrl.screen()->binding()->list_history;
    ASSERT_EQ(list.numChildren(), 3);
    const struct {
        const char* time;
        const char* name;
        const char* reward;
        const char* state;
    } rows[] = {
        {"2026/01/02 12:00:00", "gift 1", "10", "[color=#00CC00]Verify[/color]"},
        {"2026/01/03 12:00:00", "gift 2", "20", "[color=#FF3300]Pending[/color]"},
        {"2026/01/05 12:00:00", "gift 4", "40", "[color=#FF0000]Failed[/color]"},
    };
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<KV512_PaypleRedeem::balance_item*>(list.GetChildAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->txt_requestTime->text(), rows[i].time);
        EXPECT_EQ(row->txt_giftName->text(), rows[i].name);
        EXPECT_EQ(row->txt_rewardAmount->text(), rows[i].reward);
        EXPECT_EQ(row->txt_state->text(), rows[i].state);
    }
    Click(historyCtrl.screen()->binding()->btn_close.get());
    EXPECT_EQ(historyCtrl.screen(), nullptr);
}

TEST_F(PaypalSideScreensTest, TheRedeemScreenOpensTheDescriptionAndTheHistoryAndEachClosesByItsButton) {
    PaypalRedeemUI& ui = OpenRedeem();
    Click(ui.binding()->btn_desc.get());
    ASSERT_NE(descCtrl.screen(), nullptr);
    Click(descCtrl.screen()->binding()->btn_close.get());
    EXPECT_EQ(descCtrl.screen(), nullptr);
    Click(ui.binding()->btn_history.get());
    ASSERT_NE(historyCtrl.screen(), nullptr);
    Send(300215);
    EXPECT_EQ(historyCtrl.screen(), nullptr);
    Send(300210);
    ASSERT_NE(infoCtrl.screen(), nullptr);
    Click(infoCtrl.screen()->binding()->btn_close.get());
    EXPECT_EQ(infoCtrl.screen(), nullptr);
}

}  // namespace
