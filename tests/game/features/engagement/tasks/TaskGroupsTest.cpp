// The task groups: which rows each group holds for a record (claimed chain
// steps give way, the first row of a key wins, a claimed last step stays),
// the finished-first stable order and the sizes of a group, and a new day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TasksFixture.h"
#include "game/features/engagement/tasks/TaskAchievementGroupItem.h"

namespace {

using ProjectApp::TaskKind;
using ProjectApp::TaskReward;
using taskstest::TasksFixture;

// Rebuilds the model's groups from a task table and a player record, then compares them with what
// the open screen holds. Tests fill the progress and claim maps first and then post a message such
// as SceneShown, RebuildTaskGroups or NewDay to rebuild. GroupIds reads the model in table order,
// while a group item on the screen has its own finished-first order, so the two are checked apart.
// These constants are keys of model->groups; the screen's list counts its children from 0, so the
// daily group is key 1 but child 0.
constexpr int kDaily = 1;
constexpr int kAchievements = 2;

class TaskGroupsTest : public TasksFixture {};

TEST_F(TaskGroupsTest, EachGroupHoldsPerKeyTheFirstRowThatIsNotAClaimedChainStep) {
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(model->groups.empty()) << "no groups before the first rebuild";
    // The nine table rows are already split by type before any group exists: five daily tasks and
    // four achievements.
    EXPECT_EQ(model->dailyTasks().size(), 5u);
    EXPECT_EQ(model->achievements().size(), 4u);

    // A claim is named by task key and target, not by id: Watch_N_videos with 5 is row 1001 in the
    // daily map.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> claimedDaily;  // task key, target
        std::vector<std::pair<std::string, std::string>> claimedAchievements;
        std::vector<int> daily;
        std::vector<int> achievements;
    };
    // A claimed row gives way only if its joinId is not 0. Claiming 1001 (joinId 1) brings up
    // 1002, and claiming 1002 (joinId 0) as well leaves it in place. joinId is not the id of the
    // next row: 2002 has 7, and its follow-up is 2003, the next row with its key. In the last case
    // each claim would fit a row of the other kind, daily 10 matching 2002 and achievement 5
    // matching 1001, so mixed-up maps would change the result.
    const Case cases[] = {
        {"nothing claimed: the first row of each key", {}, {}, {1001, 1003, 1005}, {2001, 2002, 2004}},
        {"a claimed daily step gives way to the next",
         {{"Watch_N_videos", "5"}},
         {},
         {1002, 1003, 1005},
         {2001, 2002, 2004}},
        {"a claimed last step stays",
         {{"Watch_N_videos", "5"}, {"Watch_N_videos", "10"}},
         {},
         {1002, 1003, 1005},
         {2001, 2002, 2004}},
        {"the second row of a key never shows",
         {{"Have_N_share", "1"}},
         {},
         {1001, 1003, 1005},
         {2001, 2002, 2004}},
        {"a claimed achievement with a follow-up is left out",
         {},
         {{"Watch_N_videos", "10"}},
         {1001, 1003, 1005},
         {2001, 2003, 2004}},
        {"a claim of the other kind does not count",
         {{"Watch_N_videos", "10"}},
         {{"Watch_N_videos", "5"}},
         {1001, 1003, 1005},
         {2001, 2002, 2004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record lives on between the cases, so claims from the one before are wiped first.
        prefs().ClaimDailyTasks().clear();
        prefs().ClaimAchievements().clear();
        // TaskReward(1, 1) does not match the amounts in the table and need not: the entry being
        // there is what makes the step claimed.
        for (const auto& [key, target] : c.claimedDaily)
            prefs().ClaimDailyTasks()[key][target] = TaskReward(1, 1);
        for (const auto& [key, target] : c.claimedAchievements)
            prefs().ClaimAchievements()[key][target] = TaskReward(1, 1);
        SceneShown();
        EXPECT_EQ(GroupIds(kDaily), c.daily);
        EXPECT_EQ(GroupIds(kAchievements), c.achievements);
    }
}

// One achievement chain step and one daily task.
class OneChainTest : public TasksFixture {
protected:
    // joinId 1 marks the achievement as a step with a follow-up, but the table holds no other row
    // of its kind and key, so once claimed nothing takes its place.
    OneChainTest()
        : TasksFixture(R"({"Task":[
            {"id":1,"type":2,"taskKey":"Watch_N_videos","desc":"","value":3,"joinId":1,"rewardType":1,"reward":10},
            {"id":2,"type":1,"taskKey":"Have_N_share","desc":"","value":1,"joinId":0,"rewardType":1,"reward":10}]})") {
    }
};

TEST_F(OneChainTest, AGroupWhoseEveryRowIsAClaimedStepDoesNotExist) {
    ASSERT_TRUE(loaded);
    prefs().ClaimAchievements()["Watch_N_videos"]["3"] = TaskReward(1, 10);
    Post(ProjectApp::CtrlMsg::RebuildTaskGroups);
    EXPECT_EQ(GroupIds(kDaily), std::vector<int>{2});
    EXPECT_FALSE(model->groups.contains(kAchievements));
    OpenScreen();
    ASSERT_NE(uiCtrl.screen(), nullptr);
    EXPECT_EQ(uiCtrl.screen()->shownGroupIds(), std::vector<int>{1});
}

