#pragma once
// The controller of the bonus reward popup: UICtrlMsg::OpenCongratulationReward
// with a PassItemData opens it, with the full-screen celebration effect;
// UICtrlMsg::CloseCongratulationReward closes it. One popup at a time: a
// request while it is open is ignored (its sender waits for the record's
// callback before it sends the next one).

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/rewards/CongratulationRewardViewUI.h"

namespace ProjectApp {

class CongratulationRewardUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    CongratulationRewardUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<CongratulationRewardViewUI> screen_;
};

}  // namespace ProjectApp
