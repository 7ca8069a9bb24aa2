#pragma once
// The rules of the combo tasks: the rows of the DailyTask table, addressed by
// their position (a row's id is its position), and how many times each task
// was granted this login day, kept in the local save data
// ("dailyCompleteTaskTimes", one count per row).
//
// The count list is empty until the first new login day fills it with one 0
// per row; ids outside the list have no count, so such a task is never done
// and its grants are not counted. Without the local save data every task
// counts as not done and nothing is recorded. Main thread only.

#include <optional>

#include "framework/module/ModuleBases.h"
#include "game/board/screens/DailyTaskRequest.h"
#include "game/data/DailyTaskVOModel.h"

namespace ProjectApp {

class DailyTaskModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "DailyTaskModel";

    int Count() const;
    // The row at the position, or null outside the table.
    DailyTaskVOModel::VOPtr GetTask(int index) const;
    bool IsTaskDone(int id) const;
    // One more grant of the task.
    void AddProgress(int id);
    // The first row in table order that takes the request's combo and is not done; null when none.
    DailyTaskVOModel::VOPtr FindTask(const DailyTaskRequest& request) const;
    // A new login day: one 0 per row.
    void ResetDaily();

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
