/*
 * Shows one won piece and, on collect, passes its task, the flight's start point and its owed id
 * to GameFlowHelper. OnSetData stores the piece that FillReward displays and Collect later sends
 * off. Both buttons end in the controller's CloseUI, because the controller owns the popup and
 * decides what opens next. Methods that use widgets return early when there is no binding.
 */
#include "game/features/engagement/seasonal/ChristmasRewardUI.h"

#include <memory>

#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/ui/UIMgr.h"
#include "game/board/GameFlowHelper.h"
#include "game/features/engagement/seasonal/ChristmasRewardPiece.h"
#include "game/features/engagement/seasonal/ChristmasRewardUICtrl.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"
#include "game/ui/UIPositionHelper.h"

namespace ProjectApp {

void ChristmasRewardUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV510_ChristmasActivity";
    info.componentName = "com_ChristmasReward";
    info.layer = ZendricCore::UILayer::Tips;
    info.isBlockWorldInput = true;
    info.isMask = true;
    info.isMaskClickClose = false;
}

void ChristmasRewardUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    // A button and a text of the package that the popup gives no job.
    v->btn1->SetVisible(false);
    v->txt6->SetText("");
    v->btn_main->SetTitle(kCollectTitle);
    v->btn_second->SetTitle(kCloseTitle);
    v->btn_main->onClick().Add([this] { Collect(); });
    v->btn_second->onClick().Add([this] { CloseThroughCtrl(); });
}

void ChristmasRewardUI::OnSetData(const std::any& data) {
    const auto* piece = std::any_cast<ChristmasRewardPiece>(&data);
    // Data of another type clears both fields, so nothing from an earlier call can be shown or
    // collected.
    task_ = piece ? std::optional<ChristmasTaskDate>(piece->task) : std::nullopt;
    owedId_ = piece ? piece->owedId : std::nullopt;
    auto* v = binding();
    if (!v) return;
    v->btn_main->ctrl_buttonPage->SetSelectedIndex(kSecondButtonPage);
    FillReward();
    if (auto* audio = ZendricCore::AudioMgr::Existing()) audio->PlayDynamicEffect(kOpenSound, 0, true);
}

void ChristmasRewardUI::FillReward() {
    auto* v = binding();
    if (!v || !task_) return;
    v->ldr_piece->SetURL(ChristmasSpinBoard::kPieceIconPrefix + std::to_string(task_->typeByVo));
    v->txt_pieceName->SetText(ChristmasSpinBoard::SlotName(task_->typeByVo));
    // Value and maximum are scaled by the same 100, which keeps the bar's proportion: 2.5 of 10
    // becomes 250 of 1000. The text below uses the unscaled amounts.
    v->pb_piece->SetMax(task_->maxCountByVo * 100.0);
    v->pb_piece->SetValue(task_->curCount * 100.0);
    v->pb_piece->txt_progress->SetText(
        ChristmasSpinBoard::FormatPopupProgress(task_->curCount, task_->maxCountByVo));
}

void ChristmasRewardUI::OnOpen(const std::any&) {
    PlayOpenTransition();
}

void ChristmasRewardUI::PlayOpenTransition() {
    auto* v = binding();
    // Without a transition the buttons are left as they are; turning them off first would leave
    // nothing to turn them on again.
    if (!v || !v->trans_popup) return;
    // The hooks capture the two buttons rather than the popup, so they never reach into the popup
    // object.
    engine::Ref<engine::GuiButton> second = v->btn_second;
    engine::Ref<engine::GuiButton> collect = v->btn_main->refAs<engine::GuiButton>();
    v->trans_popup->SetHook("secondBtn_check", [second] {
        if (engine::GuiButton* button = second.get()) button->SetVisible(false);
    });
    v->trans_popup->SetHook("end", [collect] {
        if (engine::GuiButton* button = collect.get()) button->SetOpaque(true);
    });
    SetButtonsOpaque(false);
    // The transition may finish after the popup is dropped; the weak pointer then fails to lock
    // and the callback does nothing.
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->trans_popup->Play([self] {
        if (auto popup = std::static_pointer_cast<ChristmasRewardUI>(self.lock()))
            popup->SetButtonsOpaque(true);
    });
}

void ChristmasRewardUI::SetButtonsOpaque(bool opaque) {
    auto* v = binding();
    if (!v) return;
    v->btn_main->SetOpaque(opaque);
    v->btn_second->SetOpaque(opaque);
}

void ChristmasRewardUI::Collect() {
    auto* v = binding();
    if (!v || collected_) return;
    // Set before the flight starts, so a second click returns above. OnSetData does not reset it,
    // so one popup object pays at most one piece.
    collected_ = true;
    if (task_) {
        // The start point has to be read before the close at the end, which drops the popup with
        // its widgets.
        const engine::Vec2 start = UIPositionHelper::GetRootPosition(v->graph_flyStart.get());
        GameFlowHelper& flow = GameFlowHelper::Instance();
        // Without a UI manager the piece takes the top bar route too, so it is still sent off.
        if (uiMgr && uiMgr->IsExistUI(kSeasonalScreenName))
            flow.FlySeasonalItemReward(*task_, start.x, start.y, owedId_);
        else
            flow.FlyItemRewardToTopBar(*task_, start.x, start.y, owedId_);
    }
    // Reached without a task as well, so a popup that shows nothing can still be closed.
    CloseThroughCtrl();
}

void ChristmasRewardUI::CloseThroughCtrl() {
    // The close drops this popup (and may open the next): nothing of it is read afterwards.
    if (uiCtrl) uiCtrl->CloseUI({});
}

}  // namespace ProjectApp
