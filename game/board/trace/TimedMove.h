#pragma once
// One move of a replay, at its time on the virtual clock: swap two cells, use
// a prop on a cell, or wait. The trace writes each move it plays in the same
// form, so a trace's moves read back as the replay that made them.
//
// `at` is the time in seconds from the start of the replay at which the move
// is made; a move whose time comes while the sequence of the move before it is
// still running is made as soon as that sequence has ended. A wait moves the
// clock to its time and does nothing else (the idle hint, for one, runs on it).
//
// JSON, one object per move, members by kind:
//     {"at":1.5,"move":"swap","from":[1,1],"to":[1,2]}
//     {"at":4,"move":"prop","prop":"increase","cell":[2,0]}
//     {"at":9,"move":"wait"}
// Props: "decrease" (the number goes down by 1), "increase" (up by 2),
// "hammer" (the block is knocked out). Reading fails on an unknown move or
// prop, a missing member of the move's kind, a cell off the board and a time
// that is negative or not finite.

#include "framework/util/json/JsonRecord.h"
#include "game/board/trace/TraceCell.h"

namespace ProjectApp {

enum class MoveKind : int32_t { Swap = 0, Prop = 1, Wait = 2 };

// The props with the numbers the prop bar gives them.
enum class TraceProp : int32_t { Decrease = 0, Increase = 1, Hammer = 2 };

struct TimedMove {
    double at = 0.0;
    MoveKind kind = MoveKind::Wait;
    TraceCell from;                        // a swap: the block the player moved
    TraceCell to;                          // a swap: the cell it moved into
    TraceProp prop = TraceProp::Decrease;  // a prop: which one
    TraceCell cell;                        // a prop: its target

    static TimedMove Swap(double at, TraceCell from, TraceCell to);
    static TimedMove UseProp(double at, TraceProp prop, TraceCell cell);
    static TimedMove Wait(double at);

    friend bool operator==(const TimedMove&, const TimedMove&) = default;
};

}  // namespace ProjectApp

template <>
struct ZendricCore::JsonTraits<ProjectApp::TimedMove> {
    static void Write(JsonSlot out, const ProjectApp::TimedMove& move, JsonWriteContext& ctx);
    static bool Read(JsonView in, ProjectApp::TimedMove& move, JsonReadContext& ctx);
};
