/*
 * Fills a tile with a friend's nick and picture and switches it to the joined page.
 */
#include "game/features/cashout/specialcoin/PPRedeemFriendRow.h"

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiPackage.h"

namespace ProjectApp {

void PPRedeemFriendRow::UpdateView(const Protocol::FriendItem& item) {
    auto* v = view.get();
    if (!v) return;
    v->txt_nick->SetText(item.nick.value_or(""));
    const std::string icon = item.icon.value_or("");
    // A missing icon and an empty one both become the package picture here.
    v->ldr_avatar->SetURL(icon.empty() ? engine::GuiPackage::GetItemURL("CS613_pp_redeem", "icon_friendnumber") : icon);
    if (v->ctrl_state) v->ctrl_state->SetSelectedIndex(JoinedPage);
}

}  // namespace ProjectApp
