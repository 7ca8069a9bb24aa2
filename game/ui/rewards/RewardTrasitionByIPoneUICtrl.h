#pragma once
// The controller of the single-item fly screen:
// UICtrlMsg::OpenRewardTransitionByIPhone with a RewardFlyRequest flies it;
// requests that come while it flies wait on the controller's own list.

#include <cstdint>

#include "game/ui/rewards/RewardFlyUICtrl.h"
#include "game/ui/rewards/RewardTrasitionByIPoneUI.h"

namespace ProjectApp {

class RewardTrasitionByIPoneUICtrl : public RewardFlyUICtrl<RewardTrasitionByIPoneUI> {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    size_t waitingCount() const { return waiting_.size(); }

protected:
    void OnBusy(const RewardFlyRequest& request) override { waiting_.Push(request); }
    RewardFlyWaitList& waitList() override { return waiting_; }

private:
    RewardFlyWaitList waiting_;
};

}  // namespace ProjectApp
