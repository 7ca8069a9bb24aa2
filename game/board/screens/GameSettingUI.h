#pragma once
// The in-game settings window ("GameSettingUI", G006_gameSetting/com_setting
// on the Top layer, over a mask, with both tweens, blocking board input):
// the music and vibration switches, help (opens the tutorial), the feature
// buttons (tasks, raffle, wake up, activities and sign-in: each opens its
// screen and closes the window), restart
// (asks the controller for the confirmation), close, and a hidden tap target
// whose fifth tap opens the developer tools panel and closes the window.
//
// A switch shows page 0 while its setting is on and page 1 while it is off.
// The hidden taps are counted per window: a new window counts from 0, and
// the count is not reset by time. Made and owned by GameSettingUICtrl.
// Main thread only.

#include "engine/gui/GuiEvents.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G006_gameSetting.h"

namespace ProjectApp {

class GameSettingUICtrl;

class GameSettingUI : public ZendricCore::BindingUI<G006_gameSetting::com_setting> {
public:
    static constexpr int SwitchOnPage = 0;
    static constexpr int SwitchOffPage = 1;
    // The tap on which the hidden target opens the tools panel.
    static constexpr int ToolsTapsNeeded = 5;

    // The one click handler of the close, music, vibration, help, restart and feature buttons.
    void OnClickButton(engine::GuiEvent& context);
    // The click handler of the hidden tap target.
    void OnToolsTap();
    int toolsTapCount() const { return toolsTapCount_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;

private:
    GameSettingUICtrl& ctrl() const;
    void RefreshSwitches() const;

    int toolsTapCount_ = 0;
};

}  // namespace ProjectApp
