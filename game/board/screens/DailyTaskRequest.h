#pragma once
// A request for the combo task of a combo: the combo's length and the answer
// the asker waits for (true once a task was granted, false when no task
// takes the combo); the answer may be absent. Plain record.

#include <functional>

namespace ProjectApp {

struct DailyTaskRequest {
    int comboCount = 0;
    std::function<void(bool)> callback;
};

}  // namespace ProjectApp
