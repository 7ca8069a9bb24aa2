#pragma once
// The second fly screen, for a flight that starts while the main one plays
// ("KV202_rewardAni/com_rewardAniClone", Tips layer, no mask). It flies like
// RewardTrasitionUI, lifts the counter icon into the Animation layer, vibrates
// the phone at "s1" and "s2", and runs the counter text up from the request's
// `fromValue` to its `toValue` over RewardFlyTargets::counterTweenSeconds from
// the label "textAnimStar" (the old value is written at once). The run-up
// moves the request's `fromValue` with it and keeps writing to the text it
// took at the start even after the screen has closed; a text that is gone
// ends it.

#include <any>
#include <array>
#include <string>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/ui/rewards/RewardFlyScreen.h"

namespace ProjectApp {

class RewardTrasitionCloneUI : public RewardFlyScreen {
public:
    static constexpr const char* ScreenName = "RewardTrasitionCloneUI";

    // The counter text of a value for the kind; false for a kind whose text is
    // left as it is.
    static bool CounterText(RewardFlyKind kind, float value, std::string& text);

    bool AcceptsView(const engine::GuiComponent& candidate) const override;
    const Coins& coins() const { return coins_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnOpen(const std::any& data) override;

private:
    void HookCounterRunUp(engine::GuiTransition& flight);

    Coins coins_;
};

}  // namespace ProjectApp
