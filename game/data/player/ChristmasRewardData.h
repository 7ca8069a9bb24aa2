#pragma once
// One seasonal reward handed to the reward fly. Kept in memory only.

#include <cstdint>

namespace ProjectApp {

struct ChristmasRewardData {
    float reward = 0.0f;
    // Item type of the reward.
    int32_t type = 0;
};

}  // namespace ProjectApp
