// The sign-in's collect: the video and interstitial roads, each paying once,
// the reward's flight credited also when it is cut short or when the run
// ends with it in the air, and the days that have nothing to pay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/FinishSigns.h"
#include "game/features/engagement/signin/SignInPayout.h"

namespace {

using namespace ProjectApp;

// Day 1 after a video, day 2 after an interstitial, day 3 of a kind that pays nothing.
std::string AdWeek() {
    using signintest::Row;
    return "{\"NewSigns\":[" + Row(1, 500, 0, 0, 1) + "," + Row(2, 800, 0, 1, 0) + "," + Row(3, 40, 7) + "," +
           Row(4, 1500, 0) + "," + Row(5, 2000, 0) + "," + Row(6, 2500, 0) + "," + Row(7, 5000, 0) + "]}";
}

// The tests share one pattern: StartOnDay opens the screen on a chosen day, Collect presses its
// button, the test answers the ad, and Advance(3) gives any reward flight time to land before the
// balances are read.
class SignInCollectTest : public signintest::SignInFixture {
protected:
    SignInCollectTest() : SignInFixture(AdWeek()) {}

    // The days before `day` collected on earlier login days; `day` is today.
    void StartOnDay(int day) {
        // The day's state is stored before the new-day message and the game start, because the
        // game start reads it to decide whether the screen opens by itself. StartOnDay(3), for
        // example, stores days 1 and 2 as finished and days 3 to 7 as open.
        std::vector<FinishSigns> records;
        for (int d = 1; d <= 7; ++d) records.push_back({d, d < day});
        local->SetFinishSignsList(records);
        local->SetCurSignDay(day);
        NewLoginDay();
        GameStart();
        ASSERT_EQ(OpenCount("SignInUI"), 1);
    }
};

TEST_F(SignInCollectTest, AVideoDayPaysOnlyAfterAVideoThatReportsItsRewardAndOnlyOnce) {
    ASSERT_TRUE(loaded);
    StartOnDay(1);
    EXPECT_EQ(view().btn_claim->title(), "WATCH VIDEO TO COLLECT");
    EXPECT_EQ(view().btn_claim->ctrl_video->selectedIndex(), 1);

    Collect();
    EXPECT_EQ(videosShown, 1);
    EXPECT_EQ(view().btn_claim->title(), "PLEASE WAIT");
    EXPECT_FALSE(view().btn_claim->enabled());
    // Press runs the click handlers directly, so a disabled button does not stop this second
    // collect; the controller itself has to refuse it while the first video is unanswered.
    Collect();
    EXPECT_EQ(videosShown, 1) << "one video at a time";

    // Closed without the reward: nothing is paid and the screen stays.
    AnswerVideo(false);
    // A flight started by mistake would have landed by now, so zero gold shows that none was
    // started.
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 0);
    EXPECT_EQ(OpenCount("SignInUI"), 1);
    EXPECT_EQ(local->CurSignDay(), 1);
    EXPECT_EQ(view().btn_claim->title(), "WATCH VIDEO TO COLLECT");
    EXPECT_TRUE(view().btn_claim->enabled());

    Collect();
    EXPECT_EQ(videosShown, 2);
    AnswerVideo(true);
    // The screen closes in the frame that brings the answer, while the gold is read only after the
    // flight has had its time.
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 500);
    EXPECT_EQ(local->CurSignDay(), 2);
    // A second report of the reward pays nothing more.
    AnswerVideo(true);
    // The current day is already 2 here, so a late report must neither repeat day 1 (1000 gold)
    // nor collect day 2 (1300 gold).
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 500);
}

TEST_F(SignInCollectTest, AVideoThatEndsAfterTheScreenWasClosedStillPays) {
    StartOnDay(1);
    Collect();
    // Message 300022 closes the screen while the video is still unanswered, so the payment cannot
    // depend on the screen being there.
    UI(300022);
    ASSERT_EQ(OpenCount("SignInUI"), 0);
    AnswerVideo(true);
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 500);
    EXPECT_EQ(local->CurSignDay(), 2);
    EXPECT_TRUE(local->IsFinishSignCurDay());
}

TEST_F(SignInCollectTest, AnInterstitialDayPaysOnceWhenTheInterstitialAnswersWhateverItAnswers) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        // The second round replays day 2 over the state the first one left: the gold goes back to
        // zero, and the held answers are dropped so that index 0 is this round's request.
        cards->SetGold(0);
        interstitials.clear();
        StartOnDay(2);
        EXPECT_EQ(view().btn_claim->title(), "COLLECT");
        EXPECT_EQ(view().btn_claim->ctrl_video->selectedIndex(), 0);
        Collect();
        Collect();
        ASSERT_EQ(interstitials.size(), 1u) << "one interstitial at a time";
        Advance(3);
        EXPECT_EQ(cards->GetGold(), 0) << "paid before the interstitial answered";
        interstitials[0](shown);
        EXPECT_EQ(OpenCount("SignInUI"), 0);
        Advance(3);
        EXPECT_EQ(cards->GetGold(), 800);
        EXPECT_EQ(local->CurSignDay(), 3);
        // The held answer can be called again after it has paid; paying day 2 twice would show
        // 1600.
        interstitials[0](shown);
        Advance(3);
        EXPECT_EQ(cards->GetGold(), 800);
    }
}

