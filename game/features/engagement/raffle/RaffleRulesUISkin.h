#pragma once
// The raffle rules as their package builds them: takes the page controller,
// the close button and the rules list of "com_lotteryRules" for RaffleRulesUI.

#include "game/features/engagement/raffle/RaffleRulesUI.h"

namespace ProjectApp {

class RaffleRulesUISkin : public RaffleRulesUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
