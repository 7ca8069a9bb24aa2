/*
 * Turns a replay into a trace by driving the world through the same board calls for each move. Run
 * first checks the whole replay, then hooks a tracer and a sequence counter to the world, seeds
 * and fills the board, and hands the moves one by one to a player object that steps the host frame
 * by frame. The counter hears the start and end messages of move sequences, and the player polls
 * it to learn when the next move may begin. Scope objects undo the hooks on each way out of Run.
 */
#include "game/board/replay/BoardReplayRunner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/Host.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/Block.h"
#include "game/board/BlockType.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardTracer.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"

namespace ProjectApp::BoardReplayRunner {

namespace {

using ZendricCore::GameDispatcher;
using ZendricCore::Payload;

// A floor as well as a start value: a loaded board whose numbers reach 3 still starts at 5, one
// that reaches 8 starts at 8.
constexpr int kNewGameHighest = 5;

// Counts the move sequences that start and end while it lives.
class SequenceWatch {
public:
    // The watch has to exist before the first move. A start message it missed would leave the
    // counts equal, and settling could return while the sequence still runs.
    SequenceWatch() {
        auto& dispatcher = GameDispatcher::Instance();
        dispatcher.AddListener(GameWorldMsg::MoveSequenceStart, StartListener());
        dispatcher.AddListener(GameWorldMsg::MoveSequenceEnd, EndListener());
    }
    ~SequenceWatch() {
        // The dispatcher may already be gone when the watch is destroyed; then there is nothing
        // left to unregister from.
        if (!GameDispatcher::HasInstance()) return;
        auto& dispatcher = GameDispatcher::Instance();
        dispatcher.RemoveListener(GameWorldMsg::MoveSequenceStart, StartListener());
        dispatcher.RemoveListener(GameWorldMsg::MoveSequenceEnd, EndListener());
    }
    // The listeners are bound to this object's address, so a copy would be unregistered itself and
    // yet try to remove listeners when destroyed.
    SequenceWatch(const SequenceWatch&) = delete;
    SequenceWatch& operator=(const SequenceWatch&) = delete;

    // With two starts and one end a sequence is still running; at two and two the board's
    // sequences are over.
    bool Running() const { return started_ > ended_; }

private:
    // Adding and removing both build the callback here, so they name the same object and method.
    ZendricCore::Action<const Payload&> StartListener() {
        return ZendricCore::Action<const Payload&>(this, &SequenceWatch::OnStart);
    }
    ZendricCore::Action<const Payload&> EndListener() {
        return ZendricCore::Action<const Payload&>(this, &SequenceWatch::OnEnd);
    }
    void OnStart(const Payload&) { ++started_; }
    void OnEnd(const Payload&) { ++ended_; }

