#pragma once
// A cell of the 5 x 5 board: x the column 0..4 from the left, y the row 0..4
// from the bottom (blocks fall towards lower y; new blocks enter from row 5).
// A plain value; cells outside the board are representable and every board
// read answers "none" for them.

#include "game/board/KVGameConst.h"

namespace ProjectApp {

struct BoardCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The neighbour of a cell in one of the FOUR_DIRECTS.
inline BoardCell operator+(BoardCell cell, KVGameConst::CellOffset offset) {
    return BoardCell{cell.x + offset.x, cell.y + offset.y};
}

}  // namespace ProjectApp
