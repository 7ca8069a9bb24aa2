#pragma once
// The analytics kind of a completed rewarded video: which reward the video
// paid for. The member names are what the rewarded-video event reports as its
// placement name, so the names and numbers stay as they are.

#include <cstdint>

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

constexpr const char* VideoRewardTypeName(VideoRewardType type) {
    switch (type) {
        case VideoRewardType::rewardMain: return "rewardMain";
        case VideoRewardType::rewardGold: return "rewardGold";
        case VideoRewardType::rewardAmazon: return "rewardAmazon";
        case VideoRewardType::rewardMainDouble: return "rewardMainDouble";
        case VideoRewardType::rewardGoldDouble: return "rewardGoldDouble";
        case VideoRewardType::rewardAmazonDouble: return "rewardAmazonDouble";
        case VideoRewardType::iphone: return "iphone";
        case VideoRewardType::prop: return "prop";
    }
    return "";
}

}  // namespace ProjectApp
