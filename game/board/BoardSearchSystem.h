#pragma once
// The board's connected-block search: which cells around a cell hold blocks
// of a number that are connected to it through orthogonal neighbours
// (FOUR_DIRECTS order: up, down, left, right).
//
// A cell belongs to the group of a number k (never 0) when it holds a block
// that is either not Almighty and has number k, or is Almighty with number 0;
// an Almighty block whose number is not 0 joins no group. A group is listed in
// the order of the breadth-first walk that found it; cells outside the board
// are empty and the walk never leaves it. From an Almighty start (number 0)
// the search tries its neighbours' numbers, up, down, left, right, each once,
// and stops at the first that reaches the threshold: 3 cells counting the
// start, 2 when the start is excluded.
//
// The search changes the board in one case only: with AdoptMode::Adopt, a
// successful search from an Almighty block gives that block the group's
// number ("BlockType.Almighty:{0}" is logged). Only the search whose group is
// then merged adopts; every test (the hint's swap test, the whole-board scans,
// the refill's picks) passes AdoptMode::TestOnly, the default, and leaves the
// block a wildcard. Searches read the board's Grid directly, keep their lists
// and queue in fixed arrays and never allocate, so one costs well under a
// microsecond. Without a board every list is empty. Main thread only.

#include <optional>
#include <vector>

#include "framework/ecs/BaseECSSystem.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardCellList.h"

namespace ProjectApp {

class Block;
class Board;
class GamePlayWorld;

// Whether a successful search lets an Almighty start block take the number.
enum class AdoptMode { TestOnly, Adopt };
// Whether the start cell counts as a member of the group it is searched from.
enum class StartCell { Counted, Excluded };

class BoardSearchSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* TAG = "BoardSearchSystem";
    // The queue of one walk: each collected cell and each visit of an
    // excluded start (at most 4 + 1) expands into 4 neighbours.
    static constexpr int QueueCapacity = 1 + 4 * (BoardCellList::Capacity + 5);

    explicit BoardSearchSystem(GamePlayWorld& world);

    // The search itself. `excluded` is treated as empty. The list's `number`
    // is the candidate tried last (the group's number when it was found).
    BoardCellList FloodFill(BoardCell start, int number, StartCell startCell,
                            std::optional<BoardCell> excluded, AdoptMode mode);
    // With Adopt, when found and the block at start is Almighty, it takes the number.
    void AdoptNumber(bool found, BoardCell start, int number, AdoptMode mode);

    // The group including the cell, searched with the block's own number;
    // empty for an empty cell.
    BoardCellList FindGroup(BoardCell cell, AdoptMode mode = AdoptMode::TestOnly);
    BoardCellList FindGroup(BoardCell cell, int number, StartCell startCell,
                            AdoptMode mode = AdoptMode::TestOnly);
    // The cells that would join a block of the number standing in the cell,
    // the cell itself not listed (a merge needs 2 of them).
    BoardCellList FindNeighbourGroup(BoardCell cell, int number, AdoptMode mode = AdoptMode::TestOnly);
    // The cells that would join a block of the number moved from `from` into
    // `to`, with `from` treated as empty (never listed).
    BoardCellList FindGroupAfterMove(BoardCell from, BoardCell to, int number,
                                     AdoptMode mode = AdoptMode::TestOnly);

    // Every block whose number is n, column-major.
    std::vector<Block*> GetBlocksByNumber(int number) const;
    // Every cell without a block, column-major (x outer, y inner).
    BoardCellList GetEmptyCells() const;

private:
    Board* board() const;

    GamePlayWorld& world_;
};

}  // namespace ProjectApp
