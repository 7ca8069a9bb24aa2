#pragma once
// The gift-card congratulation popup as its package builds it: takes the
// amount text, the video and close buttons, the fly target and the five coin
// images of "com_gpCardCongratulations" for GPCardCongratulationUI, and turns
// the coins' flight on.

#include "game/features/cashout/gpcard/GPCardCongratulationUI.h"

namespace ProjectApp {

class GPCardCongratulationUISkin : public GPCardCongratulationUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
