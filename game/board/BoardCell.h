#pragma once
// A cell of the 5 x 5 board: x the column 0..4 from the left, y the row 0..4
// from the bottom (blocks fall towards lower y; new blocks enter from row 5).
// A plain value; cells outside the board are representable and every board
// read answers "none" for them.

#include <cstdint>

#include "game/board/KVGameConst.h"

namespace ProjectApp {

struct BoardCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// Whether the cell lies on the board.
constexpr bool IsOnBoard(BoardCell cell) {
    return cell.x >= 0 && cell.x < KVGameConst::BOARD_DIMENSION && cell.y >= 0 &&
           cell.y < KVGameConst::BOARD_DIMENSION;
}

// One bit per cell of the board (25 of 32), for walks that mark cells as seen
// without a container; the cell must lie on the board.
constexpr uint32_t CellBit(BoardCell cell) {
    return uint32_t{1} << (cell.x * KVGameConst::BOARD_DIMENSION + cell.y);
}

// The neighbour of a cell in one of the FOUR_DIRECTS.
inline BoardCell operator+(BoardCell cell, KVGameConst::CellOffset offset) {
    return BoardCell{cell.x + offset.x, cell.y + offset.y};
}

}  // namespace ProjectApp
