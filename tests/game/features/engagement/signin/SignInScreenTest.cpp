// The sign-in screen as the player reads it: each day's reward, day and state,
// the collect button's look on each kind of day, the module-use event, and a
// close that changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "game/data/player/FinishSigns.h"
#include "game/net/AnalyticsFixture.h"
#include "platform/CoreSDK.h"

namespace {

using namespace ProjectApp;

// Drives the sign-in flow through its fixture and reads the result back from the day boxes, the
// text picture and the stored record. SetDay writes the record before the screen opens, GameStart
// or the message 300021 opens it, and StateWords and StatePages then read the seven days. The
// tests collect, let time pass with Advance and open the screen again to see the new state. Record
// and balance are shared through the fixture, so a test that depends on a certain day sets it
// first.
class SignInScreenTest : public signintest::SignInFixture {
protected:
    // Days before `day` taken on earlier login days; today is `day`.
    void SetDay(int day, bool takenToday) {
        // Today's own record stays untaken even when takenToday is true; that flag goes only to
        // SetIsFinishSignCurDay. For day 4 the records of days 1 to 3 are taken and those of 4 to
        // 7 are not.
        std::vector<FinishSigns> records;
        for (int d = 1; d <= 7; ++d) records.push_back({d, d < day});
        local->SetFinishSignsList(records);
        local->SetCurSignDay(day);
        local->SetIsFinishSignCurDay(takenToday);
    }
    // Day 7 sits directly on the view and not in a box, so its page is read apart and appended
    // last. Page 1 means taken; today and later days both read 0, and only StateWords tells them
    // apart.
    std::vector<int> StatePages() {
        std::vector<int> pages;
        for (int day = 1; day <= 6; ++day) pages.push_back(ctrl.screen()->DayBox(day)->ctrl_state->selectedIndex());
        pages.push_back(view().ctrl_day7State->selectedIndex());
        return pages;
    }
};

TEST_F(SignInScreenTest, EachDayShowsItsRewardWithItsCurrencyItsDayAndItsState) {
    ASSERT_TRUE(loaded);
    SetDay(4, false);
    GameStart();
    ASSERT_EQ(OpenCount("SignInUI"), 1);
    const struct {
        int day;
        const char* amount;
        const char* icon;
    } boxes[] = {
        {1, "500 gold", "ui://A000_common/card_coinis"},      {2, "800 gold", "ui://A000_common/card_coinis"},
        {3, "12 gift cards", "ui://A000_common/redeem_small_11"}, {4, "1,500 gold", "ui://A000_common/card_coinis"},
        {5, "$3.00", "ui://A000_common/mainCards"},            {6, "2,500 gold", "ui://A000_common/card_coinis"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE("day " + std::to_string(b.day));
        KV302_dailySignIn::com_box* box = ctrl.screen()->DayBox(b.day);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->txt_reward->text(), b.amount);
        EXPECT_EQ(box->ldr_reward->url(), b.icon);
        EXPECT_EQ(box->txt_day->text(), "DAY " + std::to_string(b.day));
    }
    EXPECT_EQ(view().txt_day7Reward->text(), "5,000 gold");
    EXPECT_EQ(view().ldr_day7Reward->url(), "ui://A000_common/card_coinis");
    EXPECT_EQ(view().txt_day7->text(), "DAY 7");
    EXPECT_EQ(StateWords(),
              (std::vector<std::string>{"TAKEN", "TAKEN", "TAKEN", "TODAY", "LATER", "LATER", "LATER"}));
    EXPECT_EQ(StatePages(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));

    const std::string picture = Picture();
    for (const char* shown : {"SignInUI", "7-DAY SIGN-IN", "DAY 1", "500 gold", "TAKEN", "TODAY", "$3.00",
                              "5,000 gold", "[COLLECT]", "[CLOSE]"})
        EXPECT_NE(picture.find(shown), std::string::npos) << shown << "\n" << picture;

    // Once today's reward is collected, the screen opened again shows it taken.
    Collect();
    Advance(3);
    UI(300021);
    ASSERT_EQ(OpenCount("SignInUI"), 1);
    // Taking day 4 also moves day 5 from LATER to TOMORROW, though its page stays 0.
    EXPECT_EQ(StateWords(),
              (std::vector<std::string>{"TAKEN", "TAKEN", "TAKEN", "TAKEN", "TOMORROW", "LATER", "LATER"}));
    EXPECT_EQ(StatePages(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_NE(Picture().find("(TAKEN TODAY)"), std::string::npos) << Picture();
}

TEST_F(SignInScreenTest, OnTheLastDayItsOwnStateFollowsItsRecord) {
    SetDay(7, false);
    UI(300021);
    EXPECT_EQ(StateWords(),
              (std::vector<std::string>{"TAKEN", "TAKEN", "TAKEN", "TAKEN", "TAKEN", "TAKEN", "TODAY"}));
    EXPECT_EQ(StatePages(), (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
    Collect();
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 5000);
    UI(300021);
    EXPECT_EQ(StateWords(), std::vector<std::string>(7, "TAKEN"));
    EXPECT_EQ(StatePages(), std::vector<int>(7, 1));
}

TEST_F(SignInScreenTest, OpeningReportsTheModuleUseEvent) {
    // The recorder is given a pointer to this list, so the list is declared first and the SDK is
    // disposed of before the list goes out of scope.
    analyticstest::Reports analytics;
    ZendricPlugin::CoreSDK::Init(std::make_unique<analyticstest::RecordingCoreSDK>(&analytics));
    UI(300021);
    ZendricPlugin::CoreSDK::Dispose();
    EXPECT_EQ(analytics, (std::vector<std::string>{R"(logNormalForJson ostrival_common_event )"
                                                   R"({"event_name":"quorlantix_modular_use","properties":{"modular":"SignIn"}})"}));
}

TEST_F(SignInScreenTest, ClosingWithoutCollectingChangesNothingAndTheScreenShowsAgainAtTheNextStart) {
    NewLoginDay();
    GameStart();
    ASSERT_EQ(OpenCount("SignInUI"), 1);
    Press(*view().btn_close);
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    EXPECT_EQ(ctrl.screen(), nullptr);
    // The three seconds leave room for a late payment to show up; the balance, the day and the
    // taken flag must still be as before.
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 0);
    EXPECT_EQ(local->CurSignDay(), 1);
    EXPECT_FALSE(local->IsFinishSignCurDay());
    GameStart();
    EXPECT_EQ(OpenCount("SignInUI"), 1);
    // 300022 closes the screen by message, where btn_close did so above.
    UI(300022);
    EXPECT_EQ(OpenCount("SignInUI"), 0);
}

}  // namespace
