#pragma once
// Plays a replay (a seed, an optional starting board and timed moves) on a
// board world and the virtual clock, and gives the trace of the game in the
// JSON Lines form of docs/replay.md. The same replay gives the same trace on
// every run and every machine.
//
// Contract:
// - The world is created and its systems built; the engine host runs on its
//   virtual clock (the runner steps it with Host::Step) and the local save
//   data is there. The runner owns the clock for the run: nothing else steps
//   the host meanwhile.
// - Before the board is built the rules' source is seeded with the replay's
//   seed, and the values the rules read are reset: score 0, health 5, the
//   day's gold count 0, and the highest number 5 for a new board or the
//   highest non-almighty number of the starting board (at least 5).
// - Each move is made at its time, or once the sequence before it has ended:
//   a swap through Board::Swap (the player's slide), `decrease` and
//   `increase` through Block::ChangeNumber by -1 and +2 without a health cost,
//   as the props' effect without the prop bar and its stock. The runner then steps until the
//   move's sequence has ended and the board is idle.
// - It stops with an error (and the trace up to there) on a move it cannot
//   make (an empty cell, the hammer, which the prop bar plays), a time that
//   is not finite, goes back or lies past the run limit, and a move whose
//   sequence does not end within the settle limit: every wait is bounded.
// - The world's tracer is set for the run and put back after it.
// Main thread only.

#include <optional>
#include <string>

#include "game/board/trace/BoardReplay.h"

namespace ProjectApp {

class GamePlayWorld;

struct ReplayRunOptions {
    float frameSeconds = 1.0f / 60.0f;  // one virtual frame
    double maxMoveTime = 3600.0;        // no move later than this (seconds)
    double maxSettleSeconds = 120.0;    // a move's sequence ends within this
};

struct ReplayRun {
    std::string trace;                 // JSON Lines, each line ended by "\n"
    std::optional<std::string> error;  // why the run stopped before its end
};

namespace BoardReplayRunner {

ReplayRun Run(GamePlayWorld& world, const BoardReplay& replay, const ReplayRunOptions& options = {});

}  // namespace BoardReplayRunner
}  // namespace ProjectApp
