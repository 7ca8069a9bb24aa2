#pragma once
// The odds row as its package builds it: takes the value and odds texts and
// the kind and index controllers of "com_lotteyAwardsChance" for RaffleOddsRow.

#include "game/features/engagement/raffle/RaffleOddsRow.h"

namespace ProjectApp {

class LotteryAwardsChanceSkin : public RaffleOddsRow {
public:
    LotteryAwardsChanceSkin(engine::GuiObject* component, std::weak_ptr<RaffleModel> model)
        : RaffleOddsRow(component, std::move(model)) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
