/*
 * Answers group searches by walking the board's grid afresh on each call; no result is kept
 * between calls. The Find methods differ only in the start, number and excluded cell they hand to
 * FloodFill, which lists the candidate numbers, runs Walk for one after another until a group is
 * large enough, and passes the outcome to AdoptNumber, the one place here that changes a block.
 */
#include "game/board/BoardSearchSystem.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/core/LogUtil.h"
#include "game/board/Block.h"
#include "game/board/BlockType.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/KVGameConst.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

constexpr int kDimension = KVGameConst::BOARD_DIMENSION;


const Block* BlockAt(const Board& board, BoardCell cell) {
    if (!IsOnBoard(cell)) return nullptr;
    return board.Grid[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
}


bool IsMember(const Block* block, int number) {
    if (!block) return false;
    if (block->Type == BlockType::Almighty) return block->Number == 0;
    return block->Number == number;
}

// The numbers the walk tries: the given one, then, for an Almighty start
// (number 0), each neighbour's number once, in FOUR_DIRECTS order.
struct Candidates {
    std::array<int, 1 + KVGameConst::FOUR_DIRECTS.size()> numbers{};
    int count = 0;

    bool Has(int number) const {
        for (int i = 0; i < count; ++i) {
            if (numbers[static_cast<std::size_t>(i)] == number) return true;
        }
        return false;
    }
    // Unchecked, because the array has room for the given number and one per direction, which is
    // the most FloodFill adds.
    void Add(int number) { numbers[static_cast<std::size_t>(count++)] = number; }
};

// The breadth-first walk for one candidate number.
void Walk(const Board& board, BoardCell start, int number, StartCell startCell,
          const std::optional<BoardCell>& excluded, BoardCellList& result) {
    // A cell can be queued more than once, by several neighbours; it is tested again when taken,
    // so it enters the result once.
    std::array<BoardCell, BoardSearchSystem::QueueCapacity> queue;
    int head = 0;
    int tail = 0;
    uint32_t collected = 0;
    const auto isExcluded = [&excluded](BoardCell c) { return excluded && *excluded == c; };
    const auto push = [&](BoardCell c) {
        if (tail < BoardSearchSystem::QueueCapacity) queue[static_cast<std::size_t>(tail++)] = c;
    };
    // A neighbour outside the board would only be skipped when taken, so it is never queued.
    const auto expand = [&](BoardCell c) {
        for (const KVGameConst::CellOffset& d : KVGameConst::FOUR_DIRECTS) {
            const BoardCell next = c + d;
            if (IsOnBoard(next) && (collected & CellBit(next)) == 0 && !isExcluded(next)) push(next);
        }
    };

    push(start);
    while (head < tail) {
        const BoardCell c = queue[static_cast<std::size_t>(head++)];
        // An excluded start is never marked as collected, so its neighbours queue it again. Each
        // return only expands it once more, and since only newly collected cells can queue it, the
        // walk still ends.
        if (startCell == StartCell::Excluded && c == start) {
            expand(c);
            continue;
        }
        const Block* block = BlockAt(board, c);  // null outside the board, so BitOf below stays in range
        if (!block || isExcluded(c) || (collected & CellBit(c)) != 0 || !IsMember(block, number)) continue;
        result.push_back(c);
        collected |= CellBit(c);
        expand(c);
    }
}

}  // namespace

BoardSearchSystem::BoardSearchSystem(GamePlayWorld& world) : BaseECSSystem(&world), world_(world) {}

Board* BoardSearchSystem::board() const {
    return world_.board.get();
}

