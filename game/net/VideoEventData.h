#pragma once
// The payload of the rewarded-video event ("quorlantix_rewarded_video"): whether it
// was the player's first rewarded video, the highest block number reached and
// the reward kind's name.
// The member names are the JSON keys the analytics dashboards read.

#include <cstdint>
#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct VideoEventData {
    bool first = false;
    int32_t user_level = 0;
    std::string placement_name;
    ZC_JSON_RECORD(VideoEventData, first, user_level, placement_name);
};

}  // namespace ProjectApp
