#pragma once
// The common congratulation popup as its package builds it: takes the reward
// picture, the amount text, the two buttons and the popup transition from the
// view of "com_congratulation" for CommonCongratulationUI.

#include "game/ui/rewards/CommonCongratulationUI.h"

namespace ProjectApp {

class CommonCongratulationUISkin : public CommonCongratulationUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
