/*
 * Turns board events into trace records and passes each to the writer at once. Most records
 * combine the event's arguments with a fresh Snapshot of the board, the HUD values, or both, read
 * at the moment of the call, so a call made too early or too late records the wrong state. Nothing
 * is queued, and the order of calls is the order in which records reach the writer. The seed is
 * the one value remembered between events, for Restart.
 */
#include "game/board/BoardTracer.h"

#include <utility>

#include "framework/core/LogUtil.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {

namespace {

struct HudValues {
    int score = 0;
    int health = 0;
    int highest = 0;
};

// The highest number comes from the player's save data, not from the world, so it can be filled in
// even when the world has no UI system.
HudValues ReadHud(const GamePlayWorld& world) {
    HudValues values;
    if (world.gameUiSys) {
        values.score = world.gameUiSys->Score();
        values.health = world.gameUiSys->Health();
    }
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) values.highest = local->HighestNumber();
    return values;
}

}  // namespace

BoardTracer::BoardTracer(GamePlayWorld& world, TraceWriter writer)
    : world_(world), writer_(std::move(writer)) {}

void BoardTracer::Attach(TraceWriter writer) {
    writer_ = std::move(writer);
}

void BoardTracer::Detach() {
    writer_ = TraceWriter{};
}

void BoardTracer::Start(uint32_t seed, TraceOrigin origin) {
    // Stored before the attachment test, so a seed given while no writer was attached is still
    // there for a later Restart. After Start with seed 7, Attach and Restart, the record written
    // carries 7.
    seed_ = seed;
    if (!IsAttached()) return;
    const HudValues hud = ReadHud(world_);
    writer_.Write(TraceStart{seed, origin, Snapshot(), hud.score, hud.health, hud.highest});
}

void BoardTracer::Move(const TimedMove& move) {
    if (!IsAttached()) return;
    writer_.Write(move);
}

void BoardTracer::MergeStep(BoardCell target, const std::vector<BoardCell>& removed, int newNumber,
                            int combo) {
    if (!IsAttached()) return;
    TraceMergeStep step;
    step.target = ToTraceCell(target);
    step.removed.reserve(removed.size());
    for (BoardCell cell : removed) step.removed.push_back(ToTraceCell(cell));
    step.number = newNumber;
    step.combo = combo;
    const HudValues hud = ReadHud(world_);
    step.score = hud.score;
    step.health = hud.health;
    writer_.Write(step);
}

void BoardTracer::Fall(const std::vector<BoardCell>& created, AssistedGroup assisted) {
    if (!IsAttached()) return;
    TraceFall fall;
    fall.board = Snapshot();
    fall.created.reserve(created.size());
    for (BoardCell cell : created) {
        // The number comes from the live board, not from the caller, so this must run while the
        // new blocks still stand at the cells listed.
        const Block* block = world_.board ? world_.board->GetBlock(cell.x, cell.y) : nullptr;
        if (!block) {
            // A number of 0 would read as an almighty block: leave the cell out.
            ZendricCore::LogUtil::LogErrorFormat("[BoardTracer]No created block at ({0},{1})", cell.x,
                                                 cell.y);
            continue;
        }
        fall.created.push_back(TraceCreatedBlock{ToTraceCell(cell), block->Number});
    }
    fall.assisted = assisted == AssistedGroup::Built;
    writer_.Write(fall);
}

void BoardTracer::SequenceEnd(int combo) {
    if (!IsAttached()) return;
    const HudValues hud = ReadHud(world_);
    writer_.Write(TraceSequenceEnd{Snapshot(), combo, hud.score, hud.health, hud.highest});
}

void BoardTracer::RewardBlock(BoardCell cell) {
    if (!IsAttached()) return;
    writer_.Write(TraceRewardBlock{ToTraceCell(cell), Snapshot()});
}

void BoardTracer::Revival() {
    if (!IsAttached()) return;
    const HudValues hud = ReadHud(world_);
    writer_.Write(TraceRevival{Snapshot(), hud.score, hud.health});
}

void BoardTracer::Restart() {
    // A restart is recorded as a start on a new board with the last seed, or with 0 if Start was
    // never called.
    Start(seed_, TraceOrigin::NewBoard);
}

// Cells without a block, and the whole result when there is no board, keep the values of a default
// TraceBoard.
TraceBoard BoardTracer::Snapshot() const {
    TraceBoard snapshot;
    if (!world_.board) return snapshot;
    for (int x = 0; x < TraceBoard::kSide; ++x) {
        for (int y = 0; y < TraceBoard::kSide; ++y) {
            const Block* block = world_.board->GetBlock(x, y);
            // The cast carries the type's numeric value across, so BlockType and TraceBlockType
            // must keep matching values.
            if (block)
                snapshot.At({x, y}) = TraceBlock{block->Number, static_cast<TraceBlockType>(block->Type)};
        }
    }
    return snapshot;
}

}  // namespace ProjectApp