TEST_F(SignInCollectTest, AnAdLeftUnansweredDoesNotKeepTheNextOpeningWaitingAndStillPaysOnlyOnce) {
    StartOnDay(2);
    Collect();
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(view().btn_claim->title(), "PLEASE WAIT");
    // The player gives up on it, and opens the sign-in again from the settings.
    UI(300022);
    UI(300021);
    EXPECT_EQ(view().btn_claim->title(), "COLLECT");
    EXPECT_TRUE(view().btn_claim->enabled());
    // Closing and reopening the screen drops the wait, so this press makes a second request while
    // the first is still held. Two answers can now arrive for the same day.
    Collect();
    ASSERT_EQ(interstitials.size(), 2u);
    // The first interstitial answers after all: it pays, and the second finds the day taken.
    interstitials[0](false);
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 800);
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    // By now the current day is 3, so this answer belongs to a day already collected and must
    // leave the gold at 800 and the day at 3.
    interstitials[1](true);
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 800);
    EXPECT_EQ(local->CurSignDay(), 3);
}

TEST_F(SignInCollectTest, AKindOutsideTheThreePaysNothingButCompletesTheDay) {
    StartOnDay(3);
    // Day 3's row has kind 7, which has no reward picture, so the loader's address stays empty.
    EXPECT_EQ(view().com_days->com_day3->ldr_reward->url(), "");
    Collect();
    Advance(3);
    EXPECT_EQ(OpenCount("SignInUI"), 0);
    EXPECT_EQ(cards->GetGold(), 0);
    EXPECT_EQ(cards->GetAmazon(), 0);
    EXPECT_FLOAT_EQ(cards->GetMainReward(), 0);
    EXPECT_EQ(local->CurSignDay(), 4);
    // The list counts from zero, so index 2 is the record of day 3.
    EXPECT_TRUE(local->FinishSignsList()[2].isFinish);
}

TEST_F(SignInCollectTest, WithoutTheBalancesNothingIsPaidAndTheDayIsLeftToCollect) {
    StartOnDay(4);
    // With the balances controller stopped there is nowhere to credit the reward, so the collect
    // must change nothing: the screen stays, the day stays open and no debt is stored that a later
    // start would pay out.
    cards->Dispose();
    Collect();
    Advance(3);
    EXPECT_EQ(OpenCount("SignInUI"), 1);
    EXPECT_EQ(local->CurSignDay(), 4);
    EXPECT_FALSE(local->IsFinishSignCurDay());
    EXPECT_EQ(SignInPayout::Owed(0), 0);
    // The screen was never closed, so the same button collects the day once the balances are back.
    cards->Init();
    Collect();
    Advance(3);
    EXPECT_EQ(cards->GetGold(), 1500);
    EXPECT_EQ(local->CurSignDay(), 5);
}

// ---- the reward's flight ----

class SignInFlightTest : public signintest::SignInFixture {};

