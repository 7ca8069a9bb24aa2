#pragma once
// A replay: the seed of the rules' random source, the board to start from
// (none: a new board, dealt from the seed) and the moves in time order.
// Played on the virtual clock it gives the same game every time, on every
// machine (docs/replay.md). TraceJson writes and reads it as JSON Lines: a
// first line {"seed":42} or {"seed":42,"board":[...]}, then one line per move.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/trace/TimedMove.h"
#include "game/board/trace/TraceBoard.h"

namespace ProjectApp {

struct BoardReplay {
    uint32_t seed = 0;
    std::optional<TraceBoard> board;
    std::vector<TimedMove> moves;  // `at` never decreases
    friend bool operator==(const BoardReplay&, const BoardReplay&) = default;
};

}  // namespace ProjectApp
