/*
 * Keeps the task counters and claimed rewards in the player record, and saves each changed map
 * right after the change. Progress is either added up or raised to a reached value, in the daily
 * and the lifetime counters alike. Init must run first: without the manager the progress calls do
 * nothing and a claim returns false.
 */
#include "game/net/TaskProgressHelper.h"

#include <algorithm>

#include "game/data/TaskVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PreferencesTaskSource.h"
#include "game/defs/FeatureSwitches.h"

namespace ProjectApp {

void TaskProgressHelper::Init() {
    preferencesMgr_ = PreferencesMgr::InstancePtr();
}

void TaskProgressHelper::AddTaskProgress(const std::string& taskKey, int32_t amount) {
    const std::shared_ptr<PreferencesMgr> prefs = preferencesMgr_.lock();
    if (!prefs) return;
    // A missing key starts at 0. With 2 daily and 40 lifetime, an amount of 3 gives 5 and 43.
    for (Preferences::CounterMap* counters : {&prefs->Daily(), &prefs->Life()})
        (*counters)[taskKey] += amount;
    prefs->SaveDaily();
    prefs->SaveLife();
}

void TaskProgressHelper::UpdateTaskProgress(const std::string& taskKey, int32_t value) {
    if (value <= 0) return;
    const std::shared_ptr<PreferencesMgr> prefs = preferencesMgr_.lock();
    if (!prefs) return;
    for (Preferences::CounterMap* counters : {&prefs->Daily(), &prefs->Life()}) {
        // `try_emplace` leaves an existing entry alone, so the larger value is then chosen: a
        // stored 7 stays 7 for a value of 5 and becomes 9 for 9.
        auto [entry, inserted] = counters->try_emplace(taskKey, value);
        if (!inserted) entry->second = std::max(entry->second, value);
    }
    prefs->SaveDaily();
    prefs->SaveLife();
}

bool TaskProgressHelper::RecordClaimedReward(TaskKind kind, const std::string& taskKey,
                                             const std::string& targetText, const TaskReward& reward) {
    const std::shared_ptr<PreferencesMgr> prefs = preferencesMgr_.lock();
    if (!prefs) return false;
    const bool achievement = kind == TaskKind::Achievement;
    Preferences::ClaimMap& claims = achievement ? prefs->ClaimAchievements() : prefs->ClaimDailyTasks();
    // Claims are kept per task and target text. The first reward stays; claiming the same target
    // again changes nothing and returns false.
    const bool added = claims[taskKey].try_emplace(targetText, reward).second;
    if (achievement) {
        prefs->SaveClaimAchievements();
    } else {
        prefs->SaveClaimDailyTasks();
    }
    return added;
}

bool TaskProgressHelper::HasAnyFinishedTask() const {
    if (!FeatureSwitches::IsOpenTaskAchievement || !TaskVOModel::HasInstance()) return false;
    // One record object serves both kinds, daily tasks first, and the search ends at the first
    // finished task.
    const PreferencesTaskSource record;
    for (TaskKind kind : {TaskKind::Daily, TaskKind::Achievement}) {
        for (const TaskVOModel::VOPtr& task : TaskVOModel::Instance().VisibleTasks(kind, record))
            if (task->IsFinish(record)) return true;
    }
    return false;
}

}  // namespace ProjectApp
