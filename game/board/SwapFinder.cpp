/*
 * Scans the board cell by cell and returns on the first pair that fits the wanted kind, leaving
 * the group search itself to the world's search system.
 */
#include "game/board/SwapFinder.h"

#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/GamePlayWorld.h"

namespace ProjectApp::SwapFinder {

std::optional<std::pair<BoardCell, BoardCell>> FirstSwap(const GamePlayWorld& world, SwapKind kind) {
    if (!world.board || !world.boardSearchSys) return std::nullopt;
    const Board& board = *world.board;
    for (int x = 0; x < board.dimension; ++x) {
        for (int y = 0; y < board.dimension; ++y) {
            // Looking only right and up meets each neighbouring pair once: (0,0)-(1,0) is tried
            // from (0,0) and not again from (1,0).
            for (const BoardCell to : {BoardCell{x + 1, y}, BoardCell{x, y + 1}}) {
                const BoardCell from{x, y};
                if (!board.IsInside(to.x, to.y)) continue;
                const Block* a = board.GetBlock(from.x, from.y);
                const Block* b = board.GetBlock(to.x, to.y);
                if (!a || !b || a->Number == 0 || b->Number == 0 || a->Number == b->Number) continue;
                const bool merges = world.boardSearchSys->FindGroupAfterMove(from, to, a->Number).size() >= 2 ||
                                    world.boardSearchSys->FindGroupAfterMove(to, from, b->Number).size() >= 2;
                // One comparison serves both kinds: for Quiet the right side is false, so a pair
                // fits when merges is false too.
                if (merges == (kind == SwapKind::Merging)) return std::pair{from, to};
            }
        }
    }
    return std::nullopt;
}

}  // namespace ProjectApp::SwapFinder
