/*
 * Copies the texts and image loaders of the generated view into the members RaffleWinnerRow works
 * with, after the base creation; without a view nothing is assigned.
 */
#include "game/features/engagement/raffle/LotteryRankItemSkin.h"

namespace ProjectApp {

void LotteryRankItemSkin::OnCreate() {
    RaffleWinnerRow::OnCreate();
    auto* v = view.get();
    if (!v) return;
    dateText = v->txt_revealTime;
    nameText = v->txt_name;
    priceText = v->txt_price;
    ticketText = v->txt_tickets;
    avatarLoader = v->ldr_avatar;
    flagLoader = v->ldr_flag;
}

}  // namespace ProjectApp
