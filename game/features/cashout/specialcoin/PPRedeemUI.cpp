/*
 * Draws the redeem panel from values the controller works out and keeps the row objects behind its
 * tiles. Opening and the controller's refresh both run UpdateView, which sets the page and texts
 * and calls BuildFriendTiles while the offer is open. Clicks go back to the controller, whose
 * replies lead to the next UpdateView.
 */
#include "game/features/cashout/specialcoin/PPRedeemUI.h"

#include "engine/gui/GuiController.h"
#include "game/features/cashout/specialcoin/PPRedeemUICtrl.h"
#include "game/features/cashout/specialcoin/SpecCoinRedeemRules.h"

namespace ProjectApp {

using Protocol::SpecCoinRedeenItemType;

void PPRedeemUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS613_pp_redeem";
    info.componentName = "com_pp_redeem";
    info.layer = ZendricCore::UILayer::Top;
    info.isOpenAnim = true;
    info.isMask = true;
}

PPRedeemUICtrl& PPRedeemUI::ctrl() const {
    return static_cast<PPRedeemUICtrl&>(*uiCtrl);
}

void PPRedeemUI::OnSetData(const std::any&) {
    UpdateView();
}

void PPRedeemUI::OnClose() {
    // The rows go when the screen closes, together with the pointers they hold to its tiles.
    ClearTiles();
}

void PPRedeemUI::UpdateView() {
    auto* v = binding();
    if (!v) return;
    CS613_pp_redeem::com_giftRedeem& panel = *v->com_redeemPanel;
    const bool open = ctrl().IsSwitchOpen();
    if (panel.ctrl_switch) panel.ctrl_switch->SetSelectedIndex(open ? OpenPage : ClosedPage);
    // IsSwitchOpen is false without records, so a closed offer and missing records both skip the
    // rebuild.
    if (open) BuildFriendTiles();
    const std::string switchText = ctrl().GetSwitchMaxText();
    panel.txt_redeemMax2->SetText(switchText);
    panel.txt_redeemMax5->SetText(switchText);
    panel.txt_balance->SetText(ctrl().GetBalanceText());
    panel.txt_cash->SetText(ctrl().GetCashText());
    // The click handlers capture the controller instead of the screen, so the controller must live
    // as long as they can fire.
    PPRedeemUICtrl* owner = &ctrl();
    v->btn_close->onClick().Set([owner] { owner->CloseUI({}); });
    panel.btn_close->onClick().Set([owner] { owner->CloseUI({}); });
    panel.btn19->onClick().Clear();
    panel.btn19->SetEnabled(false);
    panel.btn_redeem->SetTitle(RedeemTitle);
}

void PPRedeemUI::ClearTiles() {
    friendTiles_.clear();
    tierTiles_.clear();
}

void PPRedeemUI::BuildFriendTiles() {
    auto* v = binding();
    const Protocol::SPEC_COIN_records_PP* records = ctrl().Records();
    if (!v || !records) return;
    CS613_pp_redeem::com_giftRedeem& panel = *v->com_redeemPanel;
    PPRedeemUICtrl* owner = &ctrl();
    const bool redeemable = SpecCoinRedeemRules::CanRedeem(*records, ctrl().FriendsPerSwitch());
    // The enabled state and the click handler change together, so a disabled button has no redeem
    // action left from an earlier refresh.
    panel.btn_redeem->SetEnabled(redeemable);
    if (redeemable) {
        panel.btn_redeem->onClick().Set([owner] { owner->RequestRedeem(); });
    } else {
        panel.btn_redeem->onClick().Clear();
    }

    // The rows are dropped before their tiles go back to the pool, so no old row is left over a
    // tile that is handed out again.
    ClearTiles();
    engine::GuiList& list = *panel.list_friends;
    list.RemoveChildrenToPool();
    for (const Protocol::FriendItem& item : SpecCoinRedeemRules::BuildTiles(*records)) {
        engine::GuiObject* tile = list.AddItemFromPool(CS613_pp_redeem::com_player::URL);
        if (!tile) continue;
        if (item.type == SpecCoinRedeenItemType::friend_) {
            friendTiles_.push_back(PPRedeemFriendRow::New<PPRedeemFriendRow>(tile));
            friendTiles_.back()->UpdateView(item);
        } else {
            // The vector must own the row while its tile is shown: the invite handler captures the
            // row's this pointer.
            tierTiles_.push_back(
                PPRedeemTierRow::New<PPRedeemTierRow>(tile, [owner] { return owner->PendingFriendTip(); }));
            tierTiles_.back()->UpdateView(item);
        }
    }
}

}  // namespace ProjectApp
