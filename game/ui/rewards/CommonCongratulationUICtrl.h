#pragma once
// The controller of the common congratulation popup:
// UICtrlMsg::OpenCommonCongratulation with a CongratulationData opens it, with
// the full-screen celebration effect; UICtrlMsg::CloseCommonCongratulation
// closes it, as the buttons' actions do through CloseUI. One popup at a time:
// a request while it is open is ignored.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/rewards/CommonCongratulationUISkin.h"

namespace ProjectApp {

class CommonCongratulationUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    CommonCongratulationUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<CommonCongratulationUISkin> screen_;
};

}  // namespace ProjectApp
