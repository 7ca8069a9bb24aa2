#pragma once
// The interstitial countdown ("InterstitialUI", G115_interstitialAnim/
// com_InterstitialAnim on the Tips layer, blocking the board's input): a
// text counts down from 3 to 0 over 2 seconds (the whole number left,
// rounded down), then the screen runs the step the channel manager handed
// it (which shows the advertisement) and asks its controller to close it.
//
// Opened without a countdown record, the count still runs and ends with the
// toast "Interstitial fail to load" in the current language. A record handed
// over while the count runs restarts the count; every step handed over runs
// once, in order, when the count ends, so no asker is left unanswered.
// Closed early, the screen runs no step. Main thread only.

#include <any>
#include <vector>

#include "engine/anim/Tween.h"
#include "framework/core/Callback.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G115_interstitialAnim.h"
#include "platform/InterstitialCallback.h"

namespace ProjectApp {

class InterstitialUI : public ZendricCore::BindingUI<G115_interstitialAnim::com_InterstitialAnim> {
public:
    static constexpr const char* ScreenName = "InterstitialUI";
    static constexpr float StartValue = 3;
    static constexpr float CountdownSeconds = 2;
    static constexpr const char* FailText = "Interstitial fail to load";

    // Takes a record handed over while the screen is open, and counts again from 3.
    void Restart(const std::any& data);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void TakeRecord(const std::any& data);
    void StartCountdown();
    void ShowRemaining();
    void OnCountdownEnd();

    float remaining_ = StartValue;
    // The records handed over; none means the screen was opened without one.
    std::vector<ZendricPlugin::InterstitialCallback> callbacks_;
    engine::Tween countdown_;
};

}  // namespace ProjectApp
