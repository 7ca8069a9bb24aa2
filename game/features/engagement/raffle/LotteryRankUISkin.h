#pragma once
// The winners screen as its package builds it: takes the close button and
// the winners list of "com_lotteryRank" for LotteryRankUI.

#include "game/features/engagement/raffle/LotteryRankUI.h"

namespace ProjectApp {

class LotteryRankUISkin : public LotteryRankUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
