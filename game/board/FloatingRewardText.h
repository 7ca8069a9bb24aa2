#pragma once
// The text of the floating plus-amount object a reward shows where it is won:
// "+" and the amount in the form of its balance. Main cash shows the money
// sign of the player's country before the amount, except for the countries
// whose players read the bare number (an IP country containing "PH", "RU" or
// "TH"); a seasonal piece shows two decimals below 1 and the whole number,
// rounded down, from 1 on. Pure formatting over KVStrConst and the IP country
// of the last login (GameCommonHelper). Main thread only.

#include <string>
#include <string_view>

#include "game/ui/rewards/GameRewardType.h"

namespace ProjectApp::FloatingRewardText {

// The text for the type and amount, with the player's current IP country.
std::string For(GameRewardType type, float amount);
// The same for the given IP country.
std::string For(GameRewardType type, float amount, std::string_view ipCountry);

}  // namespace ProjectApp::FloatingRewardText
