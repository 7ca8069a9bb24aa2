/*
 * Gives the shared open-and-close controller its screen name and enables it by the raffle's
 * feature switch.
 */
#include "game/features/engagement/raffle/LotteryRankUICtrl.h"

#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

LotteryRankUICtrl::LotteryRankUICtrl() : HeldScreenCtrl(LotteryRankUI::ScreenName) {
    SetEnabledFlag(FeatureSwitches::IsOpenRaffle);
}

}  // namespace ProjectApp
