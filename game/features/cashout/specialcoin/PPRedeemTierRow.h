#pragma once
// The tile of a pending friend or of an empty slot on the special-coin
// screen ("CS613_pp_redeem/com_player", state page "pending"). An empty slot
// reads "??????" with the package's "icon_friendnumber" and its button
// "INVITE"; a pending friend shows its nick and picture and its button reads
// "INVITING". The button asks for the invitation of friends (UICtrlMsg
// 10015): an empty slot at once; a pending friend, when one more switch still
// needs friends, first with the tip "Need N Friend to redeem $X" and the
// request two seconds later (scaled time), else at once. While nothing in the
// game answers that request the button is drawn unavailable. Made over a
// tile by PPRedeemUI. Main thread only.

#include <functional>
#include <string>

#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/CS613_pp_redeem.h"

namespace ProjectApp {

class PPRedeemTierRow : public BaseListRow<CS613_pp_redeem::com_player> {
public:
    static constexpr int PendingPage = 0;
    static constexpr float InviteDelay = 2;

    // `pendingTip` gives the tip for a pending friend's button, empty when none is due.
    PPRedeemTierRow(engine::GuiObject* component, std::function<std::string()> pendingTip)
        : BaseListRow(component), pendingTip_(std::move(pendingTip)) {}

    void UpdateView(const Protocol::FriendItem& item);
    void OnClickInvite();
    Protocol::SpecCoinRedeenItemType type() const { return type_; }

private:
    Protocol::SpecCoinRedeenItemType type_ = Protocol::SpecCoinRedeenItemType::robot;
    std::function<std::string()> pendingTip_;
};

}  // namespace ProjectApp