    int started_ = 0;
    int ended_ = 0;
};

// Sets the world's tracer for the run and puts the one before it back.
class TracerScope {
public:
    // The initialiser list reads the old tracer before the body overwrites it; it may be null and
    // is put back as such.
    TracerScope(GamePlayWorld& world, BoardTracer& tracer) : world_(world), previous_(world.tracer) {
        world.tracer = &tracer;
    }
    ~TracerScope() { world_.tracer = previous_; }
    TracerScope(const TracerScope&) = delete;
    TracerScope& operator=(const TracerScope&) = delete;

private:
    GamePlayWorld& world_;
    BoardTracer* previous_;
};

// The highest number a game on this board starts with.
int StartHighest(const TraceBoard& board) {
    int highest = kNewGameHighest;
    // Empty cells are passed over, and so are almighty blocks, whose taken number does not count
    // as one reached in the game.
    for (const auto& cell : board.cells) {
        if (cell && cell->type != TraceBlockType::Almighty) highest = std::max(highest, cell->number);
    }
    return highest;
}

void ResetGameValues(GamePlayWorld& world, int highest) {
    // The save data and the HUD are reset independently, so a world without one of them still gets
    // the other's values.
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) {
        local->SetTodayFlyGoldReward(0);
        local->SetIsRewardAlmighty(false);
        local->SetHighestNumber(highest);
    }
    if (world.gameUiSys) {
        world.gameUiSys->SetScore(0);
        world.gameUiSys->SetHealth(GameUiSystem::MaxHealth);
    }
}

void PlaceBoard(GamePlayWorld& world, const TraceBoard& start) {
    world.board->ClearAll();
    for (int x = 0; x < TraceBoard::kSide; ++x) {
        for (int y = 0; y < TraceBoard::kSide; ++y) {
            const auto& cell = start.At({x, y});
            if (!cell) continue;
            // An almighty block is made as one (number 0) and then given the
            // number it had taken, if any.
            const bool almighty = cell->type == TraceBlockType::Almighty;
            // An almighty cell with number 7 is created with 0 and then set to 7. Its type is not
            // set again, because creating it with 0 already made it almighty.
            Block* block = world.createBlockSys->CreateBlock(x, y, almighty ? 0 : cell->number);
            if (!block) continue;
            if (almighty && cell->number != 0) block->SetNumber(cell->number);
            // The cast carries the value over unchanged, so both enums must number their types
            // alike.
            if (!almighty) block->SetType(static_cast<BlockType>(cell->type));
        }
    }
}

std::string CellText(TraceCell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

class Player {
public:
    // Both arguments are kept by reference and must outlive the player; in Run they do, as the
    // player is a local there.
    Player(GamePlayWorld& world, const ReplayRunOptions& options) : world_(world), options_(options) {}

    // Steps the clock to `until`.
    void RunTo(double until) {
        while (elapsed_ < until) Step();
    }

    // Steps until no sequence runs and no swap is under way; false past the limit.
    bool Settle(const SequenceWatch& watch) {
        // The limit counts from the start of this wait, not of the run: with 120 s allowed and 10
        // s elapsed, it gives up at 130.
        const double limit = elapsed_ + options_.maxSettleSeconds;
        // The swap flag is checked next to the counts, so a slide still under way holds back the
        // next move even when no sequence is open.
        while (watch.Running() || world_.board->swapping) {
            if (elapsed_ >= limit) return false;
            Step();
        }
        return true;
    }

    // Makes the move; an empty text when it was made, else why not.
    std::string Make(const TimedMove& move) {
        Board& board = *world_.board;
        switch (move.kind) {
            case MoveKind::Swap: {
                Block* moved = board.GetBlock(move.from.x, move.from.y);
                Block* other = board.GetBlock(move.to.x, move.to.y);
                // Both blocks are checked before the swap, so a refused move leaves the board as
                // it was.
                if (!moved || !other)
                    return "a swap needs blocks in both cells " + CellText(move.from) + " and " +
                           CellText(move.to);
                // The call's return does not mean the move is over; Run waits for that through
                // Settle.
                board.Swap(moved, other);
                return {};
            }
            case MoveKind::Prop: {
                Block* block = board.GetBlock(move.cell.x, move.cell.y);
                if (!block) return "no block at " + CellText(move.cell) + " for the prop";
                const bool almighty = block->Type == BlockType::Almighty;
                switch (move.prop) {
                    case TraceProp::Decrease:
                        // The result must stay at 1 or more: a 2 becomes 1, a 1 is refused.
                        // Almighty blocks need their own test because they can carry a number.
                        if (almighty || block->Number < 2)
                            return "decrease cannot be used on " + CellText(move.cell);
                        block->ChangeNumber(-1, false);
                        return {};
                    case TraceProp::Increase:
                        // The limit applies to the number before the change: with a limit of 6, a
                        // 6 becomes 8 and a 7 is refused.
                        if (almighty || block->Number > board.IncreaseLimit()) {
                            return "increase cannot be used on " + CellText(move.cell);
                        }
                        block->ChangeNumber(+2, false);
                        return {};
                    case TraceProp::Hammer:
                        return "the hammer is played by the prop bar, which the runner does not drive";
                }
                return "unknown prop";
            }
            case MoveKind::Wait:
                // Nothing is done to the board; the wait's effect is that RunTo has already
                // stepped the clock to its time.
                return {};
        }
        // Reached only by a kind outside the enum, which becomes an error text like other refused
        // moves.
        return "unknown move";
    }

    double elapsed() const { return elapsed_; }

private:
    // The player's clock advances only here. It starts at 0 after the board is filled, so move
    // times are measured from that point and not from the host's own time.
    void Step() {
        engine::Host::Current().Step(options_.frameSeconds);
        elapsed_ += options_.frameSeconds;
    }

    GamePlayWorld& world_;
    const ReplayRunOptions& options_;
    double elapsed_ = 0;
};

// Runs before anything is touched, so a replay refused here leaves the world unchanged and the
// trace empty.
std::string CheckRun(GamePlayWorld& world, const BoardReplay& replay, const ReplayRunOptions& options) {
    if (!world.board || !world.createBlockSys) return "the world has no board";
    if (!engine::Host::TryCurrent()) return "no engine host";
    // Written as a negated comparison so that NaN fails too. A frame time of 0 would keep RunTo
    // looping for ever.
    if (!(options.frameSeconds > 0) || !std::isfinite(options.frameSeconds))
        return "the frame time must be positive";
    double last = 0;
    for (size_t i = 0; i < replay.moves.size(); ++i) {
        const double at = replay.moves[i].at;
        const std::string which = "move " + std::to_string(i + 1);
        // Equal times pass: 1.0 then 1.0 is fine, 1.0 then 0.5 stops at move 2. Starting from 0
        // also rejects a negative first time. NaN needs the finite test, since comparing it with
        // the last time gives false.
        if (!std::isfinite(at) || at < last) return which + ": its time is not finite or goes back";
        if (at > options.maxMoveTime) return which + ": its time lies past the run limit";
        last = at;
    }
    return {};
}

}  // namespace

ReplayRun Run(GamePlayWorld& world, const BoardReplay& replay, const ReplayRunOptions& options) {
    ReplayRun run;
    if (std::string problem = CheckRun(world, replay, options); !problem.empty()) {
        run.error = std::move(problem);
        return run;
    }
    BoardTracer tracer(world, TraceWriter([&run](std::string_view line) {
                           run.trace.append(line);
                           run.trace += '\n';
                       }));
    // Declared after the tracer, so it is destroyed first and the world does not keep a pointer to
    // a dead tracer.
    TracerScope scope(world, tracer);
    SequenceWatch watch;

    // Seeding must come before the board is built; otherwise blocks drawn for a new board would
    // depend on what was drawn earlier.
    BoardRandom::SeedRules(replay.seed);
    if (replay.board) {
        ResetGameValues(world, StartHighest(*replay.board));
        PlaceBoard(world, *replay.board);
    } else {
        ResetGameValues(world, kNewGameHighest);
        world.createBlockSys->InitBoard();
    }
    // Started once the board is filled and before any move, so the moves follow the trace's start.
    tracer.Start(replay.seed, replay.board ? TraceOrigin::LoadedBoard : TraceOrigin::NewBoard);

    Player player(world, options);
    for (size_t i = 0; i < replay.moves.size(); ++i) {
        const TimedMove& move = replay.moves[i];
        // Times round up to whole frames: at 60 frames a second, a move at 0.02 s is made after
        // two steps. If the last move settled at 3.5 s, one due at 2.0 is made at once.
        player.RunTo(move.at);
        // The tracer is told before the move is tried, so it also hears of a move that then fails.
        tracer.Move(move);
        const std::string problem = player.Make(move);
        const std::string which = "move " + std::to_string(i + 1);
        if (!problem.empty()) {
            run.error = which + ": " + problem;
            return run;
        }
        if (!player.Settle(watch)) {
            run.error = which + ": its sequence did not end within " +
                        std::to_string(options.maxSettleSeconds) + " s";
            return run;
        }
    }
    return run;
}

}  // namespace ProjectApp::BoardReplayRunner
