#pragma once
// The kind of a reward the popups hand out, as the reward records
// (PassItemData::type) carry it by number. The numbers are those of the saved
// records and the server tables, so they never change.

#include <cstdint>

#include "game/net/VideoRewardType.h"

namespace ProjectApp {

enum class GameRewardType : int32_t {
    rewardMain = 0,    // main cash
    rewardGold = 1,    // gold
    rewardAmazon = 2,  // gift card
    iphone = 3,        // a piece of the seasonal phone prize
};

// The kind of a record's number; numbers outside the list read as gold, the
// kind every table falls back to.
constexpr GameRewardType GameRewardTypeOf(int32_t number) {
    switch (number) {
        case 0: return GameRewardType::rewardMain;
        case 2: return GameRewardType::rewardAmazon;
        case 3: return GameRewardType::iphone;
        default: return GameRewardType::rewardGold;
    }
}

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
