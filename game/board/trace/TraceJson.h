#pragma once
// The one reader and writer of board traces and replays, both JSON Lines: one
// compact JSON object per line, each line ended by "\n" (docs/replay.md).
//
// A trace line names its event first: {"event":"start",...}, "move", "merge",
// "fall", "end", "reward", "revive". A replay is a header line
// {"seed":...,"board":...} and then one TimedMove line per move.
//
// Reading never throws and never stops a caller: a malformed line, an unknown
// event or move, a missing member, a cell off the board, a board of another
// size or moves out of time order give an error with the line number (from 1)
// and the reason, and a neutral result: no events, or the empty replay (seed
// 0, new board, no moves). Empty lines are skipped, so a text ending in "\n"
// reads like one that does not.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/trace/BoardReplay.h"
#include "game/board/trace/TraceEvent.h"

namespace ProjectApp {

struct TraceReadError {
    int line = 0;  // 1 for the first line of the text
    std::string reason;
    // "line 3: <reason>".
    std::string Text() const;
};

struct TraceReadResult {
    std::vector<TraceEvent> events;
    std::optional<TraceReadError> error;
};

struct ReplayReadResult {
    BoardReplay replay;
    std::optional<TraceReadError> error;
};

namespace TraceJson {

// One event as its line, without the ending "\n".
std::string WriteLine(const TraceEvent& event);
// A whole trace, each line ended by "\n".
std::string WriteTrace(const std::vector<TraceEvent>& events);
TraceReadResult ReadTrace(std::string_view text);

// A replay, each line ended by "\n".
std::string WriteReplay(const BoardReplay& replay);
ReplayReadResult ReadReplay(std::string_view text);

}  // namespace TraceJson
}  // namespace ProjectApp
