/*
 * Fills the screen's two members from the package view, then draws the groups when the screen
 * opens.
 */
#include "game/features/engagement/tasks/TaskAchievenmentUISkin.h"

namespace ProjectApp {

void TaskAchievenmentUISkin::OnCreate() {
    TaskAchievenmentUI::OnCreate();
    auto* v = binding();
    // A null binding leaves both members unset.
    if (!v) return;
    closeButton = v->btn_close;
    groupList = v->list_groups;
}

void TaskAchievenmentUISkin::OnOpen(const std::any&) {
    RefreshGroupList();
}

}  // namespace ProjectApp
