/*
 * Hands the list and title of the group's view to TaskAchievementGroupItem, if there is a view.
 */
#include "game/features/engagement/tasks/TaskTreeSkin.h"

namespace ProjectApp {

void TaskTreeSkin::OnCreate() {
    TaskAchievementGroupItem::OnCreate();
    auto* v = view.get();
    if (!v) return;
    taskList = v->list_tasks;
    titleText = v->txt_title;
}

}  // namespace ProjectApp
