#pragma once
// Progress of the first-redeem guide, stored as one object under
// "guideBalance". A new device starts with the guide not finished at step 0.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct GuideBalance {
    bool guideFinish = false;
    // The guide step reached: 0 at the start, 4 after the last step.
    int32_t guideCount = 0;

    ZC_JSON_RECORD(GuideBalance, guideFinish, guideCount);
};

}  // namespace ProjectApp
