/*
 * Shows one seasonal task in a popup. OnSetData copies the task out of the open data into task_,
 * and FillItemInfo draws that copy through the binding, leaving the widgets untouched while either
 * is absent.
 */
#include "game/features/engagement/seasonal/ItemInfoUI.h"

#include "framework/module/ModuleBases.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"

namespace ProjectApp {

void ItemInfoUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV510_ChristmasActivity";
    info.componentName = "com_ItemInfo";
    info.layer = ZendricCore::UILayer::Tips;
    info.isBlockWorldInput = true;
    info.isMask = true;
    info.isMaskClickClose = false;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void ItemInfoUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->SetTitle(kCloseTitle);
    v->btn_close->onClick().Add([this] {
        if (uiCtrl) uiCtrl->CloseUI({});
    });
}

void ItemInfoUI::OnSetData(const std::any& data) {
    if (!data.has_value()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong data
    // clears the held task, while empty data returned above keeps it.
    const auto* task = std::any_cast<ChristmasTaskDate>(&data);
    task_ = task ? std::optional<ChristmasTaskDate>(*task) : std::nullopt;
    FillItemInfo();
}

void ItemInfoUI::FillItemInfo() {
    auto* v = binding();
    if (!v || !task_) return;
    v->ldr_item->SetURL(ChristmasSpinBoard::kItemIconPrefix + std::to_string(task_->typeByVo));
    v->txt_itemName->SetText(ChristmasSpinBoard::SlotName(task_->typeByVo));
    // Both numbers are scaled alike, so the ratio holds: 2.5 of 10 becomes 250 of 1000.
    v->pb_task->SetMax(task_->maxCountByVo * 100.0);
    v->pb_task->SetValue(task_->curCount * 100.0);
    v->pb_task->txt_progress->SetText(
        ChristmasSpinBoard::FormatPopupProgress(task_->curCount, task_->maxCountByVo));
}

}  // namespace ProjectApp
