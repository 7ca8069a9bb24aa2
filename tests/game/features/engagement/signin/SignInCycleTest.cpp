// The sign-in's cycle over login days: the screen opening by itself at the
// game start, each day's reward paid once, the day turned by the new-day
// message and not by the device clock, the end of the cycle and its restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "game/data/player/FinishSigns.h"

namespace {

using namespace ProjectApp;

class SignInCycleTest : public signintest::SignInFixture {
protected:
    // A cycle whose seven days were all collected, today's included.
    void FinishCycle() {
        std::vector<FinishSigns> done;
        for (int day = 1; day <= 7; ++day) done.push_back({day, true});
        local->SetFinishSignsList(done);
        local->SetCurSignDay(8);
        local->SetIsFinishSignCurDay(true);
    }
    std::vector<bool> Finished() {
        std::vector<bool> finished;
        for (const FinishSigns& record : local->FinishSignsList()) finished.push_back(record.isFinish);
        return finished;
    }
};

TEST_F(SignInCycleTest, OverSevenLoginDaysEachDayPaysItsRewardOnceAndTheCycleThenEnds) {
    ASSERT_TRUE(loaded);
    const struct {
        int day;
        int gold;
        int giftCards;
        float mainCash;
    } days[] = {{1, 500, 0, 0}, {2, 1300, 0, 0},    {3, 1300, 12, 0},    {4, 2800, 12, 0},
                {5, 2800, 12, 3}, {6, 5300, 12, 3}, {7, 10300, 12, 3}};
    for (const auto& d : days) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        NewLoginDay();
        GameStart();
        ASSERT_EQ(OpenCount("SignInUI"), 1);
        EXPECT_EQ(local->CurSignDay(), d.day);
        Collect();
        EXPECT_EQ(OpenCount("SignInUI"), 0) << "the collect closes the screen";
        Advance(3);
        EXPECT_EQ(cards->GetGold(), d.gold);
        EXPECT_EQ(cards->GetAmazon(), d.giftCards);
        EXPECT_FLOAT_EQ(cards->GetMainReward(), d.mainCash);
        EXPECT_EQ(local->CurSignDay(), d.day + 1);
        EXPECT_TRUE(local->IsFinishSignCurDay());
        // A second start of the same day.
        GameStart();
        EXPECT_EQ(OpenCount("SignInUI"), 0);
    }
    EXPECT_EQ(Finished(), std::vector<bool>(7, true));
    // Without a restart of the cycle the sign-in stays away for good.
    NewLoginDay();
    GameStart();
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    EXPECT_EQ(local->CurSignDay(), 8);
    EXPECT_EQ(cards->GetGold(), 10300);
}

TEST_F(SignInCycleTest, TheDeviceClockAloneDoesNotTurnTheDay) {
    NewLoginDay();
    GameStart();
    Collect();
    Advance(3);
    ASSERT_EQ(cards->GetGold(), 500);
    // Two days later on the device clock, but no new login day from the server.
    AdvanceSeconds(2 * kDaySeconds);
    Frame(0.05f);
    GameStart();
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    EXPECT_TRUE(local->IsFinishSignCurDay());
    // The new-day message turns it.
    Ctrl(190022);
    GameStart();
    ASSERT_EQ(OpenCount("SignInUI"), 1);
    EXPECT_EQ(local->CurSignDay(), 2);
    EXPECT_EQ(StateWords(),
              (std::vector<std::string>{"TAKEN", "TODAY", "LATER", "LATER", "LATER", "LATER", "LATER"}));
}

TEST_F(SignInCycleTest, AfterARestartOfTheCycleTodaysCollectRecordsTheDayAndPaysOnce) {
    AppCommonVOStatic::IsNeedSignAgain = 1;
    FinishCycle();
    NewLoginDay();
    EXPECT_EQ(local->CurSignDay(), 1);
    EXPECT_EQ(Finished(), std::vector<bool>(7, false)) << "the restart lays out the seven records again";
    GameStart();
    ASSERT_EQ(OpenCount("SignInUI"), 1);
    EXPECT_EQ(StateWords(),
              (std::vector<std::string>{"TODAY", "LATER", "LATER", "LATER", "LATER", "LATER", "LATER"}));
    Collect();
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 500);
    EXPECT_EQ(local->CurSignDay(), 2);
    EXPECT_TRUE(local->IsFinishSignCurDay());
    EXPECT_EQ(Finished(), (std::vector<bool>{true, false, false, false, false, false, false}));

    // A second start the same day: nothing opens, and the screen opened by hand cannot pay again.
    GameStart();
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    UI(300021);
    ASSERT_EQ(OpenCount("SignInUI"), 1);
    EXPECT_EQ(view().btn_claim->title(), "TAKEN TODAY");
    EXPECT_FALSE(view().btn_claim->enabled());
    Collect();
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 500);
    EXPECT_EQ(local->CurSignDay(), 2);
    UI(300022);

    // And after the process is started again over the same store.
    ctrl.Dispose();
    local->Dispose();
    local->Init();
    StartCtrl(ctrl);
    GameStart();
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    EXPECT_EQ(local->CurSignDay(), 2);
    EXPECT_EQ(cards->GetGold(), 500);
}

TEST_F(SignInCycleTest, WithoutTheRestartSwitchAFinishedCycleStaysFinished) {
    AppCommonVOStatic::IsNeedSignAgain = 0;
    FinishCycle();
    NewLoginDay();
    GameStart();
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    EXPECT_EQ(local->CurSignDay(), 8);
    EXPECT_FALSE(local->IsFinishSignCurDay());
    EXPECT_EQ(Finished(), std::vector<bool>(7, true));
}

TEST_F(SignInCycleTest, TheScreenOpensByItselfOnlyWithTheGiftsSwitchOnAndTodayNotTaken) {
    const struct {
        const char* name;
        bool giftsOn;
        bool taken;
        int day;
        bool opens;
    } cases[] = {
        {"a day to collect", true, false, 3, true},
        {"the gifts switch off", false, false, 3, false},
        {"today taken", true, true, 3, false},
        {"past the seventh day", true, false, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGiftsSwitch(c.giftsOn);
        local->SetIsFinishSignCurDay(c.taken);
        local->SetCurSignDay(c.day);
        GameStart();
        EXPECT_EQ(OpenCount("SignInUI"), c.opens ? 1 : 0);
        UI(300022);
        // The open message opens it whatever the day state.
        UI(300021);
        EXPECT_EQ(OpenCount("SignInUI"), 1);
        UI(300022);
        EXPECT_EQ(OpenCount("SignInUI"), 0);
    }
}

TEST_F(SignInCycleTest, AChangeOfTheGiftsSwitchOpensTheScreenOnlyWhenItCarriesAPayload) {
    SetGiftsSwitch(true);
    Ctrl(26);
    EXPECT_EQ(OpenCount("SignInUI"), 0) << "the change as it is posted, without a payload";
    Ctrl(26, ZendricCore::Payload{true});
    EXPECT_EQ(OpenCount("SignInUI"), 1);
    Ctrl(26, ZendricCore::Payload{true});
    EXPECT_EQ(OpenCount("SignInUI"), 1) << "one screen at a time";
}

}  // namespace
