/*
 * Draws the wake-up screen from two sources: the summary counts come straight from
 * PlayerInfoHelper, while the ranking is copied into ranking_ and drawn row by row from there.
 * OnSetData wires the buttons and the list renderer, and OnOpen then fills both parts. Later
 * updates come from WakeUpUICtrl, which calls the same two refresh methods.
 */
#include "game/features/engagement/wakeup/WakeUpUI.h"

#include <string>

#include "game/features/engagement/wakeup/WakeUpItemSkin.h"
#include "game/features/engagement/wakeup/WakeUpUICtrl.h"
#include "game/net/InfoModel.h"
#include "game/net/PlayerInfoHelper.h"

namespace ProjectApp {

void WakeUpUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C502_wakeUp";
    info.componentName = "com_wakeUp";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
}

void WakeUpUI::OnSetData(const std::any&) {
    auto* ctrl = static_cast<WakeUpUICtrl*>(uiCtrl);
    if (wakeUpButton) {
        wakeUpButton->SetTitle("WAKE UP");
        wakeUpButton->onClick().Set([ctrl] { ctrl->OnClickWakeUp(); });
    }
    if (helpButton) {
        helpButton->SetTitle("RULES");
        helpButton->onClick().Set([ctrl] { ctrl->OpenWakeUpRules(); });
    }
    if (inviteButton) {
        // The invite-friends screen is not part of this client.
        inviteButton->SetTitle("INVITE");
        inviteButton->SetEnabled(false);
    }
    if (closeButton) {
        closeButton->SetTitle("CLOSE");
        closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
    if (commissionList) {
        // The factory makes each row as its skin, which fills the row's widget members; a plain
        // WakeUpCommissionItem cannot be made from here, as its constructor is protected.
        rows_.MakeWith([](engine::GuiObject* item) {
            return BaseListRow<C502_wakeUp::com_wakeUpItem>::New<WakeUpItemSkin>(item);
        });
        commissionList->SetVirtual();
        // The list keeps the renderer, so a strong pointer here would let the screen's own list
        // keep the screen alive. With the weak one, a call after the screen is gone finds nothing
        // to lock and draws nothing.
        std::weak_ptr<BaseUI> self = weak_from_this();
        commissionList->SetItemRenderer([self](int index, engine::GuiObject* item) {
            if (auto screen = std::static_pointer_cast<WakeUpUI>(self.lock())) screen->RenderCommissionRow(index, item);
        });
    }
}

void WakeUpUI::OnOpen(const std::any&) {
    RefreshSummary();
    std::optional<std::vector<Protocol::WakeUpCommission>> ranking;
    // Without player information the ranking stays empty, and RefreshCommissionList shows the
    // empty page.
    if (const std::shared_ptr<InfoModel> info = PlayerInfoHelper::Instance().infoModel())
        ranking = info->infoData().rank_commision;
    RefreshCommissionList(ranking);
}

void WakeUpUI::OnDestroyUI() {
    rows_.Drop();
}

void WakeUpUI::RefreshSummary() {
    const PlayerInfoHelper& helper = PlayerInfoHelper::Instance();
    const int32_t inactive = helper.GetWakeUpInactiveCount();
    const int32_t pending = helper.GetWakeUpPending();
    if (friendsText) friendsText->SetText(std::to_string(helper.GetWakeUpCount()));
    if (inactiveFriendsText) inactiveFriendsText->SetText(std::to_string(inactive));
    if (totalCommissionText) totalCommissionText->SetText(std::to_string(helper.GetWakeUpTotal()));
    if (pendingCommissionText) pendingCommissionText->SetText(std::to_string(pending));
    // With 0 inactive friends and 5 pending the button is live, as there is commission to collect;
    // with both at 0 it is disabled.
    if (wakeUpButton) wakeUpButton->SetEnabled(inactive > 0 || pending > 0);
}

void WakeUpUI::RefreshCommissionList(const std::optional<std::vector<Protocol::WakeUpCommission>>& ranking) {
    const bool ranked = ranking && !ranking->empty();
    if (ranked) {
        // The copy is stored before the item count is set, because RenderCommissionRow reads
        // ranking_ and must find the new entries when the list draws.
        ranking_ = *ranking;
        if (commissionList) commissionList->SetNumItems(static_cast<int>(ranking_.size()));
    }
    if (rankController) rankController->SetSelectedIndex(ranked ? kRankedPage : kEmptyPage);
}

void WakeUpUI::RenderCommissionRow(int index, engine::GuiObject* item) {
    WakeUpCommissionItem* row = rows_.Get(item);
    if (!row) return;
    // An index outside ranking_ gets empty data, in which record() finds no record, rather than
    // reading past the end of the vector.
    if (index >= 0 && index < static_cast<int>(ranking_.size()))
        row->SetData(ranking_[static_cast<size_t>(index)]);
    else
        row->SetData({});
}

}  // namespace ProjectApp
