// The trial screen through its controller's messages and the server's
// replies, on the virtual clock: its texts, pages, countdowns and buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrialTest.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"

namespace {

using ProjectApp::PayPalTrialModel;
using ProjectApp::UICtrlMsg;
using trialtest::TrialTest;

// Each test starts after the game start, because a delivered state is turned into deadlines with
// the limits taken there. The helpers that read the view need an open screen, since view()
// dereferences it.
class PayPalTrialScreenTest : public TrialTest {
protected:
    PayPalTrialScreenTest() { GameStart(); }

    std::vector<std::string> Countdown() {
        return {view().txt_hours->text(), view().txt_minutes->text(), view().txt_seconds->text()};
    }
    bool AdButtonEnabled() { return view().btn_cutTime->enabled(); }
    // A state whose last video was `lastAdAgo` seconds ago.
    void State(int32_t validOnline, int32_t adsToday, int32_t lastAdAgo) {
        // The time of the last video is sent as an absolute second, worked out from the virtual
        // clock at the moment of the call. Delivering the state goes through the same message path
        // as a server reply, so an open screen refreshes too.
        DeliverTrialState(R"({"is_got":false,"last_ad_time":)" + std::to_string(Now() - lastAdAgo) +
                          R"(,"today_watchad_cnt":)" + std::to_string(adsToday) + R"(,"valid_online_time":)" +
                          std::to_string(validOnline) + "}");
    }
    // The button's click handlers, as a touch on it runs them.
    static void Press(engine::GuiButton& button) {
        // The event names the button as both sender and initiator and goes straight to the click
        // listeners, with no touch position or hit test involved.
        engine::GuiEvent click;
        click.sender = click.initiator = &button;
        button.onClick().Call(click);
    }
    std::string Picture() {
        std::string all;
        // The whole stage is drawn into a grid of 80 by 40 characters, so a text counts as
        // readable only if it is really on display, not merely set on a component.
        for (const auto& row : engine::TextScreen(80, 40).Render(engine::GuiStage::Instance().root()))
            all += row + "\n";
        return all;
    }
};

TEST_F(PayPalTrialScreenTest, TheOnlineCountdownShowsHoursMinutesAndSecondsAndEndsOnTheDeadline) {
    // 1675 seconds are done and 3725 are missing, which is 1 hour, 2 minutes and 5 seconds.
    State(5400 - 3725, 0, 1000);
    Open();
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"01", "02", "05"}));
    EXPECT_EQ(view().txt_onlineProgress->text(), "( 0/1 )");
    EXPECT_EQ(view().txt_friendsProgress->text(), "( 0/3 )");
    EXPECT_EQ(view().txt_amount->text(), "$ 1.00");
    EXPECT_EQ(view().btn_cutTime->txt_title->text(), "-0.5H Time");
    Second();
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"01", "02", "04"}));

    // Near the end: the last seconds, then the reset texts and page 2.
    ctrl.screen()->StopOnlineCountdown();
    // One second has been counted and 3722 more pass here, leaving 2. Only the device clock moves,
    // with no frame run, and the restarted countdown works out the rest from the deadline instead
    // of going on from its old number.
    wall->AdvanceMillis((3725 - 1 - 2) * 1000);
    ctrl.screen()->StartOnlineCountdown();
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"00", "00", "02"}));
    Second();
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"00", "00", "01"}));
    Second();
    // The hours show three zeros, which a counted zero would not: that reads "00". The text thus
    // proves that the reset ran and not just one more tick.
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"000", "00", "00"}));
    EXPECT_FALSE(ctrl.screen()->IsOnlineCountdownRunning());
    // No friends have been delivered, so reaching the time leads to the online page and not to the
    // complete one.
    EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageOnline);
    EXPECT_EQ(view().txt_onlineProgress->text(), "( 1/1 )");
}

