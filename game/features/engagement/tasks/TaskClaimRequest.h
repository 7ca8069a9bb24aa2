#pragma once
// What a tap on a task row's claim button asks TaskAchievementCtrl for (the
// payload of CtrlMsg TaskItemAction): the row's task and the UI-root point
// the reward's flight starts from (none: the fly screen's own start).

#include <optional>

#include "engine/scene/Math.h"
#include "game/data/TaskVOModel.h"

namespace ProjectApp {

struct TaskClaimRequest {
    TaskVOModel::VOPtr task;
    std::optional<engine::Vec2> flightStart;
};

}  // namespace ProjectApp
