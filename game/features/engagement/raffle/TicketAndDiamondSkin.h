#pragma once
// The shop row as its package builds it: takes the count text and the buy
// button of "com_ticketAndDiamond", and the price text and state controller
// of its nested "btn_buy", for RafflePoolRow.

#include "game/features/engagement/raffle/RafflePoolRow.h"

namespace ProjectApp {

class TicketAndDiamondSkin : public RafflePoolRow {
public:
    TicketAndDiamondSkin(engine::GuiObject* component, std::weak_ptr<RaffleModel> model)
        : RafflePoolRow(component, std::move(model)) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
