#pragma once
// The swaps a player could make on the board, for the ones who play it from
// outside (a play script, a benchmark, a test): the first two neighbouring
// blocks, column by column from the bottom left (each cell with its right
// and then its upper neighbour), of different numbers and neither an
// Almighty block, whose swap makes a group on either side (Merging) or on
// neither (Quiet). Reads only; nothing when the board has no such pair.

#include <optional>
#include <utility>

#include "game/board/BoardCell.h"

namespace ProjectApp {

class GamePlayWorld;

namespace SwapFinder {

enum class SwapKind { Merging, Quiet };

std::optional<std::pair<BoardCell, BoardCell>> FirstSwap(const GamePlayWorld& world, SwapKind kind);

}  // namespace SwapFinder
}  // namespace ProjectApp
