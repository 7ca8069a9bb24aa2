#pragma once
// The wake-up rules popup's controller, registered as "WakeUpRuleUICtrl".
// It runs only while FeatureSwitches::IsOpenWakeUp is on. UICtrlMsg
// OpenWakeUpRule (10033) opens the popup when none is open; CloseWakeUpRule
// (10034) closes it. It talks to no server. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/engagement/wakeup/WakeUpRuleUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class WakeUpRuleUICtrl : public ZendricCore::BaseUICtrl {
public:
    WakeUpRuleUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data, WakeUpRuleUI::ScreenName); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open popup, or null.
    WakeUpRuleUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<WakeUpRuleUISkin> screen_;
};

}  // namespace ProjectApp
