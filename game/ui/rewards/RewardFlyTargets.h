#pragma once
// The landing points and counters of reward flights. The HUD screens record
// their entries when their views are created (the title bar the three balance
// counters, the top bar its item button, start and combo marks, feature
// screens their own counters); the fly screens read them. An entry keeps its
// last value after its screen closes; points never written read (0, 0) and
// widgets are weak handles, so a counter whose screen is gone reads empty.
//
// One registry for the whole run (Current()); Reset() empties it, for a new
// run and for tests. Main thread only.

#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace ProjectApp {

class RewardFlyTargets {
public:
    static RewardFlyTargets& Current();
    static void Reset();

    // Title bar: the icon points, value texts and icons of its counters.
    engine::Vec2 gpCardFlyPos, creditsFlyPos, cardViceFlyPos;
    engine::Ref<engine::GuiTextField> gpCardText, creditsText, cardViceText;
    engine::Ref<engine::GuiObject> gpCardIcon, creditsIcon, cardViceIcon;
    engine::Vec2 guideCashPoint;

    // Main-card redeem screen: its first card, where the guide's second step points.
    engine::Vec2 guideFirstCardPoint;

    // Top bar.
    engine::Vec2 topBarPhonePos;  // the seasonal item button's icon
    engine::Vec2 topBarFlyPoint;  // where the board's reward flights start
    engine::Vec2 comboBarPoint;   // the end mark of the combo bar

    // Seasonal activity screen: its item counter.
    engine::Vec2 seasonalPhonePos;
    engine::Ref<engine::GuiTextField> seasonalPhoneText;

    // Character redeem screen.
    engine::Vec2 characterRedeemPoint;

    // Seconds of the counter run-up of the fly screens.
    static constexpr float counterTweenSeconds = 0.5f;
    // Arrival sound of gold flights, and of every other flight.
    static constexpr const char* coinSound = "add_coin";
    static constexpr const char* clickSound = "ppk_click";
};

}  // namespace ProjectApp
