#pragma once
// The task list's data: the Task table split into the daily tasks (rows whose
// `type` is not 2) and the achievements (`type` 2), each in table order, and
// the display groups the task screen shows, which TaskAchievementCtrl
// rebuilds: group 1 the daily tasks, group 2 the achievements, each holding
// per task key the one row shown, in the order the keys first appear. A group
// exists only while it holds a task; before the first rebuild there is none.
//
// LoadTasks runs in the modules' ReadData phase while the task feature is on
// (FeatureSwitches::IsOpenTaskAchievement); nothing is saved. Registered as
// "TaskAchievementConfigModel". Main thread only.

#include <map>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/data/TaskVOModel.h"

namespace ProjectApp {

class TaskAchievementConfigModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "TaskAchievementConfigModel";
    static constexpr int DailyGroup = 1;
    static constexpr int AchievementGroup = 2;

    using Tasks = std::vector<TaskVOModel::VOPtr>;

    // Empties both lists and fills them from the Task table in table order.
    void LoadTasks();

    const Tasks& dailyTasks() const { return dailyTasks_; }
    const Tasks& achievements() const { return achievements_; }
    // The display groups by id, 1 before 2.
    std::map<int, Tasks> groups;

protected:
    void OnInit() override {}
    void OnReadData() override;
    void OnReset() override {}
    void OnDispose() override {}

private:
    Tasks dailyTasks_;
    Tasks achievements_;
};

}  // namespace ProjectApp
