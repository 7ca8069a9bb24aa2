/*
 * Fills a virtual list with the model's entries. OnSetData sets up the close button, the row
 * factory and the item renderer, and OnOpen sets the item count. The list then calls back with an
 * index and an item, and RenderActivityRow hands the matching entry to the row kept for that item.
 */
#include "game/features/engagement/activity/ActivityUI.h"

#include "framework/module/ModuleMgr.h"
#include "game/features/engagement/activity/ActivityUICtrl.h"
#include "game/features/engagement/activity/SprintActivityListSkin.h"

namespace ProjectApp {

void ActivityUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS606_sprintActivity";
    info.componentName = "com_sprintActivity";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
}

std::shared_ptr<ActivityModel> ActivityUI::model() const {
    return ZendricCore::ModuleMgr::Instance().GetModel<ActivityModel>(ActivityModel::kModelName);
}

void ActivityUI::OnSetData(const std::any&) {
    if (auto* v = binding(); v && v->btn_close) {
        auto* ctrl = static_cast<ActivityUICtrl*>(uiCtrl);
        v->btn_close->SetTitle("CLOSE");
        v->btn_close->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
    if (!activityList) return;
    rows_.MakeWith([](engine::GuiObject* item) {
        return BaseListRow<CS606_sprintActivity::com_sprintActivityList>::New<SprintActivityListSkin>(item);
    });
    activityList->SetVirtual();
    // The renderer is stored in the screen's own list, so a strong pointer there would keep the
    // screen alive through itself. Once the screen is gone, the lock fails and nothing is drawn.
    std::weak_ptr<BaseUI> self = weak_from_this();
    activityList->SetItemRenderer([self](int index, engine::GuiObject* item) {
        if (auto screen = std::static_pointer_cast<ActivityUI>(self.lock())) screen->RenderActivityRow(index, item);
    });
}

void ActivityUI::OnOpen(const std::any&) {
    const std::shared_ptr<ActivityModel> activities = model();
    if (activityList && activities) activityList->SetNumItems(static_cast<int>(activities->entries().size()));
}

void ActivityUI::OnDestroyUI() {
    rows_.Drop();
}

void ActivityUI::RenderActivityRow(int index, engine::GuiObject* item) {
    ActivityRow* row = rows_.Get(item);
    if (!row) return;
    const std::shared_ptr<ActivityModel> activities = model();
    // The model is fetched anew for each item, so the index is checked against its present size.
    // With 5 entries, indexes 0 to 4 are drawn, and any other gives the row empty data.
    if (activities && index >= 0 && index < static_cast<int>(activities->entries().size()))
        row->SetData(activities->entries()[static_cast<size_t>(index)]);
    else
        row->SetData({});
}

}  // namespace ProjectApp
