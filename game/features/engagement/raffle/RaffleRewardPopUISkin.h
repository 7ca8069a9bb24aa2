#pragma once
// The result popup as its package builds it: takes the close button of
// "com_raffleRewardPop" and the amount text and kind controller of its
// "com_content" for RaffleRewardPopUI, and makes the close button close the
// popup through its controller.

#include <any>

#include "game/features/engagement/raffle/RaffleRewardPopUI.h"

namespace ProjectApp {

class RaffleRewardPopUISkin : public RaffleRewardPopUI {
protected:
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
};

}  // namespace ProjectApp
