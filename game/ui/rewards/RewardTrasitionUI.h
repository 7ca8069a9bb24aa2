#pragma once
// The main fly screen: sixteen coins of the request's picture fly from the
// start point to the target counter along the editor-made transition of
// "KV202_rewardAni/com_rewardAni", each playing the arrival sound at its
// "endMove<n>" label ("add_coin" for gold, "ppk_click" otherwise), with the
// counter icon lifted into the System layer meanwhile. The counter itself is
// redrawn by the credit in the request's `onEnd` (see RewardFlyScreen).
//
// The mask settings are read when a screen is made: the request builder sets
// them before it posts a request, so a flight in progress keeps its own.

#include <any>
#include <array>
#include <optional>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/ui/rewards/RewardFlyScreen.h"

namespace ProjectApp {

class RewardTrasitionUI : public RewardFlyScreen {
public:
    static constexpr const char* ScreenName = "RewardTrasitionUI";

    // Whether the next flights dim the game behind them and take its input.
    static inline bool flightMaskOn = false;
    // The dimming colour; none keeps the screen manager's default.
    static inline std::optional<engine::GuiColor> flightMaskColor;
    // Back to no mask and the default colour.
    static void ResetFlightMask();

    bool AcceptsView(const engine::GuiComponent& candidate) const override;
    const Coins& coins() const { return coins_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnOpen(const std::any& data) override;

private:
    Coins coins_;
};

}  // namespace ProjectApp
