#pragma once
// The tile of a counted friend on the special-coin screen
// ("CS613_pp_redeem/com_player", state page "joined"): the friend's nick and
// picture (the package's "icon_friendnumber" when the friend has none). Made
// over a tile by PPRedeemUI and given its friend with UpdateView. The nick is
// shown, never logged. Main thread only.

#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/CS613_pp_redeem.h"

namespace ProjectApp {

class PPRedeemFriendRow : public BaseListRow<CS613_pp_redeem::com_player> {
public:
    static constexpr int JoinedPage = 1;

    explicit PPRedeemFriendRow(engine::GuiObject* component) : BaseListRow(component) {}

    void UpdateView(const Protocol::FriendItem& item);
};

}  // namespace ProjectApp
