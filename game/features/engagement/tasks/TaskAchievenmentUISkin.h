#pragma once
// The tasks screen as its package builds it: takes the close button and the
// group list of "CS601_taskAchievements/com_taskAchievements" for
// TaskAchievenmentUI, and fills the group list when the screen opens. The
// screen manager opens it only on a com_taskAchievements view.

#include <any>

#include "game/features/engagement/tasks/TaskAchievenmentUI.h"
#include "game/ui/bindings/CS601_taskAchievements.h"

namespace ProjectApp {

class TaskAchievenmentUISkin : public TaskAchievenmentUI {
public:
    CS601_taskAchievements::com_taskAchievements* binding() const {
        return dynamic_cast<CS601_taskAchievements::com_taskAchievements*>(view.get());
    }
    bool AcceptsView(const engine::GuiComponent& candidate) const override {
        return dynamic_cast<const CS601_taskAchievements::com_taskAchievements*>(&candidate) != nullptr;
    }

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
};

}  // namespace ProjectApp
