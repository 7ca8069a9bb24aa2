#pragma once
// The payload of the guide event ("quorlantix_guide"): the guide step reached
// ("step1" or "step2").
// The member names are the JSON keys the analytics dashboards read.

#include <cstdint>
#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct GuideEventData {
    std::string step;
    ZC_JSON_RECORD(GuideEventData, step);
};

}  // namespace ProjectApp
