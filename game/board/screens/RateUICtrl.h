#pragma once
// The controller of the rate-us screen: UICtrlMsg OpenRate (posted by the
// board world when the player's free reward claims reach the tuning number
// and the screen was never opened) opens it once, CloseRate closes it.
// Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/board/screens/RateUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class RateUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open screen, or null.
    RateUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<RateUI> screen_;
};

}  // namespace ProjectApp
