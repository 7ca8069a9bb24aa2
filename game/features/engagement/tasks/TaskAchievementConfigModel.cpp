/*
 * Sorts the rows of the task table into daily tasks and achievements; both lists are emptied
 * first, so without the table they stay empty rather than stale.
 */
#include "game/features/engagement/tasks/TaskAchievementConfigModel.h"

#include "game/defs/FeatureSwitches.h"

namespace ProjectApp {

void TaskAchievementConfigModel::OnReadData() {
    if (FeatureSwitches::IsOpenTaskAchievement) LoadTasks();
}

void TaskAchievementConfigModel::LoadTasks() {
    dailyTasks_.clear();
    achievements_.clear();
    if (!TaskVOModel::HasInstance()) return;
    for (const TaskVOModel::VOPtr& task : TaskVOModel::Instance().GetVOList())
        (task->isAchieve() ? achievements_ : dailyTasks_).push_back(task);
}

}  // namespace ProjectApp
