// The claim of a task's reward: paid once whatever the taps and the flight
// do, recorded in its kind's claim map and uploaded, the follow-up shown.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TasksFixture.h"
#include "game/features/engagement/tasks/TaskAchievementGroupItem.h"
#include "game/features/engagement/tasks/TaskAchievementItem.h"

namespace {

using ProjectApp::GameRewardType;
using ProjectApp::TaskAchievementCtrl;
using ProjectApp::TaskAchievementItem;
using ProjectApp::TaskClaimRequest;
using ProjectApp::TaskKind;
using ProjectApp::TaskReward;
using taskstest::Credit;
using taskstest::TasksFixture;

// Checks what a claim pays, records and uploads, and what a refused one leaves untouched. Claims
// reach the controller by three roads: a click on a row's button, a direct call of Claim, and a
// TaskItemAction message. Where a row is to be clicked, progress goes into the player record
// first, then SceneShown rebuilds the groups and OpenScreen draws them; FirstRow needs that open
// screen. The fixture's credits list is the proof of payment, and Claimed reads the matching entry
// in the record.
class TaskClaimTest : public TasksFixture {
protected:
    // The first row of the open screen's group (0 daily, 1 achievements).
    TaskAchievementItem* FirstRow(int group) {
        auto* item = uiCtrl.screen()->GroupOf(uiCtrl.screen()->groupList->GetChildAt(group));
        return item ? item->RowOf(item->taskList->GetChildAt(0)) : nullptr;
    }
    // Two screens can carry a flight, so finding either one among the open screens counts.
    bool FlightOpen() const {
        for (const auto& ui : mgr().openUIs())
            if (ui->uiName == "RewardTrasitionUI" || ui->uiName == "RewardTrasitionCloneUI") return true;
        return false;
    }
};

TEST_F(TaskClaimTest, ATapPaysOnceRecordsTheClaimUploadsItAndShowsTheFollowUp) {
    ASSERT_TRUE(loaded);
    // 7 videos finish step 1001 (target 5) but not its follow-up 1002 (target 10), so after the
    // claim the chain has a next row that cannot be claimed yet.
    prefs().Daily() = {{"Watch_N_videos", 7}};
    SceneShown();
    OpenScreen();
    TaskAchievementItem* row = FirstRow(0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->task()->id, 1001);
    ASSERT_TRUE(row->claimButton->enabled());
    // Clearing here keeps messages from the set-up out of the upload check at the end.
    taskstest::SentMessages().clear();

    Click(row->claimButton.get());
    // No frame has run since the click, so neither the payment nor the record waits for the flight
    // to end.
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardGold, 100}}));
    EXPECT_EQ(Claimed(TaskKind::Daily, "Watch_N_videos", "5"), TaskReward(1, 100));
    // Both kinds have tasks keyed Watch_N_videos, so the claim must land only in the daily map.
    EXPECT_FALSE(Claimed(TaskKind::Achievement, "Watch_N_videos", "5"));
    EXPECT_TRUE(FlightOpen()) << "the reward flies to its balance";
    // The follow-up takes the row: 7 of 10, not yet claimable.
    EXPECT_EQ(GroupIds(1), (std::vector<int>{1002, 1003, 1005}));
    TaskAchievementItem* next = nullptr;
    auto* daily = uiCtrl.screen()->GroupOf(uiCtrl.screen()->groupList->GetChildAt(0));
    for (int i = 0; i < daily->taskList->numChildren(); ++i) {
        TaskAchievementItem* r = daily->RowOf(daily->taskList->GetChildAt(i));
        if (r->task()->id == 1002) next = r;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->progressText->text(), "7/10");
    EXPECT_FALSE(next->claimButton->enabled());

    // A tap while the flight runs, and the same claim asked again, pay nothing more.
    Click(next->claimButton.get());
    EXPECT_EQ(ctrl.Claim(TaskClaimRequest{Row(1001), std::nullopt}),
              TaskAchievementCtrl::ClaimOutcome::AlreadyClaimed);
    // The message carries the same finished row, so only the recorded claim keeps it from paying
    // again.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::TaskItemAction,
                                                     ZendricCore::Payload{Row(1001)});
    // Five seconds outlast the flight; had its end paid a second time, the credits list would hold
    // two entries.
    Advance(5);
    EXPECT_FALSE(FlightOpen());
    EXPECT_EQ(credits.size(), 1u);
    EXPECT_FLOAT_EQ(balances[GameRewardType::rewardGold], 100);

    prefs().FlushAll();
    ASSERT_FALSE(taskstest::SentMessages().empty());
    // The last message must carry the task key, the target 5 and both values of TaskReward(1,
    // 100).
    EXPECT_NE(taskstest::SentMessages().back().find(
                  R"("claim_dailytasks":{"Watch_N_videos":{"5":{"c":1,"get":100}}})"),
              std::string::npos)
        << taskstest::SentMessages().back();
}

