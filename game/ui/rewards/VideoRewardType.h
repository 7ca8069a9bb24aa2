#pragma once
// The analytics kind of a completed rewarded video: which reward the video
// paid for. The member names are what the analytics event reports, so the
// names and numbers stay as they are.

#include <cstdint>

#include "game/ui/rewards/GameRewardType.h"

namespace ProjectApp {

enum class VideoRewardType : int32_t {
    rewardMain = 0,
    rewardGold = 1,
    rewardAmazon = 2,
    rewardMainDouble = 3,
    rewardGoldDouble = 4,
    rewardAmazonDouble = 5,
    iphone = 6,
    prop = 7,
};

// The kind of a video that paid a reward of `type` as it is.
constexpr VideoRewardType VideoRewardTypeOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::rewardMain: return VideoRewardType::rewardMain;
        case GameRewardType::rewardAmazon: return VideoRewardType::rewardAmazon;
        case GameRewardType::iphone: return VideoRewardType::iphone;
        case GameRewardType::rewardGold: break;
    }
    return VideoRewardType::rewardGold;
}

}  // namespace ProjectApp