TEST_F(PayPalTrialScreenTest, TimeAlreadyReachedShowsItsPageAtOnceWithoutACountdown) {
    // With all 5400 seconds done the deadline is the present second, which counts as reached, so
    // there is nothing to count down.
    State(5400, 0, 1000);
    Open();
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageOnline);
    EXPECT_FALSE(ctrl.screen()->IsOnlineCountdownRunning());
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"000", "00", "00"}));
    EXPECT_EQ(view().txt_onlineProgress->text(), "( 1/1 )");
}

TEST_F(PayPalTrialScreenTest, TheVideoCountdownTurnsThePageOnlyOnceItsDeadlineHasPassed) {
    // The last video was 297 seconds ago. 4400 seconds are still missing and one of five videos is
    // used, so neither the threshold nor the daily limit decides the page, only the cooldown.
    State(1000, 1, 300 - 3);  // the next video three seconds ahead
    Open();
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageCooldown);
    EXPECT_FALSE(AdButtonEnabled());
    // The rows are the screen after one, two, three and four seconds, with 2, 1, 0 and -1 seconds
    // left. The text is not redrawn in the last two, so "00:01" stays.
    const struct {
        const char* shown;
        int page;
        bool adEnabled;
    } ticks[] = {
        {"00:02", PayPalTrialModel::kPageCooldown, false},
        {"00:01", PayPalTrialModel::kPageCooldown, false},
        // At 0 the screen refreshes and stays (the test is strictly below 0).
        {"00:01", PayPalTrialModel::kPageCooldown, false},
        {"00:01", PayPalTrialModel::kPageVideo, true},
    };
    for (const auto& t : ticks) {
        Second();
        EXPECT_EQ(view().txt_adCountdown->text(), t.shown);
        EXPECT_EQ(ctrl.screen()->Page(), t.page) << t.shown;
        EXPECT_EQ(AdButtonEnabled(), t.adEnabled) << t.shown;
    }
    EXPECT_FALSE(ctrl.screen()->IsAdCountdownRunning());
}

TEST_F(PayPalTrialScreenTest, NoVideoIsOfferedNearTheGoalOrOnceTodaysAreUsed) {
    // In both rows the last video was 1000 seconds ago, well past the 300 s cooldown, so the
    // cooldown cannot be what disables the button. In the second row 4400 seconds are missing,
    // which rules out the threshold as well.
    const struct {
        const char* what;
        int32_t validOnline;
        int32_t adsToday;
    } cases[] = {{"600 s missing, threshold 900 s", 4800, 0}, {"five of five videos today", 1000, 5}};
    for (const auto& c : cases) {
        State(c.validOnline, c.adsToday, 1000);
        Open();
        ASSERT_NE(ctrl.screen(), nullptr) << c.what;
        EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageVideo) << c.what;
        EXPECT_FALSE(AdButtonEnabled()) << c.what;
        // Opening while the screen is up makes no new one, so it is closed to let the next row
        // start with its own.
        ctrl.CloseUI({});
    }
}

