#pragma once
// How a sign-in reward of a NewSigns row shows and is reported, by its
// `rewardType` (SignInModel's kinds): its icon, its amount with its currency
// as the player reads it, and the analytics kind of the video that paid it.
// A kind outside the three has an empty icon and a plain amount.

#include <cstdint>
#include <string>

#include "game/net/VideoRewardType.h"

namespace ProjectApp::SignInRewards {

inline constexpr const char* GoldIcon = "ui://A000_common/card_coinis";
inline constexpr const char* GiftCardsIcon = "ui://A000_common/redeem_small_11";
inline constexpr const char* MainCashIcon = "ui://A000_common/mainCards";

std::string IconOf(int32_t type);
// "1,500 gold", "5 gift cards", or the main cash in the money form of the
// player's country after its currency symbol ("$2.00").
std::string AmountText(int32_t type, int32_t amount);
VideoRewardType VideoKindOf(int32_t type);

}  // namespace ProjectApp::SignInRewards
