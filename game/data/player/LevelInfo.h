#pragma once
// A level number and the board cells that belong to it. Kept in memory only.

#include <cstdint>
#include <vector>

namespace ProjectApp {

struct LevelInfo {
    // A board cell: x the column from the left, y the row from the bottom.
    struct GridIndex {
        int32_t x = 0;
        int32_t y = 0;
    };

    int32_t level = 0;
    std::vector<GridIndex> gridIndexList;
};

}  // namespace ProjectApp
