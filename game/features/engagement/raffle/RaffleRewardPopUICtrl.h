#pragma once
// The result popup's controller, registered as "RaffleRewardPopUICtrl":
// UICtrlMsg OpenRaffleRewardPop (10023, a RafflePopKind) opens the popup
// unless one is up (anything but a RafflePopKind is logged and ignored);
// CloseRaffleRewardPop (10024) closes it. It runs only
// while FeatureSwitches::IsOpenRaffle is on. Main thread only.

#include <any>

#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/raffle/RaffleRewardPopUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class RaffleRewardPopUICtrl : public HeldScreenCtrl<RaffleRewardPopUISkin, UICtrlMsg::OpenRaffleRewardPop,
                                                    UICtrlMsg::CloseRaffleRewardPop> {
public:
    static constexpr const char* tag = "[RaffleRewardPopUICtrl]";

    RaffleRewardPopUICtrl();

    void OpenUI(const std::any& data) override;
};

}  // namespace ProjectApp