BoardCellList BoardSearchSystem::FloodFill(BoardCell start, int number, StartCell startCell,
                                           std::optional<BoardCell> excluded, AdoptMode mode) {
    BoardCellList result;
    const Board* grid = board();
    if (!grid) return result;

    Candidates candidates;
    candidates.Add(number);
    // The 0 already in the list keeps neighbours numbered 0 out. Neighbours 3, 3, none and 5 give
    // the candidates 0, 3, 5.
    if (number == 0) {
        for (const KVGameConst::CellOffset& d : KVGameConst::FOUR_DIRECTS) {
            const Block* neighbour = BlockAt(*grid, start + d);
            if (neighbour && !candidates.Has(neighbour->Number)) candidates.Add(neighbour->Number);
        }
    }

    // An excluded start stands for the block that would complete the group, so one cell fewer is
    // enough.
    const int threshold = startCell == StartCell::Excluded ? KVGameConst::MIN_ELIMINATE_COUNT - 1
                                                           : KVGameConst::MIN_ELIMINATE_COUNT;
    int tried = number;
    for (int i = 0; i < candidates.count; ++i) {
        // A group that is too small is thrown away for the next candidate: if 3 collects 2 cells
        // with the start counted, 5 is tried. When no candidate succeeds, the last one's short
        // list is returned, so callers must check the size and not just for an empty list.
        if (i > 0 && result.size() >= threshold) break;
        tried = candidates.numbers[static_cast<std::size_t>(i)];
        result.clear();
        // 0 is no group's number; it only stands first in the list for a wildcard start.
        if (tried == 0) continue;
        Walk(*grid, start, tried, startCell, excluded, result);
    }
    result.number = tried;
    // Adopting has to wait for the walk to end, because an Almighty start counts as a member only
    // while its number is 0.
    AdoptNumber(result.size() >= threshold, start, tried, mode);
    return result;
}

void BoardSearchSystem::AdoptNumber(bool found, BoardCell start, int number, AdoptMode mode) {
    if (mode != AdoptMode::Adopt || !found) return;
    Board* grid = board();
    Block* block = grid ? grid->GetBlock(start.x, start.y) : nullptr;
    if (!block || block->Type != BlockType::Almighty) return;
    block->SetNumber(number);
    LogUtil::LogFormat("BlockType.Almighty:{0}", number);
}

BoardCellList BoardSearchSystem::FindGroup(BoardCell cell, AdoptMode mode) {
    const Board* grid = board();
    const Block* block = grid ? BlockAt(*grid, cell) : nullptr;
    if (!block) return BoardCellList{};
    // An Almighty block that already has a number, say 4, is no member of its own group, so its
    // search stops at the start and the list is empty.
    return FloodFill(cell, block->Number, StartCell::Counted, std::nullopt, mode);
}

BoardCellList BoardSearchSystem::FindGroup(BoardCell cell, int number, StartCell startCell, AdoptMode mode) {
    return FloodFill(cell, number, startCell, std::nullopt, mode);
}

BoardCellList BoardSearchSystem::FindNeighbourGroup(BoardCell cell, int number, AdoptMode mode) {
    return FloodFill(cell, number, StartCell::Excluded, std::nullopt, mode);
}

BoardCellList BoardSearchSystem::FindGroupAfterMove(BoardCell from, BoardCell to, int number,
                                                    AdoptMode mode) {
    // The walk starts at `to`, so with Adopt the number goes to an Almighty block standing there
    // now, not to one in `from`.
    return FloodFill(to, number, StartCell::Excluded, from, mode);
}

std::vector<Block*> BoardSearchSystem::GetBlocksByNumber(int number) const {
    const Board* grid = board();
    if (!grid) return {};
    // Compares the plain number, unlike the group test: an Almighty block that has taken the
    // number is included, one still at 0 is not, unless 0 is asked for.
    return grid->GetBlocks([number](const Block& block) { return block.Number == number; });
}

BoardCellList BoardSearchSystem::GetEmptyCells() const {
    BoardCellList empties;
    const Board* grid = board();
    if (!grid) return empties;
    for (int x = 0; x < kDimension; ++x) {
        for (int y = 0; y < kDimension; ++y) {
            // The two cells of a running swap are null in the grid and are listed as empty too.
            if (!BlockAt(*grid, BoardCell{x, y})) empties.push_back(BoardCell{x, y});
        }
    }
    return empties;
}

}  // namespace ProjectApp
