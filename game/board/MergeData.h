#pragma once
// The payload of one merge step, raised with GameWorldMsg 6881 and then 6886:
// the combo count after the step and the target cell, where the merged block
// now stands with its number raised by one. A plain value, passed by value.

#include "game/board/BoardCell.h"

namespace ProjectApp {

struct MergeData {
    int combo = 0;
    BoardCell cell;
};

}  // namespace ProjectApp
