#include "game/features/engagement/tasks/TaskAchievenmentUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

TaskAchievenmentUICtrl::TaskAchievenmentUICtrl()
    : refreshListener_(this, &TaskAchievenmentUICtrl::OnTasksRefreshed) {
    SetEnabledFlag(FeatureSwitches::IsOpenTaskAchievement);
}

uint32_t TaskAchievenmentUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenTaskAchievement;
}
uint32_t TaskAchievenmentUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseTaskAchievement;
}

void TaskAchievenmentUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::TasksRefreshed, refreshListener_);
}

void TaskAchievenmentUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::TasksRefreshed, refreshListener_);
}

void TaskAchievenmentUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data, TaskAchievenmentUI::ScreenName);
}

void TaskAchievenmentUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void TaskAchievenmentUICtrl::OnTasksRefreshed(const ZendricCore::Payload&) {
    if (TaskAchievenmentUISkin* screen = screen_.get()) screen->RefreshGroupList();
}

}  // namespace ProjectApp
