// The tasks screen: its open, close and reopening, a row's texts, bar and
// button for each state of its task, and the picture the player reads.

#include <gtest/gtest.h>

#include <string>

#include "TasksFixture.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/features/engagement/tasks/TaskAchievementGroupItem.h"
#include "game/features/engagement/tasks/TaskAchievementItem.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace {

using ProjectApp::TaskAchievementItem;
using ProjectApp::TaskReward;
using taskstest::TasksFixture;

// Opens the tasks screen over a prepared record and reads back what its rows and buttons show. A
// test writes progress and claims, posts SceneShown to build the groups and calls OpenScreen;
// Group and RowOf look up items on that screen, so they need it to be open. The row test also
// hands out a personal record through the PersonalQuery hook, and its email decides whether the
// account task is done. Closing is checked after Advance has run some frames.
class TasksScreenTest : public TasksFixture {
protected:
    // The hook's function reads the personal member of this object, so it is taken away here,
    // before that member and then the base fixture are destroyed.
    ~TasksScreenTest() override { ProjectApp::PreferencesMgrHooks::PersonalQuery = nullptr; }

    ProjectApp::TaskAchievementGroupItem* Group(int child) {
        return uiCtrl.screen()->GroupOf(uiCtrl.screen()->groupList->GetChildAt(child));
    }
    // The row of the group showing the task, or null.
    TaskAchievementItem* RowOf(int child, int taskId) {
        ProjectApp::TaskAchievementGroupItem* group = Group(child);
        if (!group) return nullptr;
        // Rows are found by task id because finished tasks move to the front, so a position would
        // depend on the progress.
        for (int i = 0; i < group->taskList->numChildren(); ++i) {
            TaskAchievementItem* row = group->RowOf(group->taskList->GetChildAt(i));
            if (row && row->task() && row->task()->id == taskId) return row;
        }
        return nullptr;
    }
    int OpenCount() const {
        int count = 0;
        for (const auto& ui : mgr().openUIs()) count += ui->uiName == "TaskAchievenmentUI" ? 1 : 0;
        return count;
    }

    ProjectApp::Protocol::Personal personal;
};