TEST_F(PayPalTrialScreenTest, AWatchedVideoAsksForTheReductionAndStartsTheCooldown) {
    State(1000, 0, 1000);
    Open();
    ASSERT_TRUE(AdButtonEnabled());
    // The game start has already asked for the state; dropping that message lets the checks below
    // compare the whole list.
    Sent().clear();
    ctrl.OnReduceVideoResult(ProjectApp::PayPalTrialUICtrl::VideoOutcome::NotWatched);
    EXPECT_TRUE(Sent().empty());
    ctrl.OnReduceVideoResult(ProjectApp::PayPalTrialUICtrl::VideoOutcome::Watched);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"type":"C2S_paypaltrial_reduce_time","data":{}})"});
    // The cooldown is set as soon as the request goes out, without waiting for the reply.
    EXPECT_EQ(trial->NextAdTime, Now() + 300);
    EXPECT_NE(std::find(events.begin(), events.end(), "paypaltrial_ad_success"), events.end());

    // The reply refreshes the screen into the cooldown; a refusal changes nothing.
    Deliver<ProjectApp::Protocol::S2C_paypaltrial_reduce_time>(
        R"({"type":"S2C_paypaltrial_reduce_time","data":{"status":1}})");
    // The next video time already lies ahead, yet the page stands: only a reply with status 0
    // makes the screen choose again.
    EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageVideo);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"type":"C2S_paypaltrial_reduce_time","data":{}})"})
        << "a refusal asks for nothing";
    Deliver<ProjectApp::Protocol::S2C_paypaltrial_reduce_time>(
        R"({"type":"S2C_paypaltrial_reduce_time","data":{"status":0}})");
    EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageCooldown);
    EXPECT_EQ(Sent().back(), R"({"type":"C2S_info","data":{"fields":["paypal_trial","invite"]}})")
        << "the shortened time is asked for";
    Second();
    // The cooldown began in the same second, so one second later 299 of its 300 seconds are left.
    EXPECT_EQ(view().txt_adCountdown->text(), "04:59");
}

TEST_F(PayPalTrialScreenTest, RepliesWithAnErrorChangeNothing) {
    State(1000, 0, 1000);
    // The data would be valid without the error: it would mark the trial as got, complete the time
    // and bring an invited friend. Only the "err" field can keep it out.
    Deliver<ProjectApp::Protocol::S2C_info>(
        R"({"type":"S2C_info","err":"busy","data":{"paypal_trial":{"is_got":true,"valid_online_time":5400},"invite":{"friends":["u1"]}}})");
    EXPECT_FALSE(trial->IsGot);
    EXPECT_EQ(trial->ValidOnlineSeconds, 1000);
    EXPECT_FALSE(ctrl.invitedUids());
    // The one update comes from the state delivered at the top of the test.
    EXPECT_EQ(updates, 1);
    Deliver<ProjectApp::Protocol::S2C_friends_info>(
        R"({"type":"S2C_friends_info","err":"busy","data":{"result":[{"uid":"u1","nick":"Ann","icon":"i"}]}})");
    EXPECT_FALSE(trial->Friends);
    Open();
    // Moving the next video ahead by hand would make any refresh choose the cooldown page, so a
    // page that stays shows that no refresh took place.
    trial->NextAdTime = static_cast<int32_t>(Now() + 100);
    Deliver<ProjectApp::Protocol::S2C_paypaltrial_reduce_time>(
        R"({"type":"S2C_paypaltrial_reduce_time","err":"no","data":{"status":0}})");
    EXPECT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageVideo) << "an ignored reply refreshes nothing";
}

TEST_F(PayPalTrialScreenTest, OpeningAgainReportsAndAsksForTheFriendsAgainButMakesNoSecondScreen) {
    Deliver<ProjectApp::Protocol::S2C_info>(
        R"({"type":"S2C_info","data":{"invite":{"friends":["u1","u2"]}}})");
    Sent().clear();
    Open();
    Open();
    EXPECT_EQ(OpenCount("PayPalTrialUI"), 1);
    const std::string ask = R"({"type":"C2S_friends_info","data":{"uids":["u1","u2"]}})";
    // The uids kept from the invite are sent on each opening, even when the screen is already up.
    EXPECT_EQ(Sent(), (std::vector<std::string>{ask, ask}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "paypaltrial_entry_click"), 2);

    // An invite without friends empties the kept list: nothing is asked for.
    Deliver<ProjectApp::Protocol::S2C_info>(R"({"type":"S2C_info","data":{"invite":{"code":"X"}}})");
    // The list must be present and empty, which differs from the unset one before any invite has
    // arrived.
    ASSERT_TRUE(ctrl.invitedUids());
    EXPECT_TRUE(ctrl.invitedUids()->empty());
    Sent().clear();
    Open();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PayPalTrialScreenTest, TheScreenStaysShutWhileTheGiftsSwitchIsOff) {
    ProjectApp::Protocol::S2C_reg_login_data reply;
    reply.basic.emplace().gifts_switch = false;
    info->ApplyLogin(reply);
    Open();
    EXPECT_EQ(ctrl.screen(), nullptr);
    // The switch is checked before the entry click is reported, so a blocked opening leaves no
    // event either.
    EXPECT_TRUE(events.empty());
}

