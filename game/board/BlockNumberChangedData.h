#pragma once
// The payload of GameWorldMsg 6877 (a block's number was changed by a prop):
// the block's cell, the change made (the delta) and whether the change costs
// health. A plain value.

#include "game/board/BoardCell.h"

namespace ProjectApp {

struct BlockNumberChangedData {
    BoardCell cell;
    int change = 0;
    bool useHealth = false;
};

}  // namespace ProjectApp
