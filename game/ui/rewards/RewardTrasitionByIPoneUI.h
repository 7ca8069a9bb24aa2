#pragma once
// The single-item fly screen ("KV202_rewardAni/com_rewardAniByItem", Tips
// layer, no mask): one seasonal item picture (the request's `iconUrl` as it
// is) flies to the top bar's item button or the seasonal screen's counter,
// playing "ppk_click" at "endMove" and vibrating at "s1" and "s2". When the
// kind has a counter text and the value changes, the old value is written at
// once and, from "textAnimStar", the text pulses to 1.3 times its size and
// back (0.08 s each way) and then shows the new value.

#include <any>
#include <string>

#include "game/ui/rewards/RewardFlyScreen.h"

namespace ProjectApp {

class RewardTrasitionByIPoneUI : public RewardFlyScreen {
public:
    static constexpr const char* ScreenName = "RewardTrasitionByIPoneUI";
    static constexpr float PulseScale = 1.3f;
    static constexpr float PulseSeconds = 0.08f;

    // Two decimals for a value with a fraction, else the whole number.
    static std::string CounterText(float value);

    bool AcceptsView(const engine::GuiComponent& candidate) const override;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnOpen(const std::any& data) override;

private:
    void HookCounterPulse(engine::GuiTransition& flight);
};

}  // namespace ProjectApp
