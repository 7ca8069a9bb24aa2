/*
 * Fills a tile for a pending friend or an empty slot and handles its invite button. UpdateView
 * stores the item's type, and OnClickInvite uses it later to choose between an immediate request
 * and a tip followed by a delayed one.
 */
#include "game/features/cashout/specialcoin/PPRedeemTierRow.h"

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiPackage.h"
#include "framework/dispatch/Payload.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/specialcoin/SpecCoinRedeemRules.h"

namespace ProjectApp {

using Protocol::SpecCoinRedeenItemType;

void PPRedeemTierRow::UpdateView(const Protocol::FriendItem& item) {
    type_ = item.type;
    auto* v = view.get();
    if (!v) return;
    // The robot type marks an empty slot; other types are drawn as a pending friend.
    const bool empty = type_ == SpecCoinRedeenItemType::robot;
    const std::string icon = empty ? std::string() : item.icon.value_or("");
    v->txt_nick->SetText(empty ? std::string(SpecCoinRedeemRules::EmptySlotName) : item.nick.value_or(""));
    v->ldr_avatar->SetURL(icon.empty() ? engine::GuiPackage::GetItemURL("CS613_pp_redeem", "icon_friendnumber") : icon);
    v->btn_invite->SetTitle(empty ? SpecCoinRedeemRules::InviteLabel : SpecCoinRedeemRules::PendingLabel);
    if (v->ctrl_state) v->ctrl_state->SetSelectedIndex(PendingPage);
    // Listeners are looked up at this moment, so one added later shows on the button at the next
    // UpdateView.
    v->btn_invite->SetEnabled(uiCtrlDispatcher->HasAnyListener(UICtrlMsg::OpenInviteFriends));
    v->btn_invite->onClick().Set([this] { OnClickInvite(); });
}

void PPRedeemTierRow::OnClickInvite() {
    const std::string tip =
        type_ == SpecCoinRedeenItemType::preFriend && pendingTip_ ? pendingTip_() : std::string();
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    // Without a timer the request goes out at once and the tip is skipped.
    if (tip.empty() || !timer) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::OpenInviteFriends, ZendricCore::Payload{});
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::ShowTip, ZendricCore::Payload{tip});
    // The request outlives the tile: the tiles are rebuilt at every refresh.
    ZendricCore::UICtrlDispatcher* dispatcher = uiCtrlDispatcher;
    timer->AddTimer(InviteDelay, [dispatcher](ZendricCore::TimerTask&) {
        dispatcher->Dispatch(UICtrlMsg::OpenInviteFriends, ZendricCore::Payload{});
    });
}

}  // namespace ProjectApp
