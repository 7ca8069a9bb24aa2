#pragma once
// One slot of the seasonal spin board, stored in "christmasSpinArray": the
// item type shown on it and whether it was already won.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct ChristmasSpinData {
    int32_t type = 0;
    bool finish = false;

    ZC_JSON_RECORD(ChristmasSpinData, type, finish);
};

}  // namespace ProjectApp
