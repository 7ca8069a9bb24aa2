#pragma once
// A task row as its package builds it: takes the name, reward and progress
// texts, the progress bar and the claim button of "com_taskItem" for
// TaskAchievementItem.

#include "game/features/engagement/tasks/TaskAchievementItem.h"

namespace ProjectApp {

class TaskItemSkin : public TaskAchievementItem {
public:
    explicit TaskItemSkin(engine::GuiObject* component) : TaskAchievementItem(component) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