TEST_F(PayPalTrialScreenTest, TheFriendsButtonOpensTheListOnlyWhenThereAreFriends) {
    Open();
    Press(*view().btn_friends);
    EXPECT_EQ(tips, std::vector<std::string>{"You haven't invited friends yet."});
    EXPECT_EQ(friendsCtrl.screen(), nullptr);

    // An empty result is treated like no result at all: the button gives the tip again, making
    // two.
    Deliver<ProjectApp::Protocol::S2C_friends_info>(R"({"type":"S2C_friends_info","data":{"result":[]}})");
    ctrl.OnClickFriends();
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_EQ(friendsCtrl.screen(), nullptr);

    Deliver<ProjectApp::Protocol::S2C_friends_info>(
        R"({"type":"S2C_friends_info","data":{"result":[{"uid":"u1","valid_online_time":5,"nick":"Ann","icon":"i"}]}})");
    // The open screen takes the new count from the reply itself, without being opened again.
    EXPECT_EQ(view().txt_friendsProgress->text(), "( 1/3 )");
    ctrl.OnClickFriends();
    EXPECT_NE(friendsCtrl.screen(), nullptr);
    EXPECT_EQ(tips.size(), 2u);
}

TEST_F(PayPalTrialScreenTest, RedeemIsLiveOnlyWhenTheTrialCanBeRedeemedAndClaimsNothing) {
    State(1000, 0, 1000);
    Open();
    EXPECT_FALSE(view().btn_redeem->enabled());
    // The entries carry nothing but a uid; three of them meet the friends goal while the time is
    // still missing.
    Deliver<ProjectApp::Protocol::S2C_friends_info>(
        R"({"type":"S2C_friends_info","data":{"result":[{"uid":"a"},{"uid":"b"},{"uid":"c"}]}})");
    // The state arrives while the screen is open, and its update alone turns the page and enables
    // the button.
    State(5400, 0, 1000);
    ASSERT_EQ(ctrl.screen()->Page(), PayPalTrialModel::kPageComplete);
    ASSERT_TRUE(view().btn_redeem->enabled());
    Sent().clear();
    events.clear();
    Press(*view().btn_redeem);
    EXPECT_EQ(events, std::vector<std::string>{"paypaltrial_redeem"});
    EXPECT_EQ(tips, std::vector<std::string>{"The trial cash-out is not offered yet."});
    EXPECT_TRUE(Sent().empty()) << "no request claims the trial amount";

    Press(*view().btn_share);
    EXPECT_EQ(events.back(), "paypaltrial_share");
    Press(*view().btn_cutTime);
    // The whole list is searched, so the check does not depend on the click being the last event
    // reported.
    EXPECT_NE(std::find(events.begin(), events.end(), "paypaltrial_ad_click"), events.end());
}

TEST_F(PayPalTrialScreenTest, ThePlayerReadsTheTitleTheAmountAndEveryButton) {
    State(5400 - 3725, 0, 1000);
    Open();
    const std::string picture = Picture();
    for (const char* shown :
         {"PAYPAL TRIAL", "$ 1.00", "CLOSE", "SHARE", "FRIENDS", "-0.5H Time", "(REDEEM)"})
        EXPECT_NE(picture.find(shown), std::string::npos) << shown << "\n" << picture;
    // The close button must both drop the controller's screen and take the window off the stage.
    Press(*view().btn_close);
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("PayPalTrialUI"), 0);
}

}  // namespace
