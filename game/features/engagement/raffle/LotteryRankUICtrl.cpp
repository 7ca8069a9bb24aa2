#include "game/features/engagement/raffle/LotteryRankUICtrl.h"

#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

LotteryRankUICtrl::LotteryRankUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenRaffle); }

uint32_t LotteryRankUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenLotteryRank; }
uint32_t LotteryRankUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseLotteryRank; }

}  // namespace ProjectApp
