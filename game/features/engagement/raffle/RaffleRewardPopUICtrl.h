#pragma once
// The result popup's controller, registered as "RaffleRewardPopUICtrl":
// UICtrlMsg OpenRaffleRewardPop (10023, a RafflePopKind) opens the popup
// unless one is up (anything but a RafflePopKind is logged and ignored);
// CloseRaffleRewardPop (10024) closes it. It runs only
// while FeatureSwitches::IsOpenRaffle is on. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/engagement/raffle/RaffleRewardPopUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class RaffleRewardPopUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[RaffleRewardPopUICtrl]";

    RaffleRewardPopUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    RaffleRewardPopUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<RaffleRewardPopUISkin> screen_;
};

}  // namespace ProjectApp
