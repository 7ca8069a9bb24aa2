#pragma once
// The flying gift: a gift that crosses the screen along the view's flight
// transition when its controller's timer asks it to, and that the player may
// tap on the way to open the four-card reward screen. On the Popup layer, with
// no mask and without blocking the board. Made and owned by FlightItemUICtrl.
//
// The gift is hidden except during a flight. A flight ends at the end of the
// transition or at a tap, whichever comes first; ending it hides the gift and
// stops the transition without its callbacks.

#include <array>
#include <string_view>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV307_FlightReward.h"

namespace ProjectApp {

class FlightItemUI : public ZendricCore::BindingUI<KV307_FlightReward::com_FlightItem> {
public:
    static constexpr const char* ScreenName = "FlightItemUI";
    // The screens during which no gift flies: they hold the player's attention
    // or are the gift's own reward.
    static constexpr std::array<std::string_view, 6> BlockingScreens{
        "CommonCongratulationUI", "PaypalRedeemUI", "CharactorRedeemUI",
        "PassLevelRewardUI",      "GuideUI",        "SignInUI"};

    // Whether a flight may start now: the gift is not flying and no blocking screen is open.
    bool MayFly() const;
    // Shows the gift and plays its flight once.
    void StartFlight();
    void EndFlight();
    bool IsFlying() const;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnClose() override;

private:
    void OnGiftTapped();
};

}  // namespace ProjectApp
