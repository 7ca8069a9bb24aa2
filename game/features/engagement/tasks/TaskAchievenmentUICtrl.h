#pragma once
// The controller of the tasks screen, running while FeatureSwitches::
// IsOpenTaskAchievement is on (while it is off it hears nothing and opens
// nothing). Registered as "TaskAchievenmentUICtrl". UICtrlMsg
// OpenTaskAchievement (10027) opens the screen (a TaskAchievenmentUISkin
// shown as "TaskAchievenmentUI") unless one is open; CloseTaskAchievement
// (10028) closes it; CtrlMsg TasksRefreshed redraws the open screen's groups.
// Each opening makes a new screen. Main thread only.

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/tasks/TaskAchievenmentUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class TaskAchievenmentUICtrl : public HeldScreenCtrl<TaskAchievenmentUISkin, UICtrlMsg::OpenTaskAchievement,
                                                     UICtrlMsg::CloseTaskAchievement> {
public:
    TaskAchievenmentUICtrl();

protected:
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnTasksRefreshed(const ZendricCore::Payload& payload);

    ZendricCore::Action<const ZendricCore::Payload&> refreshListener_;
};

}  // namespace ProjectApp
