#pragma once
// The special-coin redeem screen ("CS613_pp_redeem/com_pp_redeem", Top
// layer, open tween, background mask). Its panel shows page "closed" while
// the switching offer is closed and page "open" with the friend tiles while
// it is open; the switch's dollars (twice), the balance rounded to cents
// and "You Cash : $" with the unrounded balance are shown on both.
//
// UpdateView (on opening and after each reply the controller names) sets the
// page and the texts and, while the offer is open and the records are there,
// rebuilds the 20 tiles from nothing (PPRedeemFriendRow for counted friends,
// PPRedeemTierRow for pending friends and empty slots) and enables the
// redeem button ("REDEEM") only while the unspent friends pay for a switch.
// Without records the tiles and the button stay as they were. Both close
// buttons close the screen; the panel's other button has no action and is
// drawn unavailable. Made and owned by PPRedeemUICtrl. Main thread only.

#include <any>
#include <memory>
#include <vector>

#include "framework/ui/BindingUI.h"
#include "game/features/cashout/specialcoin/PPRedeemFriendRow.h"
#include "game/features/cashout/specialcoin/PPRedeemTierRow.h"
#include "game/ui/bindings/CS613_pp_redeem.h"

namespace ProjectApp {

class PPRedeemUICtrl;

class PPRedeemUI : public ZendricCore::BindingUI<CS613_pp_redeem::com_pp_redeem> {
public:
    static constexpr int ClosedPage = 0;
    static constexpr int OpenPage = 1;
    static constexpr const char* RedeemTitle = "REDEEM";

    void UpdateView();

    const std::vector<std::unique_ptr<PPRedeemFriendRow>>& friendTiles() const { return friendTiles_; }
    const std::vector<std::unique_ptr<PPRedeemTierRow>>& tierTiles() const { return tierTiles_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnClose() override;

private:
    PPRedeemUICtrl& ctrl() const;
    void BuildFriendTiles();
    void ClearTiles();

    std::vector<std::unique_ptr<PPRedeemFriendRow>> friendTiles_;
    std::vector<std::unique_ptr<PPRedeemTierRow>> tierTiles_;
};

}  // namespace ProjectApp
