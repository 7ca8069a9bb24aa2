#pragma once
// The winners screen's controller, registered as "LotteryRankUICtrl":
// UICtrlMsg OpenLotteryRank (10021) opens the screen unless it is up;
// CloseLotteryRank (10022) closes it. It runs only while
// FeatureSwitches::IsOpenRaffle is on. Main thread only.

#include <any>

#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/raffle/LotteryRankUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class LotteryRankUICtrl
    : public HeldScreenCtrl<LotteryRankUISkin, UICtrlMsg::OpenLotteryRank, UICtrlMsg::CloseLotteryRank> {
public:
    LotteryRankUICtrl();
};

}  // namespace ProjectApp
