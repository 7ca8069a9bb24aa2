#pragma once
// The controller of the clone fly screen: UICtrlMsg::OpenRewardTransitionClone
// with a RewardFlyRequest flies it. While the clone is busy a request goes to
// the main fly screen when that one is free and listening, else it waits on
// the shared list of the two (RewardFlyUICtrl).

#include <cstdint>

#include "game/ui/rewards/RewardFlyUICtrl.h"
#include "game/ui/rewards/RewardTrasitionCloneUI.h"

namespace ProjectApp {

class RewardTrasitionCloneUICtrl : public RewardFlyUICtrl<RewardTrasitionCloneUI> {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;

protected:
    void OnBusy(const RewardFlyRequest& request) override;
    RewardFlyWaitList& waitList() override { return RewardFlyWaitList::Shared(); }
};

}  // namespace ProjectApp
