#pragma once
// One block of the saved unfinished game, as the board save lists them under
// "lastGameBoardInfo": its cell, its number and its kind. The JSON members are
// the field names in field order; the cell is an object with "x" and "y".
// Members a text carries beyond these (a writer's derived "magnitude" and
// "sqrMagnitude" of the cell) are ignored on reading.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct BlockInfo {
    // A board cell: x the column from the left, y the row from the bottom.
    struct Cell {
        int32_t x = 0;
        int32_t y = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
        ZC_JSON_RECORD(Cell, x, y);
    };

    Cell cell;
    int32_t number = 0;
    // The block kind as its number: 0 normal, 1 gold, 2 random chest, 3 almighty.
    // Kept as a number here because the board's kind type lives above this layer.
    int32_t type = 0;

    ZC_JSON_RECORD(BlockInfo, cell, number, type);
};

}  // namespace ProjectApp
