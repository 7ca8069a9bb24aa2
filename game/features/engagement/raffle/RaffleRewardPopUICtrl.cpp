#include "game/features/engagement/raffle/RaffleRewardPopUICtrl.h"

#include "framework/core/LogUtil.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

RaffleRewardPopUICtrl::RaffleRewardPopUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenRaffle); }

uint32_t RaffleRewardPopUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenRaffleRewardPop; }
uint32_t RaffleRewardPopUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseRaffleRewardPop; }

void RaffleRewardPopUICtrl::OpenUI(const std::any& data) {
    if (!std::any_cast<RafflePopKind>(&data)) {
        ZendricCore::LogUtil::LogWarningFormat("{0}a popup without a popup kind: ignored", tag);
        return;
    }
    screen_.Open(this, data, RaffleRewardPopUI::ScreenName);
}

}  // namespace ProjectApp
