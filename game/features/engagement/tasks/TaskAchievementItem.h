#pragma once
// One task row over "com_taskItem": the task's title, its reward ("x" and
// the amount with its currency: "x100 gold", "x300 gift cards", or the money
// sign and amount of main cash; a plain "x", as the terminal picture draws no
// other sign), a bar and a text of the progress (the progress held at the
// target: "3/5", read as "progress 3/5", a bar at 60) and the claim button,
// whose title says the row's state: "CLAIM" while the reward waits (the one
// state in which it can be tapped), "DONE" once it is claimed, and "CLAIM"
// drawn unavailable before the target is reached. A tap posts CtrlMsg
// TaskItemAction with a TaskClaimRequest for the row's task, its flight
// starting at the button; TaskAchievementCtrl pays it.
//
// A task whose target is 0 or less is reached at once and shows a full bar.
// SetData takes the task as a TaskVOModel::VOPtr (other data is logged and
// shows nothing new). The row is written against its five members; its skin
// (TaskItemSkin) fills them from the binding. Main thread only.

#include <any>
#include <string>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/data/TaskVOModel.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/CS601_taskAchievements.h"

namespace ProjectApp {

class TaskAchievementItem : public BaseListRow<CS601_taskAchievements::com_taskItem> {
public:
    static constexpr const char* tag = "TaskAchievementItem";
    static constexpr const char* ClaimTitle = "CLAIM";
    static constexpr const char* DoneTitle = "DONE";

    void SetData(std::any value) override;
    void RemoveListener() override;
    void OnClickClaim();
    // The task shown; null before the first data.
    const TaskVOModel::VOPtr& task() const { return task_; }

    // "x" and the reward of the row's type with its currency.
    static std::string RewardText(const TaskVO& task);

    engine::Ref<engine::GuiTextField> nameText;
    engine::Ref<engine::GuiTextField> rewardText;
    engine::Ref<engine::GuiProgressBar> progressBar;
    engine::Ref<engine::GuiTextField> progressText;
    engine::Ref<engine::GuiButton> claimButton;

protected:
    // Made only as its skin, the one class that knows the row component.
    explicit TaskAchievementItem(engine::GuiObject* component) : BaseListRow(component) {}

    void OnBind() override;
    void OnRefresh() override;

private:
    TaskVOModel::VOPtr task_;
};

}  // namespace ProjectApp
