#pragma once
// The controller of the tasks screen, running while FeatureSwitches::
// IsOpenTaskAchievement is on (while it is off it hears nothing and opens
// nothing). Registered as "TaskAchievenmentUICtrl". UICtrlMsg
// OpenTaskAchievement (10027) opens the screen (a TaskAchievenmentUISkin
// shown as "TaskAchievenmentUI") unless one is open; CloseTaskAchievement
// (10028) closes it; CtrlMsg TasksRefreshed redraws the open screen's groups.
// Each opening makes a new screen. Main thread only.

#include <any>
#include <cstdint>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/tasks/TaskAchievenmentUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class TaskAchievenmentUICtrl : public ZendricCore::BaseUICtrl {
public:
    TaskAchievenmentUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The open screen, or null.
    TaskAchievenmentUISkin* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnTasksRefreshed(const ZendricCore::Payload& payload);

    HeldScreen<TaskAchievenmentUISkin> screen_;
    ZendricCore::Action<const ZendricCore::Payload&> refreshListener_;
};

}  // namespace ProjectApp
