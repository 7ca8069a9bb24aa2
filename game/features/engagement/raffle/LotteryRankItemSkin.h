#pragma once
// The winners row as its package builds it: takes the texts and loaders of
// "com_lotteryRankItem" for RaffleWinnerRow.

#include "game/features/engagement/raffle/RaffleWinnerRow.h"

namespace ProjectApp {

class LotteryRankItemSkin : public RaffleWinnerRow {
public:
    explicit LotteryRankItemSkin(engine::GuiObject* component) : RaffleWinnerRow(component) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
