/*
 * Hands the close button and winners list of the generated binding to LotteryRankUI, which skips
 * whichever is null.
 */
#include "game/features/engagement/raffle/LotteryRankUISkin.h"

namespace ProjectApp {

void LotteryRankUISkin::OnCreate() {
    LotteryRankUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    closeButton = v->btn_close;
    winnersList = v->list_winners;
}

}  // namespace ProjectApp
