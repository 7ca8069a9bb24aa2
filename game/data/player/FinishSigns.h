#pragma once
// One day of the seven-day sign-in, stored in the list "finishSignsList":
// the day number 1 to 7 and whether that day's reward was claimed.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct FinishSigns {
    int32_t day = 0;
    bool isFinish = false;

    ZC_JSON_RECORD(FinishSigns, day, isFinish);
};

}  // namespace ProjectApp
