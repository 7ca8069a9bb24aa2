#pragma once
// The controller of the main fly screen: UICtrlMsg::OpenRewardTransition with
// a RewardFlyRequest flies it. While the screen is busy a request goes to the
// clone fly screen when that one is free and listening, else it waits on the
// shared list of the two (RewardFlyUICtrl).

#include <cstdint>

#include "game/ui/rewards/RewardFlyUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUI.h"

namespace ProjectApp {

class RewardTrasitionUICtrl : public RewardFlyUICtrl<RewardTrasitionUI> {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;

protected:
    void OnBusy(const RewardFlyRequest& request) override;
    RewardFlyWaitList& waitList() override { return RewardFlyWaitList::Shared(); }
};

}  // namespace ProjectApp
