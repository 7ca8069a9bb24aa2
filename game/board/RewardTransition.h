#pragma once
// The builder of one reward flight: a counter on a fly screen runs from the
// balance before the reward to the balance after it while the reward's icon
// flies to its counter; when the flight is over the fly screen runs the end
// action once, and that action credits the reward.
//
// Making a builder resets the fly screen's mask settings (no mask, default
// colour); the Set steps fill the request and the mask settings, and Play or
// PlayToItem posts the request. The mask settings are read by the fly screen
// when it is made, so a builder's flight must be played before the next
// builder is made. The balances the Set steps start from are read through
// RewardPopupServices (0 without the cash-out controllers).
//
// Play posts to the clone fly screen while the main one is open, so a second
// flight does not wait for the first. Main thread only.

#include <functional>
#include <string>

#include "engine/gui/GuiObject.h"
#include "game/ui/rewards/RewardFlyItem.h"

namespace ProjectApp {

class RewardTransition {
public:
    // Transparent white: the mask colour of a flight that does not dim the game.
    static constexpr engine::GuiColor DefaultColor{1, 1, 1, 0};

    RewardTransition();

    // From the main cash balance to that plus the amount.
    RewardTransition& SetMainCash(float amount);
    // From the gold balance to that plus the amount.
    RewardTransition& SetCredits(int amount);
    RewardTransition& SetCredits(int from, int to);
    // From the gift-card balance to that plus the amount.
    RewardTransition& SetAmazonCount(float amount);
    // The amount a spending flight cost the player. The fly screen shows only
    // the balance that grows, so the amount is not kept.
    RewardTransition& SetSpend(float amount);
    // A seasonal piece flying to the top bar's item button, or to the
    // seasonal activity screen's counter.
    RewardTransition& SetTopBarItem(float from, float to);
    RewardTransition& SetSeasonalItem(float from, float to);
    // A UI-root point the icon flies from; without one the fly screen's own.
    RewardTransition& SetStartPos(float x, float y);
    // Whether the flight dims the game and takes its input.
    RewardTransition& SetMask(bool on);
    RewardTransition& SetColor(engine::GuiColor color);
    RewardTransition& SetDefaultColor();
    RewardTransition& SetIcon(std::string url);

    // Posts the request to the balance fly screen (its clone while the
    // screen is open); `onEnd` runs once when the flight is over.
    void Play(std::function<void()> onEnd);
    // Posts the request to the seasonal item fly screen.
    void PlayToItem(std::function<void()> onEnd);

private:
    // Shared with the fly screen once posted (see RewardFlyItem).
    RewardFlyRequest item_;
};

}  // namespace ProjectApp
