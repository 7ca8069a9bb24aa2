/*
 * Connects the tasks screen to the task data: a TasksRefreshed message redraws the groups of the
 * screen that is open, while opening and closing come from HeldScreenCtrl.
 */
#include "game/features/engagement/tasks/TaskAchievenmentUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"

namespace ProjectApp {

TaskAchievenmentUICtrl::TaskAchievenmentUICtrl()
    : HeldScreenCtrl(TaskAchievenmentUI::ScreenName),
      refreshListener_(this, &TaskAchievenmentUICtrl::OnTasksRefreshed) {
    SetEnabledFlag(FeatureSwitches::IsOpenTaskAchievement);
}

void TaskAchievenmentUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::TasksRefreshed, refreshListener_);
}

void TaskAchievenmentUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::TasksRefreshed, refreshListener_);
}

void TaskAchievenmentUICtrl::OnTasksRefreshed(const ZendricCore::Payload&) {
    // screen() is null while no screen is open. The message is then dropped without loss, since
    // the skin's OnOpen calls RefreshGroupList at the next opening.
    if (TaskAchievenmentUISkin* open = screen()) open->RefreshGroupList();
}

}  // namespace ProjectApp
