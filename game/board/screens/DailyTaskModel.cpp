/*
 * Joins the rows of the task table with the player's stored counts. Both are looked up on each
 * call and no copy is kept, so a change in either shows at the next call.
 */
#include "game/board/screens/DailyTaskModel.h"

#include <cstddef>
#include <vector>

#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {

namespace {

const DailyTaskVOModel& Table() { return DailyTaskVOModel::Instance(); }

}  // namespace

int DailyTaskModel::Count() const { return Table().Count(); }

DailyTaskVOModel::VOPtr DailyTaskModel::GetTask(int index) const { return Table().GetVOByIndex(index); }

bool DailyTaskModel::IsTaskDone(int id) const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    const DailyTaskVOModel::VOPtr task = GetTask(id);
    if (!local || !task) return false;
    return DailyTaskVOModel::IsDone(*task, local->DailyCompleteTaskTimes());
}

void DailyTaskModel::AddProgress(int id) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || id < 0) return;
    // This is a reference to the stored list, so the increment changes it in place and the save
    // call below must follow.
    std::vector<int32_t>& progress = local->DailyCompleteTaskTimes();
    // A list of six counts takes ids 0 to 5; an empty one takes none.
    if (static_cast<size_t>(id) >= progress.size()) return;
    ++progress[static_cast<size_t>(id)];
    local->SaveDailyCompleteTaskTimes();
}

DailyTaskVOModel::VOPtr DailyTaskModel::FindTask(const DailyTaskRequest& request) const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // The empty list stands for no recorded grants, so the combo alone decides.
    if (!local) return Table().FindTask(request.comboCount, {});
    return Table().FindTask(request.comboCount, local->DailyCompleteTaskTimes());
}

void DailyTaskModel::ResetDaily() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return;
    // Sized from the table as it is now, which brings the list back in step if the number of rows
    // has changed.
    local->SetDailyCompleteTaskTimes(std::vector<int32_t>(static_cast<size_t>(Count()), 0));
}

}  // namespace ProjectApp
