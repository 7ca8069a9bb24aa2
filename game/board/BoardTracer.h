#pragma once
// The board's side of the trace: reads the live board of a GamePlayWorld and
// the game's score, health and highest number (KVLocalDataCtrl), turns them
// into the plain records of game/board/trace/ and writes them through a
// TraceWriter. The format is in docs/replay.md.
//
// Contract:
// - The world points at a tracer through `GamePlayWorld::tracer` (non-owning);
//   whoever sets it (a replay, a test) owns the tracer and clears the pointer
//   before destroying it. The tracer holds its world by reference, so it must
//   not outlive the world either.
// - Every call is a no-op while no writer with a sink is attached, so the
//   systems call it without checking and a game without a trace pays nothing
//   beyond the pointer test.
// - The merge system calls MergeStep after a step's bump and health gain and
//   before it raises GameWorldMsg 6886 (whose listener runs the fall), so the
//   step's line comes before its fall's and carries the score and health after
//   the step; the fall system calls Fall once compaction and refill are done
//   (the board is read then); the merge system calls SequenceEnd right after
//   raising GameWorldMsg 6883, whose listeners have then marked the gold
//   blocks of the sequence.
// - Score and health are read through the world's GameUiSystem and the
//   highest number from the local save data (KVLocalDataCtrl); each reads 0
//   when its source is not there (a world built without the player modules).
// Main thread only.

#include <cstdint>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/trace/TimedMove.h"
#include "game/board/trace/TraceBoard.h"
#include "game/board/trace/TraceCell.h"
#include "game/board/trace/TraceEvent.h"
#include "game/board/trace/TraceWriter.h"

namespace ProjectApp {

class GamePlayWorld;

class BoardTracer {
public:
    // Whether the refill of a fall built an assisted group.
    enum class AssistedGroup { NotBuilt, Built };

    explicit BoardTracer(GamePlayWorld& world, TraceWriter writer = {});

    void Attach(TraceWriter writer);
    void Detach();
    bool IsAttached() const { return writer_.HasSink(); }

    // A game begins: `seed` is the seed the rules' random source was given,
    // `origin` says whether the board was dealt new or loaded.
    void Start(uint32_t seed, TraceOrigin origin);
    // The player (or a replay) makes a move, before the board sees it.
    void Move(const TimedMove& move);
    // One merge step: the target cell, the cells whose blocks were removed in
    // the order they went, the target's new number and the combo after it.
    void MergeStep(BoardCell target, const std::vector<BoardCell>& removed, int newNumber, int combo);
    // A fall has compacted and refilled the board: `created` lists the cells
    // of the new blocks in the order they were made (their numbers are read
    // from the board).
    void Fall(const std::vector<BoardCell>& created, AssistedGroup assisted);
    // A move's sequence has ended with this combo count.
    void SequenceEnd(int combo);
    // A reward Almighty block now stands at the cell.
    void RewardBlock(BoardCell cell);
    // The game was revived.
    void Revival();
    // The game was restarted on a new board.
    void Restart();

    // The board as it stands, in the trace's form.
    TraceBoard Snapshot() const;

    static TraceCell ToTraceCell(BoardCell cell) { return TraceCell{cell.x, cell.y}; }
    static BoardCell ToBoardCell(TraceCell cell) { return BoardCell{cell.x, cell.y}; }

private:
    GamePlayWorld& world_;
    TraceWriter writer_;
    uint32_t seed_ = 0;  // of the last Start
};

}  // namespace ProjectApp
