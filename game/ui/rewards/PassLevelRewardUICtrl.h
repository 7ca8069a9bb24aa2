#pragma once
// The controller of the four-card reward screen: UICtrlMsg::OpenPassLevelReward
// opens it (the flying gift's tap), UICtrlMsg::ClosePassLevelReward closes it.
//
// Open data that is an action (std::function<void()>) becomes the close
// action, run once at the next close; other data clears it; no data keeps it.
// An open request while the screen is open only sets the close action.

#include <any>
#include <cstdint>
#include <functional>

#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/rewards/PassLevelRewardUI.h"

namespace ProjectApp {

class PassLevelRewardUICtrl : public ZendricCore::BaseUICtrl {
public:
    using CloseAction = std::function<void()>;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    PassLevelRewardUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override;

private:
    HeldScreen<PassLevelRewardUI> screen_;
    CloseAction closeAction_;
};

}  // namespace ProjectApp
