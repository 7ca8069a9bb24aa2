#pragma once
// A task group as its package builds it: takes the task list and the title
// text of "com_taskTree" for TaskAchievementGroupItem.

#include "game/features/engagement/tasks/TaskAchievementGroupItem.h"

namespace ProjectApp {

class TaskTreeSkin : public TaskAchievementGroupItem {
public:
    explicit TaskTreeSkin(engine::GuiObject* component) : TaskAchievementGroupItem(component) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