TEST_F(TaskClaimTest, AFlightCutShortStillLeavesTheRewardPaidOnce) {
    ASSERT_TRUE(loaded);
    // 5 shares meet the target of 2004 exactly, which lifts it above 2001 and 2002 although it is
    // last in the table.
    prefs().Life() = {{"Have_N_share", 5}};
    SceneShown();
    OpenScreen();
    TaskAchievementItem* row = FirstRow(1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->task()->id, 2004) << "the finished achievement comes first";
    Click(row->claimButton.get());
    ASSERT_TRUE(FlightOpen());
    // The flight is cut short: every screen closes at once.
    mgr().CloseAllUI();
    Advance(1);
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardGold, 500}}));
    EXPECT_EQ(Claimed(TaskKind::Achievement, "Have_N_share", "5"), TaskReward(1, 500));
    // A claimed last step stays in its group, its button reading DONE and unavailable.
    OpenScreen();
    TaskAchievementItem* again = nullptr;
    auto* achievements = uiCtrl.screen()->GroupOf(uiCtrl.screen()->groupList->GetChildAt(1));
    for (int i = 0; i < achievements->taskList->numChildren(); ++i) {
        TaskAchievementItem* r = achievements->RowOf(achievements->taskList->GetChildAt(i));
        if (r->task()->id == 2004) again = r;
    }
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->claimButton->title(), "DONE");
    EXPECT_FALSE(again->claimButton->enabled());
    // The disabled button covers taps, but Claim must also refuse on its own, because a request
    // need not come from a button.
    EXPECT_EQ(ctrl.Claim(TaskClaimRequest{Row(2004), std::nullopt}),
              TaskAchievementCtrl::ClaimOutcome::AlreadyClaimed);
    EXPECT_EQ(credits.size(), 1u);
}

TEST_F(TaskClaimTest, AClaimThatIsNotDueOrNotAReadableRequestPaysNothing) {
    ASSERT_TRUE(loaded);
    // Invitations stand at 2 of 2, so 1005 is payable; videos stand at 4 of 5, so 1001 is one
    // short.
    prefs().Daily() = {{"Invite_N_Friends", 2}, {"Watch_N_videos", 4}};
    SceneShown();
    EXPECT_EQ(ctrl.Claim(TaskClaimRequest{Row(1001), std::nullopt}),
              TaskAchievementCtrl::ClaimOutcome::NotFinished);
    // The text 1005 names a payable task, yet the message must carry the task row itself; neither
    // this nor the empty payload may pay.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::TaskItemAction,
                                                     ZendricCore::Payload{std::string("1005")});
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::TaskItemAction,
                                                     ZendricCore::Payload{});
    EXPECT_TRUE(credits.empty());
    EXPECT_TRUE(log.Contains("a claim request without its task is ignored"));
    // Without the balances to pay into, the claim waits: nothing is recorded.
    const auto credit = std::exchange(ProjectApp::RewardPopupServices::Credit, nullptr);
    // Raising the count to 5 finishes 1001, so the empty credit function is the only thing left to
    // stop the claim.
    prefs().Daily()["Watch_N_videos"] = 5;
    EXPECT_EQ(ctrl.Claim(TaskClaimRequest{Row(1001), std::nullopt}),
              TaskAchievementCtrl::ClaimOutcome::NoBalances);
    EXPECT_FALSE(Claimed(TaskKind::Daily, "Watch_N_videos", "5"));
    ProjectApp::RewardPopupServices::Credit = credit;
    // Gift cards are paid as gift cards.
    EXPECT_EQ(ctrl.Claim(TaskClaimRequest{Row(1005), std::nullopt}), TaskAchievementCtrl::ClaimOutcome::Paid);
    // This single entry also shows that none of the attempts above paid.
    EXPECT_EQ(credits, (std::vector<Credit>{{GameRewardType::rewardAmazon, 300}}));
}

// A daily task paid in seasonal pieces, which no task pays.
class PieceRewardTest : public TasksFixture {
protected:
    PieceRewardTest()
        : TasksFixture(R"({"Task":[
            {"id":9,"type":1,"taskKey":"Have_N_share","desc":"","value":1,"joinId":0,"rewardType":3,"reward":1}]})") {
    }
};

TEST_F(PieceRewardTest, ARewardTypeThatIsNoTaskRewardIsRefusedAndLogged) {
    ASSERT_TRUE(loaded);
    // 1 share meets the target of 1, so the refusal comes from the reward type and not from
    // progress.
    prefs().Daily() = {{"Have_N_share", 1}};
    EXPECT_EQ(ctrl.Claim(TaskClaimRequest{Row(9), std::nullopt}),
              TaskAchievementCtrl::ClaimOutcome::UnknownReward);
    EXPECT_TRUE(credits.empty());
    EXPECT_FALSE(Claimed(TaskKind::Daily, "Have_N_share", "1")) << "a refused claim stays claimable";
    EXPECT_TRUE(log.Contains("reward type 3 is not a task reward"));
}

}  // namespace
