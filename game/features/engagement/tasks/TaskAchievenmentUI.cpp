/*
 * Builds the task screen from the model's group map. InitView installs the close handler and the
 * renderer and has to run before RefreshGroupList, which turns the map into a list of ids and sets
 * the item count. RenderGroupItem then hands each item its id, from which the item finds its own
 * tasks.
 */
#include "game/features/engagement/tasks/TaskAchievenmentUI.h"

#include "framework/module/ModuleMgr.h"
#include "game/features/engagement/tasks/TaskAchievementConfigModel.h"
#include "game/features/engagement/tasks/TaskAchievenmentUICtrl.h"
#include "game/features/engagement/tasks/TaskTreeSkin.h"

namespace ProjectApp {

void TaskAchievenmentUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS601_taskAchievements";
    info.componentName = "com_taskAchievements";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
}

void TaskAchievenmentUI::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>(
        TaskAchievementConfigModel::kModelName);
}

void TaskAchievenmentUI::OnSetData(const std::any&) {
    InitView();
}

void TaskAchievenmentUI::OnDestroyUI() {
    groups_.Drop();
}

void TaskAchievenmentUI::InitView() {
    if (closeButton) {
        closeButton->SetTitle(CloseTitle);
        // The cast is unchecked and the handler keeps the bare pointer, so uiCtrl must be a
        // TaskAchievenmentUICtrl that outlives the handler.
        auto* owner = static_cast<TaskAchievenmentUICtrl*>(uiCtrl);
        closeButton->onClick().Set([owner] { owner->CloseUI({}); });
    }
    if (!groupList) return;
    groups_.MakeWith([](engine::GuiObject* item) -> std::unique_ptr<TaskAchievementGroupItem> {
        return BaseListRow<CS601_taskAchievements::com_taskTree>::New<TaskTreeSkin>(item);
    });
    // The renderer holds the screen weakly: it does not keep the screen alive, and does nothing
    // once it is gone.
    std::weak_ptr<BaseUI> self = weak_from_this();
    groupList->SetItemRenderer([self](int index, engine::GuiObject* item) {
        if (auto screen = std::static_pointer_cast<TaskAchievenmentUI>(self.lock()))
            screen->RenderGroupItem(index, item);
    });
}

void TaskAchievenmentUI::RefreshGroupList() {
    shownGroupIds_.clear();
    if (const std::shared_ptr<TaskAchievementConfigModel> model = model_.lock()) {
        // The map is walked in ascending order of id. With only achievements left, index 0 stands
        // for group 2.
        for (const auto& [id, tasks] : model->groups) shownGroupIds_.push_back(id);
    }
    if (groupList) groupList->SetNumItems(static_cast<int>(shownGroupIds_.size()));
}

void TaskAchievenmentUI::RenderGroupItem(int index, engine::GuiObject* item) {
    // An index out of range becomes id 0, which the group item does not pass on to its base class.
    const int id = index >= 0 && index < static_cast<int>(shownGroupIds_.size())
                       ? shownGroupIds_[static_cast<size_t>(index)]
                       : 0;
    if (TaskAchievementGroupItem* group = groups_.Get(item)) group->SetData(id);
}

}  // namespace ProjectApp
