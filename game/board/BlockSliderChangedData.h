#pragma once
// The payload of GameWorldMsg 6879 (two blocks were swapped): the block the
// player moved came from firstcell and now stands in secondcell. useHealth is
// true for every player swap. A plain value.

#include "game/board/BoardCell.h"

namespace ProjectApp {

struct BlockSliderChangedData {
    BoardCell firstcell;
    BoardCell secondcell;
    bool useHealth = true;
};

}  // namespace ProjectApp