TEST_F(TaskGroupsTest, FinishedTasksComeFirstEachKindInTableOrderAndTheGroupIsSizedToItsRows) {
    ASSERT_TRUE(loaded);
    // Daily: the share and the invitation are done, the videos are not.
    prefs().Daily() = {{"Watch_N_videos", 4}, {"Have_N_share", 1}, {"Invite_N_Friends", 2}};
    // Achievements: only the share task (5 of 5) is done.
    prefs().Life() = {{"Watch_N_videos", 9}, {"Have_N_share", 5}};
    SceneShown();
    OpenScreen();
    ASSERT_NE(uiCtrl.screen(), nullptr);
    engine::GuiList& groups = *uiCtrl.screen()->groupList;
    ASSERT_EQ(groups.numChildren(), 2);
    EXPECT_EQ(uiCtrl.screen()->shownGroupIds(), (std::vector<int>{1, 2}));

    struct Expected {
        int child;
        const char* title;
        std::vector<int> order;
    };
    for (const Expected& e :
         {Expected{0, "DAILY TASK", {1003, 1005, 1001}}, Expected{1, "ACHIEVEMENT", {2004, 2001, 2002}}}) {
        SCOPED_TRACE(e.title);
        ProjectApp::TaskAchievementGroupItem* group = uiCtrl.screen()->GroupOf(groups.GetChildAt(e.child));
        ASSERT_NE(group, nullptr);
        std::vector<int> order;
        for (const auto& task : group->tasks()) order.push_back(task->id);
        EXPECT_EQ(order, e.order);
        EXPECT_EQ(group->titleText->text(), e.title);
        // Three rows of 161: the list is 633 by 483 and the group 652 by 553.
        EXPECT_FLOAT_EQ(group->taskList->width(), 633);
        EXPECT_FLOAT_EQ(group->taskList->height(), 483);
        EXPECT_FLOAT_EQ(group->view->width(), 652);
        EXPECT_FLOAT_EQ(group->view->height(), 553);
        EXPECT_EQ(group->taskList->numChildren(), 3);
    }
    // Data that is not an id is ignored; an id of 0 is kept and changes nothing shown.
    ProjectApp::TaskAchievementGroupItem* daily = uiCtrl.screen()->GroupOf(groups.GetChildAt(0));
    // The text 2 is not taken for the id 2, so the group stays 1.
    daily->SetData(std::string("2"));
    EXPECT_EQ(daily->groupId(), 1);
    daily->SetData(0);
    EXPECT_EQ(daily->groupId(), 0);
    EXPECT_EQ(daily->titleText->text(), "DAILY TASK");
    EXPECT_EQ(daily->tasks().size(), 3u);
}

TEST_F(TaskGroupsTest, ANewDayStartsTheDailyTasksAgainUploadsTheirMapsAndRedrawsTheScreen) {
    ASSERT_TRUE(loaded);
    // The same 7 videos go into both counters, so the checks can tell that a new day empties only
    // the daily one.
    prefs().Daily() = {{"Watch_N_videos", 7}};
    prefs().Life() = {{"Watch_N_videos", 7}};
    prefs().ClaimDailyTasks()["Watch_N_videos"]["5"] = TaskReward(1, 100);
    prefs().ClaimAchievements()["Landing_account"]["1"] = TaskReward(1, 500);
    SceneShown();
    EXPECT_EQ(GroupIds(kDaily), (std::vector<int>{1002, 1003, 1005}));
    OpenScreen();
    ASSERT_NE(uiCtrl.screen(), nullptr);
    int redraws = 0;
    ZendricCore::Action<const ZendricCore::Payload&> onRefresh(
        [&redraws](const ZendricCore::Payload&) { ++redraws; });
    ZendricCore::CtrlDispatcher::Instance().AddListener(ProjectApp::CtrlMsg::TasksRefreshed, onRefresh);
    taskstest::SentMessages().clear();

    // The reset, the rebuild and the redraw are all done when this call returns, and listeners
    // hear a single refresh.
    Post(ProjectApp::CtrlMsg::NewDay);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(prefs().Record().daily.empty());
    EXPECT_TRUE(prefs().Record().claim_dailytasks.empty());
    EXPECT_EQ(prefs().Record().life.at("Watch_N_videos"), 7) << "lifetime progress is kept";
    EXPECT_TRUE(Claimed(TaskKind::Achievement, "Landing_account", "1")) << "achievements are kept";
    EXPECT_EQ(GroupIds(kDaily), (std::vector<int>{1001, 1003, 1005})) << "the chain starts again";
    // 1001 is back on the screen that was already open, without reopening it.
    EXPECT_EQ(uiCtrl.screen()->GroupOf(uiCtrl.screen()->groupList->GetChildAt(0))->tasks().front()->id, 1001);

    prefs().FlushAll();
    ASSERT_FALSE(taskstest::SentMessages().empty());
    const std::string& upload = taskstest::SentMessages().back();
    // The emptied maps are written out as empty objects and not left out of the upload.
    EXPECT_NE(upload.find(R"("daily":{})"), std::string::npos) << upload;
    EXPECT_NE(upload.find(R"("claim_dailytasks":{})"), std::string::npos) << upload;
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(ProjectApp::CtrlMsg::TasksRefreshed, onRefresh);
}

}  // namespace
