/*
 * Hands the widgets of a shop row, and those nested in its buy button, to the fields RafflePoolRow
 * works with.
 */
#include "game/features/engagement/raffle/TicketAndDiamondSkin.h"

namespace ProjectApp {

void TicketAndDiamondSkin::OnCreate() {
    RafflePoolRow::OnCreate();
    auto* v = view.get();
    if (!v) return;
    countText = v->txt_count;
    if (auto* button = v->btn_buy.get()) {
        buyButton = v->btn_buy;
        priceText = button->txt_price;
        buyStateController = button->ctrl_state;
    }
}

}  // namespace ProjectApp
