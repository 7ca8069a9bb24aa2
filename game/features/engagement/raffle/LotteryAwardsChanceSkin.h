#pragma once
// The odds row as its package builds it: takes the value and odds texts and
// the kind and index controllers of "com_lotteyAwardsChance" for RaffleOddsRow.

#include "game/features/engagement/raffle/RaffleOddsRow.h"

namespace ProjectApp {

class LotteryAwardsChanceSkin : public RaffleOddsRow {
public:
    using RaffleOddsRow::RaffleOddsRow;

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
