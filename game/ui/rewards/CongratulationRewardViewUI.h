#pragma once
// The bonus reward popup as its package builds it: takes the reward picture,
// the amount text, the two buttons and the popup transition from the view of
// "com_passlLevelReward" for CongratulationRewardUI.

#include "game/ui/rewards/CongratulationRewardUI.h"

namespace ProjectApp {

class CongratulationRewardViewUI : public CongratulationRewardUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
