#pragma once
// One seasonal piece won and not yet paid, stored in "christmasOwedPieces"
// (OwedSeasonalPieces keeps the list): the id that names it until its pay and
// the item type of the task it is paid to.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct ChristmasOwedPiece {
    // Positive and distinct among the stored records.
    int32_t id = 0;
    // Item type of the seasonal task the piece adds to.
    int32_t typeByVo = -1;

    ZC_JSON_RECORD(ChristmasOwedPiece, id, typeByVo);
};

}  // namespace ProjectApp
