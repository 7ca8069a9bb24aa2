#pragma once
// The raffle screen as its package builds it: takes the members of
// "com_raffle", of its winner portrait "com_playerPortraitLottery" and of
// its draw block "com_pend" for RaffleUI.

#include "game/features/engagement/raffle/RaffleUI.h"

namespace ProjectApp {

class RaffleUISkin : public RaffleUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