TEST_F(TasksScreenTest, TheScreenOpensOnceClosesByItsButtonOrItsIdAndReopensAfresh) {
    ASSERT_TRUE(loaded);
    OpenScreen();
    ASSERT_NE(uiCtrl.screen(), nullptr);
    EXPECT_EQ(uiCtrl.screen()->groupList->numChildren(), 0) << "before the first rebuild no group shows";
    EXPECT_TRUE(uiCtrl.screen()->shownGroupIds().empty());
    // The groups built while the screen is open are drawn at once.
    SceneShown();
    EXPECT_EQ(uiCtrl.screen()->groupList->numChildren(), 2);
    // The address of the screen object is kept so that a replaced screen would be noticed.
    const auto* first = uiCtrl.screen();
    OpenScreen();
    EXPECT_EQ(uiCtrl.screen(), first) << "an open request while it is open does nothing";
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(uiCtrl.screen()->closeButton->title(), "CLOSE");
    Click(uiCtrl.screen()->closeButton.get());
    Advance(0.1f);
    EXPECT_EQ(uiCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount(), 0);

    // No SceneShown is needed here: the model still has the groups built before the close.
    OpenScreen();
    ASSERT_NE(uiCtrl.screen(), nullptr);
    EXPECT_EQ(uiCtrl.screen()->groupList->numChildren(), 2) << "a new screen reads the groups";
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::CloseTaskAchievement,
                                                       std::any{});
    Advance(0.1f);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(TasksScreenTest, ARowShowsItsProgressHeldAtTheTargetAndItsStateOnTheButton) {
    ASSERT_TRUE(loaded);
    // The pointer leads to the test's own member, so each case can change the email without
    // setting the hook again.
    ProjectApp::PreferencesMgrHooks::PersonalQuery = [this] { return &personal; };
    struct Case {
        const char* what;
        int group;  // list child: 0 daily, 1 achievements
        int taskId;
        int daily, life;
        bool email;
        bool claimed;
        const char* name;
        const char* reward;
        const char* progress;
        double bar;
        const char* button;
        bool enabled;
    };
    // bar is a percentage of the target: 3 of 5 gives 60, and 12 is held at 5 of 5 and gives 100.
    // A name comes from the Language table by task key, with the target put in place of {0};
    // Invite_N_Friends has no row there, so the key itself is shown. The two 2001 cases differ
    // only in the email.
    const Case cases[] = {
        {"below the target", 0, 1001, 3, 0, false, false, "Watch 5 videos", "x100 gold", "3/5", 60, "CLAIM",
         false},
        {"past the target", 0, 1001, 12, 0, false, false, "Watch 5 videos", "x100 gold", "5/5", 100, "CLAIM",
         true},
        {"gift cards", 0, 1005, 0, 0, false, false, "Invite_N_Friends", "x300 gift cards", "0/2", 0, "CLAIM",
         false},
        {"signed in", 1, 2001, 0, 0, true, false, "Sign in with your account", "x500 gold", "1/1", 100,
         "CLAIM", true},
        {"not signed in", 1, 2001, 0, 0, false, false, "Sign in with your account", "x500 gold", "0/1", 0,
         "CLAIM", false},
        {"achievement counter", 1, 2004, 0, 2, false, false, "Share the game 5 times", "x500 gold", "2/5", 40,
         "CLAIM", false},
        {"claimed last step", 1, 2004, 0, 6, false, true, "Share the game 5 times", "x500 gold", "5/5", 100,
         "DONE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One daily number feeds both counters; invitations are left unset, which the gift card
        // case reads as 0 of 2.
        prefs().Daily() = {{"Watch_N_videos", c.daily}, {"Have_N_share", c.daily}};
        prefs().Life() = {{"Have_N_share", c.life}};
        prefs().ClaimAchievements().clear();
        if (c.claimed) prefs().ClaimAchievements()["Have_N_share"]["5"] = TaskReward(1, 500);
        personal.email = c.email ? "player@example.org" : "";
        // The rebuild comes after the record is changed and before the screen opens, so the rows
        // are drawn from groups built for this case.
        SceneShown();
        OpenScreen();
        ASSERT_NE(uiCtrl.screen(), nullptr);
        TaskAchievementItem* row = RowOf(c.group, c.taskId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nameText->text(), c.name);
        EXPECT_EQ(row->rewardText->text(), c.reward);
        EXPECT_EQ(row->progressText->text(), c.progress);
        EXPECT_NEAR(row->progressBar->value(), c.bar, 0.001);
        EXPECT_EQ(row->claimButton->title(), c.button);
        EXPECT_EQ(row->claimButton->enabled(), c.enabled);
        // An open request does nothing while the screen is open, so without this close the next
        // case would not get a new screen.
        uiCtrl.CloseUI({});
        Advance(0.1f);
    }
}

TEST_F(TasksScreenTest, ThePlayerReadsTheGroupsTheRewardsAndTheStatesInTheTerminalPicture) {
    ASSERT_TRUE(loaded);
    prefs().Daily() = {{"Watch_N_videos", 3}, {"Have_N_share", 1}};
    prefs().Life() = {{"Have_N_share", 5}};
    prefs().ClaimAchievements()["Have_N_share"]["5"] = TaskReward(1, 500);
    SceneShown();
    OpenScreen();
    const std::string picture = Picture();
    // Round brackets mark a button that cannot be pressed and square ones a button that can: 1001
    // at 3 of 5 shows (CLAIM), 1003 at 1 of 1 shows [CLAIM], and the claimed 2004 shows (DONE).
    for (const char* shown :
         {"DAILY TASK", "ACHIEVEMENT", "Watch 5 videos", "x100 gold", "progress 3/5", "(CLAIM)",
          "Share the game 1 times", "[CLAIM]", "Share the game 5 times", "(DONE)", "[CLOSE]"})
        EXPECT_NE(picture.find(shown), std::string::npos) << shown << "\n" << picture;
    EXPECT_EQ(picture.find("btn_"), std::string::npos) << "no member name reaches the player\n" << picture;
}

TEST_F(TasksScreenTest, RowDataWithoutATaskIsIgnored) {
    ASSERT_TRUE(loaded);
    SceneShown();
    OpenScreen();
    TaskAchievementItem* row = RowOf(0, 1001);
    ASSERT_NE(row, nullptr);
    // Neither the text of an id nor an empty row pointer may replace the task; the row must keep
    // 1001 and its 0 of 5.
    row->SetData(std::string("1001"));
    row->SetData(ProjectApp::TaskVOModel::VOPtr{});
    EXPECT_EQ(row->task()->id, 1001);
    EXPECT_EQ(row->progressText->text(), "0/5");
}

}  // namespace
