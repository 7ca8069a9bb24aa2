#pragma once
// How a busy main or clone fly controller passes a request on: to the other
// of the two when its screen is not open and its controller listens, else onto
// the shared wait list. A request is passed on at most once (a hand-over that
// finds the other controller busy as well leaves it waiting), so two busy
// controllers never pass a request back and forth. Main thread only.

#include <cstdint>
#include <string_view>

#include "game/ui/rewards/RewardFlyItem.h"

namespace ProjectApp::RewardFlyHandOver {

void ToOtherOrWait(const RewardFlyRequest& request, uint32_t otherOpenMsg, std::string_view otherScreenName);

}  // namespace ProjectApp::RewardFlyHandOver
