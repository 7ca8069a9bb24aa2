#pragma once
// Sends a reward the popups hand out to its balance counter: a fly request
// (RewardFlyItem) from the top bar's fly point, from the balance now to the
// balance plus the reward, whose end credits the reward through
// RewardPopupServices::Credit. The fly screens end every request exactly
// once, so the reward is credited once.
//
// Gold and gift cards count whole units: their amounts are cut to whole
// numbers before they fly, so the counter and the credit agree. A reward of
// the phone prize has no balance and does not fly (its pieces fly through
// the seasonal flight). Main thread only.

#include "game/ui/rewards/GameRewardType.h"
#include "game/ui/rewards/RewardFlyKind.h"

namespace ProjectApp::PopupRewardFlight {

// The counter a reward of the type flies to.
RewardFlyKind KindOf(GameRewardType type);
// The amount that flies and is credited for `amount` of the type.
float CreditedAmount(GameRewardType type, float amount);
// Posts the flight of `amount` of the type; nothing for the phone prize.
void Fly(GameRewardType type, float amount);

}  // namespace ProjectApp::PopupRewardFlight
