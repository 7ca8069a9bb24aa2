#pragma once
// One group of the tasks screen over "com_taskTree": its title ("DAILY TASK"
// for group 1, "ACHIEVEMENT" for group 2) and its task list, one
// TaskAchievementItem per task. SetData takes the group id as an int (other
// data is logged and ignored); an id of 0 changes nothing. Otherwise the item
// keeps the group's tasks from TaskAchievementConfigModel, finished tasks
// first, each part in the group's order (a stable sort), and sizes itself to
// the rows: the task list 633 wide and 161 per row high, the item 652 wide
// and 70 higher than its list.
//
// The item is written against its two members; its skin (TaskTreeSkin)
// fills them from the binding. Task rows (TaskItemSkin) are made on first
// use, one per list item, and live as long as the group item. Made by
// TaskAchievenmentUI. Main thread only.

#include <any>
#include <memory>
#include <vector>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/data/TaskVOModel.h"
#include "game/features/engagement/tasks/TaskAchievementItem.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/CS601_taskAchievements.h"

namespace ProjectApp {

class TaskAchievementConfigModel;

class TaskAchievementGroupItem : public BaseListRow<CS601_taskAchievements::com_taskTree> {
public:
    static constexpr const char* tag = "TaskAchievementGroupItem";
    static constexpr const char* DailyTitle = "DAILY TASK";
    static constexpr const char* AchievementTitle = "ACHIEVEMENT";
    static constexpr float ListWidth = 633;
    static constexpr float RowHeight = 161;
    static constexpr float ItemWidth = 652;
    static constexpr float TitleHeight = 70;

    ~TaskAchievementGroupItem() override;

    void SetData(std::any value) override;
    int groupId() const { return groupId_; }
    // The tasks shown, in list order.
    const std::vector<TaskVOModel::VOPtr>& tasks() const { return tasks_; }
    // The task row made for a list item; null when none was made.
    TaskAchievementItem* RowOf(engine::GuiObject* item) const { return rows_.Find(item); }

    engine::Ref<engine::GuiTextField> titleText;
    engine::Ref<engine::GuiList> taskList;

protected:
    // Made only as its skin, the one class that knows the row component.
    explicit TaskAchievementGroupItem(engine::GuiObject* component) : BaseListRow(component) {}

    void OnBind() override;
    void OnRefresh() override;

private:
    void RenderTaskItem(int index, engine::GuiObject* item);

    std::weak_ptr<TaskAchievementConfigModel> model_;
    int groupId_ = 0;
    std::vector<TaskVOModel::VOPtr> tasks_;
    ListRows<TaskAchievementItem> rows_;
};

}  // namespace ProjectApp
