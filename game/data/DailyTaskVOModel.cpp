/*
 * Matches a combo length to the first open task, testing a row's range before its completion
 * count.
 */
#include "game/data/DailyTaskVOModel.h"

namespace ProjectApp {

bool DailyTaskVOModel::IsDone(const DailyTaskVO& task, std::span<const int> completions) {
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (task.id < 0 || static_cast<size_t>(task.id) >= completions.size()) return false;
    return completions[static_cast<size_t>(task.id)] >= task.total;
}

DailyTaskVOModel::VOPtr DailyTaskVOModel::FindTask(int comboCount, std::span<const int> completions) const {
    for (const VOPtr& task : GetVOList()) {
        if (task->Accepts(comboCount) && !IsDone(*task, completions)) return task;
    }
    return nullptr;
}

}  // namespace ProjectApp
