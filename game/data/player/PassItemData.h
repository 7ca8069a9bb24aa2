#pragma once
// One queued pass-level reward of the reward popup queue. Kept in memory only.
// The popup calls `cb` with a bool once it is done with the item.

#include <cstdint>

#include "framework/core/Callback.h"

namespace ProjectApp {

struct PassItemData {
    ZendricCore::Action<bool> cb;
    float reward = 0.0f;
    // The reward kind as its number: 0 main cash, 1 gold, 2 gift card, 3 phone prize.
    int32_t type = 0;
    // Whether the popup offers the video option.
    bool hasVideo = false;
};

}  // namespace ProjectApp
