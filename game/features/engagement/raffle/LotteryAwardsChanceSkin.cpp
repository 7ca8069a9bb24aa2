/*
 * Copies the texts and controllers of the generated view into the members RaffleOddsRow works
 * with, after the base creation; without a view nothing is assigned.
 */
#include "game/features/engagement/raffle/LotteryAwardsChanceSkin.h"

namespace ProjectApp {

void LotteryAwardsChanceSkin::OnCreate() {
    RaffleOddsRow::OnCreate();
    auto* v = view.get();
    if (!v) return;
    valueText = v->txt_value;
    oddsText = v->txt_odds;
    indexController = v->ctrl_rowIndex;
    kindController = v->ctrl_rewardKind;
}

}  // namespace ProjectApp