TEST_F(SignInFlightTest, ARewardIsCreditedWhenItsFlightLandsAndOnceWhenTheFlightIsCutShort) {
    enum class Cut { None, SceneLeft, AllScreensClosed, Paused, Quit };
    // Days 1 to 5 of the fixture's week, one a case.
    const struct {
        const char* name;
        Cut cut;
        int gold;
        int giftCards;
        float mainCash;
        // The counter the reward flies to: 2 gold, 3 gift cards, 1 main cash.
        int flightKind;
    } cases[] = {
        {"the flight lands", Cut::None, 500, 0, 0, 2},
        {"the scene is left", Cut::SceneLeft, 800, 0, 0, 2},
        {"every screen is closed", Cut::AllScreensClosed, 0, 12, 0, 3},
        {"the application pauses", Cut::Paused, 1500, 0, 0, 2},
        {"the application quits", Cut::Quit, 0, 0, 3, 1},
    };
    // The order of the cases matters: each collect moves the sign-in to the next day, so case n
    // receives the reward of day n in the plain week.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The balances start each case at zero, so the expected values are that day's reward alone
        // and not a running total.
        cards->SetGold(0);
        cards->SetAmazon(0);
        cards->SetMainReward(0);
        NewLoginDay();
        GameStart();
        Collect();
        ASSERT_EQ(OpenCount("RewardTrasitionUI"), 1);
        ASSERT_NE(flyCtrl.screen(), nullptr);
        EXPECT_EQ(static_cast<int>(flyCtrl.screen()->request()->kind), c.flightKind);
        EXPECT_EQ(cards->GetGold() + cards->GetAmazon(), 0) << "credited before the flight ended";
        // Owed takes the row's reward kind (0 gold, 1 gift cards, 2 main cash), which is numbered
        // differently from flightKind. Just one of the three is non-zero in each case; on day 5
        // the sum is 0 + 0 + 3.
        EXPECT_EQ(SignInPayout::Owed(0) + SignInPayout::Owed(1) + SignInPayout::Owed(2),
                  c.gold + c.giftCards + static_cast<int>(c.mainCash));
        // One short frame leaves the flight started but not landed, so the cut below hits it in
        // the air.
        Frame(0.05f);
        switch (c.cut) {
            case Cut::None: break;
            case Cut::SceneLeft: mgr().SwitchSceneCloseAllUI(); break;
            case Cut::AllScreensClosed: mgr().CloseAllUI(); break;
            case Cut::Paused:
                ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::ApplicationPause,
                                                                ZendricCore::Payload{true});
                // This is read before another frame runs, so the credit has to happen inside the
                // pause message itself.
                EXPECT_EQ(cards->GetGold(), c.gold) << "credited at the pause";
                break;
            case Cut::Quit:
                ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::ApplicationQuit, {});
                EXPECT_FLOAT_EQ(cards->GetMainReward(), c.mainCash) << "credited at the quit";
                break;
        }
        // A flight that was cut short gets the time it would have needed to land; if it still
        // paid, the pause case would show 3000 instead of 1500.
        Advance(3);
        mgr().CloseAllUI();
        EXPECT_EQ(cards->GetGold(), c.gold);
        EXPECT_EQ(cards->GetAmazon(), c.giftCards);
        EXPECT_FLOAT_EQ(cards->GetMainReward(), c.mainCash);
        EXPECT_EQ(SignInPayout::Owed(0) + SignInPayout::Owed(1) + SignInPayout::Owed(2), 0);
        EXPECT_EQ(ctrl.payout().inFlight(), 0u);
    }
}

TEST_F(SignInFlightTest, WhatAnEarlierRunStillOwedIsCreditedOnceAtTheNextStart) {
    NewLoginDay();
    GameStart();
    Collect();
    // The run ends here with the flight in the air, the host gone without a quit.
    EXPECT_EQ(ZendricCore::PrefsUtil::ReadInt("SignInUICtrl_owedGold", 0), 500);
    // The day moves on at the collect, before the flight lands, so the stored debt of 500 is what
    // keeps the reward from being lost if the run ends now.
    EXPECT_EQ(local->CurSignDay(), 2) << "the day is recorded with what it owes";
    SignInUICtrl nextRun;
    // Init settles the stored debt at once, with no frame or flight needed.
    StartCtrl(nextRun);
    EXPECT_EQ(cards->GetGold(), 500);
    EXPECT_EQ(SignInPayout::Owed(0), 0);
    // A further start finds the debt cleared; if it were still stored, the gold would reach 1000.
    SignInUICtrl another;
    StartCtrl(another);
    EXPECT_EQ(cards->GetGold(), 500);
    // The old run's flight, should it still land, is part of what was settled.
    Advance(3);
    mgr().CloseAllUI();
    EXPECT_EQ(cards->GetGold(), 500);
    // The fixture's destructor stops only its own controller, so these two are stopped here.
    another.Dispose();
    nextRun.Dispose();
}

TEST_F(SignInFlightTest, ADayWithoutItsRowOrItsRecordHasNothingToCollect) {
    const struct {
        const char* name;
        int day;
        int records;
    } cases[] = {
        {"past the table's seven rows", 8, 7},
        {"a row without its record", 7, 6},
    };
    // The first case has a record for all seven days but no row for day 8; the second has a row
    // for day 7 but only six records. Either lack alone leaves nothing to collect.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FinishSigns> records;
        for (int d = 1; d <= c.records; ++d) records.push_back({d, true});
        local->SetFinishSignsList(records);
        local->SetCurSignDay(c.day);
        // The flag is cleared directly instead of through the new-day message, so the missing row
        // or record, not a day already taken, is what blocks the collect.
        local->SetIsFinishSignCurDay(false);
        GameStart();
        EXPECT_EQ(OpenCount("SignInUI"), 0);
        UI(300021);
        ASSERT_EQ(OpenCount("SignInUI"), 1);
        EXPECT_EQ(view().btn_claim->title(), "NO REWARD");
        EXPECT_FALSE(view().btn_claim->enabled());
        EXPECT_EQ(view().btn_claim->ctrl_video->selectedIndex(), 0);
        Collect();
        Advance(3);
        EXPECT_EQ(cards->GetGold(), 0);
        EXPECT_EQ(local->CurSignDay(), c.day);
        EXPECT_EQ(OpenCount("SignInUI"), 1);
        // The screen is closed so that the next case's check for no open screen after the game
        // start begins from zero.
        UI(300022);
    }
}

}  // namespace
