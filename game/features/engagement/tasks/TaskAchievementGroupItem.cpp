/*
 * Shows one task group from its own sorted copy of the model's tasks. SetData keeps the group id,
 * OnRefresh looks the group up, sorts it and sizes the list and the item, and RenderTaskItem fills
 * each row by its index in that copy.
 */
#include "game/features/engagement/tasks/TaskAchievementGroupItem.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/PreferencesTaskSource.h"
#include "game/features/engagement/tasks/TaskAchievementConfigModel.h"
#include "game/features/engagement/tasks/TaskItemSkin.h"

namespace ProjectApp {

TaskAchievementGroupItem::~TaskAchievementGroupItem() {
    // The list may outlive the item: it must not call back into it.
    if (taskList) taskList->SetItemRenderer(nullptr);
}

void TaskAchievementGroupItem::OnBind() {
    BaseListRow::OnBind();
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>(
        TaskAchievementConfigModel::kModelName);
    if (!taskList) return;
    rows_.MakeWith([](engine::GuiObject* item) {
        return BaseListRow<CS601_taskAchievements::com_taskItem>::New<TaskItemSkin>(item);
    });
    taskList->SetItemRenderer([this](int index, engine::GuiObject* item) { RenderTaskItem(index, item); });
}

void TaskAchievementGroupItem::SetData(std::any value) {
    const int* id = std::any_cast<int>(&value);
    if (!id) {
        ZendricCore::LogUtil::LogWarningFormat("[{0}]group data that is not a group id is ignored", tag);
        return;
    }
    groupId_ = *id;
    if (groupId_ != 0) BaseListRow::SetData(std::move(value));
}

void TaskAchievementGroupItem::OnRefresh() {
    // Emptied first, so an id without a group, or a model that is gone, shows no tasks instead of
    // the previous ones.
    tasks_.clear();
    if (const std::shared_ptr<TaskAchievementConfigModel> model = model_.lock()) {
        if (const auto found = model->groups.find(groupId_); found != model->groups.end())
            tasks_ = found->second;
    }
    const PreferencesTaskSource record;
    // Only the copy is sorted; the model keeps its table order. Tasks A, B and C with IsFinishInt
    // 0, 1 and 1 become B, C, A.
    std::stable_sort(tasks_.begin(), tasks_.end(),
                     [&record](const TaskVOModel::VOPtr& a, const TaskVOModel::VOPtr& b) {
                         return a->IsFinishInt(record) > b->IsFinishInt(record);
                     });
    // Three tasks give a list 483 high and an item 553 high.
    const float rowsHeight = static_cast<float>(tasks_.size()) * RowHeight;
    if (taskList) {
        // Comes after the sort, because the rows drawn for these items read tasks_ by index.
        taskList->SetNumItems(static_cast<int>(tasks_.size()));
        taskList->SetSize(ListWidth, rowsHeight);
    }
    if (auto* v = view.get()) v->SetSize(ItemWidth, rowsHeight + TitleHeight);
    if (titleText) {
        if (groupId_ == TaskAchievementConfigModel::AchievementGroup) {
            titleText->SetText(AchievementTitle);
        } else if (groupId_ == TaskAchievementConfigModel::DailyGroup) {
            titleText->SetText(DailyTitle);
        }
    }
}

void TaskAchievementGroupItem::RenderTaskItem(int index, engine::GuiObject* item) {
    // An index outside the current tasks leaves the list item as it is and makes no row for it.
    if (index < 0 || index >= static_cast<int>(tasks_.size())) return;
    if (TaskAchievementItem* row = rows_.Get(item)) row->SetData(tasks_[static_cast<size_t>(index)]);
}

}  // namespace ProjectApp
