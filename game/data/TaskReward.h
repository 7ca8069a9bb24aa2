#pragma once
// A claimed task reward as the player record keeps it: the reward type and
// amount of the task row it was taken from. Held by value inside the record's
// claim maps.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct TaskReward {
    // Reward type of the task row (`rewardType` of the task table).
    int32_t c = 0;
    // Reward amount of the task row (`reward` of the task table).
    int32_t get = 0;

    TaskReward() = default;
    TaskReward(int32_t rewardType, int32_t amount) : c(rewardType), get(amount) {}

    bool operator==(const TaskReward&) const = default;

    ZC_JSON_RECORD(TaskReward, c, get);
};

}  // namespace ProjectApp
