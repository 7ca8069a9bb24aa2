#pragma once
// The tasks screen ("TaskAchievenmentUI": package "CS601_taskAchievements",
// component "com_taskAchievements", Top layer, over a background mask): a
// close button ("CLOSE") and the group list, one TaskAchievementGroupItem per
// display group of TaskAchievementConfigModel, daily tasks before
// achievements. It keeps the ids of the groups it shows; RefreshGroupList
// (when the screen opens and whenever the groups change while it is open)
// reads them again and redraws every group. Before the first rebuild of the
// groups it shows none.
//
// The screen is written against its two members only; its skin
// (TaskAchievenmentUISkin) fills them from the package binding and refreshes
// the list when the screen opens. Group items (TaskTreeSkin) are made on
// first use, one per list item, and live as long as the screen. Made and owned by TaskAchievenmentUICtrl.
// Main thread only.

#include <any>
#include <memory>
#include <vector>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BaseUI.h"
#include "game/features/engagement/tasks/TaskAchievementGroupItem.h"
#include "game/ui/ListRows.h"

namespace ProjectApp {

class TaskAchievementConfigModel;

class TaskAchievenmentUI : public ZendricCore::BaseUI {
public:
    static constexpr const char* ScreenName = "TaskAchievenmentUI";
    static constexpr const char* CloseTitle = "CLOSE";

    void RefreshGroupList();
    // The ids of the groups shown, in list order.
    const std::vector<int>& shownGroupIds() const { return shownGroupIds_; }
    // The group item made for a list item; null when none was made.
    TaskAchievementGroupItem* GroupOf(engine::GuiObject* item) const { return groups_.Find(item); }

    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiList> groupList;

protected:
    // Made only as its skin, the one class that knows the package component.
    TaskAchievenmentUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnInit() override;
    void OnSetData(const std::any& data) override;
    void OnDestroyUI() override;

private:
    void InitView();
    void RenderGroupItem(int index, engine::GuiObject* item);

    std::weak_ptr<TaskAchievementConfigModel> model_;
    std::vector<int> shownGroupIds_;
    ListRows<TaskAchievementGroupItem> groups_;
};

}  // namespace ProjectApp
