#pragma once
// The events of a board trace, one JSON line each (TraceJson writes and reads
// them; docs/replay.md shows the lines):
// - TraceStart: a game begins on a new or a loaded board;
// - TimedMove: the player makes a move (TimedMove.h);
// - TraceMergeStep: one merge of a sequence, with score and health after it;
// - TraceFall: the board after the fall that follows a merge, with the blocks
//   the refill created and whether it built an assisted group;
// - TraceSequenceEnd: a move's sequence has ended (gold marking done);
// - TraceRewardBlock: a reward Almighty block has taken its cell after a
//   sequence end, with the board after it;
// - TraceRevival: the player revived the game at the end of health.
// A restart is written as a TraceStart of a new board.
// Plain values: no board types, so the records outlive the board that wrote
// them and tools read them without the game.

#include <cstdint>
#include <variant>
#include <vector>

#include "framework/util/json/JsonRecord.h"
#include "game/board/trace/TimedMove.h"
#include "game/board/trace/TraceBoard.h"
#include "game/board/trace/TraceCell.h"

namespace ProjectApp {

// Written as "new" and "loaded".
enum class TraceOrigin : int32_t { NewBoard = 0, LoadedBoard = 1 };

struct TraceStart {
    uint32_t seed = 0;  // the seed of the rules' random source
    TraceOrigin origin = TraceOrigin::NewBoard;
    TraceBoard board;
    int score = 0;
    int health = 0;
    int highest = 0;  // the highest number of the current game
    friend bool operator==(const TraceStart&, const TraceStart&) = default;
    ZC_JSON_RECORD(TraceStart, seed, origin, board, score, health, highest);
};

struct TraceMergeStep {
    TraceCell target;
    std::vector<TraceCell> removed;  // in the order they were taken off
    int number = 0;                  // the target's number after the merge
    int combo = 0;
    int score = 0;   // after the step
    int health = 0;  // after the step
    friend bool operator==(const TraceMergeStep&, const TraceMergeStep&) = default;
    ZC_JSON_RECORD(TraceMergeStep, target, removed, number, combo, score, health);
};

struct TraceCreatedBlock {
    TraceCell cell;
    int number = 0;  // 0: an almighty block
    friend bool operator==(const TraceCreatedBlock&, const TraceCreatedBlock&) = default;
    ZC_JSON_RECORD(TraceCreatedBlock, cell, number);
};

struct TraceFall {
    TraceBoard board;                        // after compaction and refill
    std::vector<TraceCreatedBlock> created;  // in the order the refill made them
    bool assisted = false;                   // the refill built an assisted group
    friend bool operator==(const TraceFall&, const TraceFall&) = default;
    ZC_JSON_RECORD(TraceFall, board, created, assisted);
};

struct TraceSequenceEnd {
    TraceBoard board;
    int combo = 0;
    int score = 0;
    int health = 0;
    int highest = 0;
    friend bool operator==(const TraceSequenceEnd&, const TraceSequenceEnd&) = default;
    ZC_JSON_RECORD(TraceSequenceEnd, board, combo, score, health, highest);
};

struct TraceRewardBlock {
    TraceCell cell;  // where the Almighty block now stands
    TraceBoard board;
    friend bool operator==(const TraceRewardBlock&, const TraceRewardBlock&) = default;
    ZC_JSON_RECORD(TraceRewardBlock, cell, board);
};

struct TraceRevival {
    TraceBoard board;
    int score = 0;
    int health = 0;  // after the revival
    friend bool operator==(const TraceRevival&, const TraceRevival&) = default;
    ZC_JSON_RECORD(TraceRevival, board, score, health);
};

using TraceEvent = std::variant<TraceStart, TimedMove, TraceMergeStep, TraceFall, TraceSequenceEnd,
                                TraceRewardBlock, TraceRevival>;

}  // namespace ProjectApp

template <>
struct ZendricCore::JsonTraits<ProjectApp::TraceOrigin> {
    static void Write(JsonSlot out, ProjectApp::TraceOrigin origin, JsonWriteContext& ctx);
    static bool Read(JsonView in, ProjectApp::TraceOrigin& origin, JsonReadContext& ctx);
};
