#pragma once
// The short waiting overlay ("GameLoadingUI", CS603_gameWindows/com_gameLoading
// on the System layer, with the background mask). Its content image is hidden
// when the data is set; 0.5 s after opening the content shows and transition 0
// plays once. When the kept DelayedAction has a positive delay, 5 s after
// showing (whatever the delay) its action runs and the overlay asks its
// controller to close it; with a delay of 0 or less it stays until closed.
//
// The open data is a DelayedAction (by value, or shared as the launch flow
// posts it) or nothing, which stands for a delay of 5 and no action. Other
// data is logged and treated as nothing. Closing cancels both pending calls.
// Timers: the shared scaled-time SimpleTimer. Main thread only.

#include <any>

#include "framework/tasks/DelayActionQueue.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS603_gameWindows.h"

namespace ProjectApp {

class GameLoadingUI : public ZendricCore::BindingUI<CS603_gameWindows::com_gameLoading> {
public:
    static constexpr const char* tag = "GameLoadingUI";
    static constexpr float ShowDelaySeconds = 0.5f;
    static constexpr float EndDelaySeconds = 5.0f;
    // The delay that stands in for missing open data.
    static constexpr float DefaultDelay = 5.0f;

    const ZendricCore::DelayedAction& delayedAction() const { return delayedAction_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void ShowContent();
    void OnTimeout();

    ZendricCore::DelayedAction delayedAction_;
};

}  // namespace ProjectApp
