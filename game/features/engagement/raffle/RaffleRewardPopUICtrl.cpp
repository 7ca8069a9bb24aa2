/*
 * Checks the payload's type before the held screen opens, so the popup is not opened through here
 * without a RafflePopKind.
 */
#include "game/features/engagement/raffle/RaffleRewardPopUICtrl.h"

#include "framework/core/LogUtil.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

RaffleRewardPopUICtrl::RaffleRewardPopUICtrl() : HeldScreenCtrl(RaffleRewardPopUI::ScreenName) {
    SetEnabledFlag(FeatureSwitches::IsOpenRaffle);
}

void RaffleRewardPopUICtrl::OpenUI(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing.
    if (!std::any_cast<RafflePopKind>(&data)) {
        ZendricCore::LogUtil::LogWarningFormat("{0}a popup without a popup kind: ignored", tag);
        return;
    }
    held().Open(this, data, shownName());
}

}  // namespace ProjectApp
