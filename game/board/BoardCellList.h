#pragma once
// An ordered list of at most 25 board cells held in place, so that a group
// search, a merge scan or the list of empty cells never allocates. Cells keep
// the order they were added in (for a search: the order of its breadth-first
// walk). A search result also carries `number`: the number its cells were
// collected for (the candidate tried last), 0 for lists that are no search
// result. Adding past the capacity is ignored; a 5 x 5 board never needs it.
// A plain value; any thread.

#include <array>
#include <cstddef>

#include "game/board/BoardCell.h"
#include "game/board/KVGameConst.h"

namespace ProjectApp {

class BoardCellList {
public:
    static constexpr int Capacity = KVGameConst::BOARD_DIMENSION * KVGameConst::BOARD_DIMENSION;

    int number = 0;

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const BoardCell& operator[](int index) const { return cells_[static_cast<std::size_t>(index)]; }
    const BoardCell* begin() const { return cells_.data(); }
    const BoardCell* end() const { return cells_.data() + count_; }

    void push_back(BoardCell cell) {
        if (count_ < Capacity) cells_[static_cast<std::size_t>(count_++)] = cell;
    }
    void clear() { count_ = 0; }
    bool Contains(BoardCell cell) const {
        for (int i = 0; i < count_; ++i) {
            if (cells_[static_cast<std::size_t>(i)] == cell) return true;
        }
        return false;
    }

private:
    std::array<BoardCell, Capacity> cells_{};
    int count_ = 0;
};

}  // namespace ProjectApp
