#pragma once
// Progress of one seasonal task, stored in "christmasTaskList" (one entry per
// row of the item table). Amounts are floats: tasks count fractions.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct ChristmasTaskDate {
    // Item type of the task's row.
    int32_t typeByVo = 0;
    // Amount needed, copied from the row's maximum count.
    float maxCountByVo = 0.0f;
    // Amount collected so far.
    float curCount = 0.0f;

    ZC_JSON_RECORD(ChristmasTaskDate, typeByVo, maxCountByVo, curCount);
};

}  // namespace ProjectApp
