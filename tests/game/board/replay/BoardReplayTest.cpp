#include "game/board/replay/BoardReplayRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ReplayWorld.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardTracer.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/trace/TraceJson.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {
namespace {

class BoardReplayTest : public replaytest::ReplayWorld {
protected:
    // Runs the replay and expects it to play to its end.
    std::string Play(const BoardReplay& replay) {
        const ReplayRun run = BoardReplayRunner::Run(*world, replay);
        EXPECT_FALSE(run.error) << *run.error;
        return run.trace;
    }
};

// Rows from the top (y = 4) down, one number per cell.
TraceBoard BoardOf(const std::vector<std::vector<int>>& rows) {
    TraceBoard board;
    for (int row = 0; row < 5; ++row) {
        for (int x = 0; x < 5; ++x) board.At({x, 4 - row}) = TraceBlock{rows[row][x], TraceBlockType::Normal};
    }
    return board;
}

// No group anywhere: 1s and 2s alternate above a bottom row of 3 3 4 3 1.
TraceBoard ThreesBoard() {
    return BoardOf({{1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {3, 3, 4, 3, 1}});
}

std::vector<TraceEvent> Events(const std::string& trace) {
    const TraceReadResult read = TraceJson::ReadTrace(trace);
    EXPECT_FALSE(read.error) << read.error->Text();
    return read.events;
}

template <typename T>
const T& As(const TraceEvent& event) {
    EXPECT_TRUE(std::holds_alternative<T>(event)) << "event " << event.index();
    static const T empty{};
    return std::holds_alternative<T>(event) ? std::get<T>(event) : empty;
}

TEST_F(BoardReplayTest, ASwapThatMakesALineOfThreeTracesItsMergeFallAndEnd) {
    const BoardReplay replay{11u, ThreesBoard(), {TimedMove::Swap(0.5, {3, 0}, {2, 0})}};
    const std::vector<TraceEvent> events = Events(Play(replay));
    ASSERT_EQ(events.size(), 5u) << TraceJson::WriteTrace(events);

    const auto& start = As<TraceStart>(events[0]);
    EXPECT_EQ(start.seed, 11u);
    EXPECT_EQ(start.origin, TraceOrigin::LoadedBoard);
    EXPECT_EQ(start.board, ThreesBoard());
    EXPECT_EQ(start.score, 0);
    EXPECT_EQ(start.health, 5);
    EXPECT_EQ(start.highest, 5);

    EXPECT_EQ(As<TimedMove>(events[1]), replay.moves[0]);

    // The moved 3 is the target: the other two go, (3 - 1) x 3 x 10 points,
    // health 5 - 1 + 1.
    const auto& merge = As<TraceMergeStep>(events[2]);
    EXPECT_EQ(merge.target, (TraceCell{2, 0}));
    EXPECT_EQ(merge.removed, (std::vector<TraceCell>{{0, 0}, {1, 0}}));
    EXPECT_EQ(merge.number, 4);
    EXPECT_EQ(merge.combo, 1);
    EXPECT_EQ(merge.score, 60);
    EXPECT_EQ(merge.health, 5);

    // Columns 0 and 1 drop by one row; only their top cells are new.
    const auto& fall = As<TraceFall>(events[3]);
    EXPECT_FALSE(fall.assisted);
    ASSERT_EQ(fall.created.size(), 2u);
    EXPECT_EQ(fall.created[0].cell, (TraceCell{0, 4}));
    EXPECT_EQ(fall.created[1].cell, (TraceCell{1, 4}));
    TraceBoard expected =
        BoardOf({{0, 0, 1, 2, 1}, {1, 2, 2, 1, 2}, {2, 1, 1, 2, 1}, {1, 2, 2, 1, 2}, {2, 1, 4, 4, 1}});
    for (const TraceCreatedBlock& created : fall.created) {
        ASSERT_TRUE(fall.board.At(created.cell));
        EXPECT_EQ(fall.board.At(created.cell)->number, created.number);
        expected.At(created.cell) = fall.board.At(created.cell);
    }
    EXPECT_EQ(fall.board, expected);

    const auto& end = As<TraceSequenceEnd>(events[4]);
    EXPECT_EQ(end.combo, 1);
    EXPECT_EQ(end.score, 60);
    EXPECT_EQ(end.health, 5);
    for (int i = 0; i < TraceBoard::kCellCount; ++i) {
        ASSERT_TRUE(end.board.cells[i]);
        EXPECT_EQ(end.board.cells[i]->number, fall.board.cells[i]->number);
    }
}

TEST_F(BoardReplayTest, ADecreasePropMergesWithoutAHealthCost) {
    // The 4 at (2, 0) becomes a 3 between 3 3 on its left and a 3 on its right.
    const BoardReplay replay{3u, ThreesBoard(), {TimedMove::UseProp(1, TraceProp::Decrease, {2, 0})}};
    const std::vector<TraceEvent> events = Events(Play(replay));
    ASSERT_GE(events.size(), 4u) << TraceJson::WriteTrace(events);
    const auto& merge = As<TraceMergeStep>(events[2]);
    EXPECT_EQ(merge.target, (TraceCell{2, 0}));
    // Leaves first: the ends of the line, then the cell between.
    EXPECT_EQ(merge.removed, (std::vector<TraceCell>{{0, 0}, {3, 0}, {1, 0}}));
    EXPECT_EQ(merge.number, 4);
    EXPECT_EQ(merge.score, 90);
    EXPECT_EQ(merge.health, 5);
    EXPECT_TRUE(std::holds_alternative<TraceSequenceEnd>(events.back()));
}

// Recorded replays: dealt boards and a loaded one, swaps all over the board,
// waits long enough for the idle hint, and a prop.
std::vector<BoardReplay> RecordedReplays() {
    std::vector<BoardReplay> replays;
    for (const uint32_t seed : {1u, 27u, 90210u, 4000000000u}) {
        BoardReplay replay{seed, std::nullopt, {}};
        double at = 0.25;
        for (int i = 0; i < 8; ++i) {
            const TraceCell from{(i * 2) % 5, (i * 3) % 4};
            replay.moves.push_back(i % 2 == 0 ? TimedMove::Swap(at, from, {from.x, from.y + 1})
                                              : TimedMove::Swap(at, {from.x, from.y + 1}, from));
            at += i == 3 ? 4.0 : 0.125;
        }
        replay.moves.push_back(TimedMove::Wait(at + 3));
        replays.push_back(replay);
    }
    replays.push_back(
        BoardReplay{7u,
                    ThreesBoard(),
                    {TimedMove::UseProp(0, TraceProp::Increase, {4, 0}), TimedMove::Swap(0.5, {3, 0}, {2, 0}),
                     TimedMove::Swap(2.5, {4, 4}, {3, 4})}});
    return replays;
}

TEST_F(BoardReplayTest, RecordedReplaysGiveIdenticalTracesOnEveryRun) {
    LoadComboTable();
    int merges = 0;
    int falls = 0;
    int assisted = 0;
    for (const BoardReplay& replay : RecordedReplays()) {
        SCOPED_TRACE("seed " + std::to_string(replay.seed));
        const std::string first = Play(replay);

        // A fresh world, and the presentation's source stirred in between:
        // looks never change an outcome.
        NewWorld();
        for (int i = 0; i < 37; ++i) BoardRandom::Looks().Value();
        const std::string second = Play(replay);
        EXPECT_EQ(second, first);

        // The trace reads back, starts with the replay's seed and holds its moves.
        const std::vector<TraceEvent> events = Events(first);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(As<TraceStart>(events[0]).seed, replay.seed);
        std::vector<TimedMove> moves;
        for (const TraceEvent& event : events) {
            if (const auto* move = std::get_if<TimedMove>(&event)) moves.push_back(*move);
        }
        EXPECT_EQ(moves, replay.moves);
        // So a trace is a replay of itself: its seed, its loaded board, its moves.
        const auto& start = As<TraceStart>(events[0]);
        const std::optional<TraceBoard> board =
            start.origin == TraceOrigin::LoadedBoard ? std::optional<TraceBoard>(start.board) : std::nullopt;
        EXPECT_EQ(Play(BoardReplay{start.seed, board, moves}), first);
        // Every sequence ends: a swap or a prop is followed by an end before the next move.
        int open = 0;
        for (const TraceEvent& event : events) {
            if (const auto* move = std::get_if<TimedMove>(&event)) {
                EXPECT_EQ(open, 0);
                open = move->kind == MoveKind::Wait ? 0 : 1;
            } else if (std::holds_alternative<TraceSequenceEnd>(event)) {
                --open;
            }
            merges += std::holds_alternative<TraceMergeStep>(event) ? 1 : 0;
            if (const auto* fall = std::get_if<TraceFall>(&event)) {
                ++falls;
                assisted += fall->assisted ? 1 : 0;
            }
        }
        EXPECT_EQ(open, 0);
    }
    // The replays do merge, every merge step has its fall, and refills build
    // assisted groups, whose draws must repeat too.
    EXPECT_GT(merges, 5);
    EXPECT_EQ(falls, merges);
    EXPECT_GT(assisted, 0);
}

// The stored replays and the traces they gave when recorded. Every machine
// that runs the tests plays them, so a rule, a draw order or a number format
// that differs anywhere shows here. With QX_RECORD_TRACES=1 the test records
// them anew from RecordedReplays() (after a deliberate change of the rules).
const char* const kStoredReplays[] = {"seed-1", "seed-27", "seed-90210", "seed-4000000000", "seed-7-loaded"};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line where the two texts part, for a readable failure.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string la, le;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreE = static_cast<bool>(std::getline(e, le));
        if (!moreA && !moreE) return "no difference";
        if (la != le || moreA != moreE)
            return "line " + std::to_string(line) + ":\n  played: " + (moreA ? la : "(end)") +
                   "\n  stored: " + (moreE ? le : "(end)");
    }
}

TEST_F(BoardReplayTest, StoredReplaysGiveTheirStoredTraces) {
    LoadComboTable();
    const std::filesystem::path folder = QX_RECORDED_REPLAYS;
    if (std::getenv("QX_RECORD_TRACES")) {
        std::filesystem::create_directories(folder);
        const std::vector<BoardReplay> replays = RecordedReplays();
        ASSERT_EQ(replays.size(), std::size(kStoredReplays));
        for (size_t i = 0; i < replays.size(); ++i) {
            NewWorld();
            std::ofstream(folder / (std::string(kStoredReplays[i]) + ".replay.jsonl"), std::ios::binary)
                << TraceJson::WriteReplay(replays[i]);
            std::ofstream(folder / (std::string(kStoredReplays[i]) + ".trace.jsonl"), std::ios::binary)
                << Play(replays[i]);
        }
    }
    for (const char* name : kStoredReplays) {
        SCOPED_TRACE(name);
        const ReplayReadResult read = TraceJson::ReadReplay(ReadText(folder / (std::string(name) + ".replay.jsonl")));
        ASSERT_FALSE(read.error) << read.error->Text();
        const std::string stored = ReadText(folder / (std::string(name) + ".trace.jsonl"));
        ASSERT_FALSE(stored.empty()) << "no stored trace";
        NewWorld();
        const std::string played = Play(read.replay);
        EXPECT_TRUE(played == stored) << FirstDifference(played, stored);
    }
}

TEST_F(BoardReplayTest, MovesTheRunnerCannotMakeStopTheRunWithAReason) {
    struct Case {
        const char* name;
        BoardReplay replay;
        const char* reasonPart;
    };
    TraceBoard holes = ThreesBoard();
    holes.At({0, 4}).reset();
    const std::vector<Case> cases = {
        {"hammer",
         {1u, ThreesBoard(), {TimedMove::UseProp(0, TraceProp::Hammer, {0, 0})}},
         "move 1: the hammer"},
        {"increase past the limit",
         {1u, ThreesBoard(), {TimedMove::UseProp(0, TraceProp::Increase, {2, 0})}},
         "increase cannot be used on (2, 0)"},
        {"decrease of a 1",
         {1u, ThreesBoard(), {TimedMove::UseProp(0, TraceProp::Decrease, {4, 0})}},
         "decrease"},
        {"swap with an empty cell",
         {1u, holes, {TimedMove::Wait(0), TimedMove::Swap(0, {0, 3}, {0, 4})}},
         "move 2: a swap needs blocks in both cells"},
        {"time past the limit", {1u, std::nullopt, {TimedMove::Wait(1e9)}}, "past the run limit"},
        {"time going back", {1u, std::nullopt, {TimedMove::Wait(2), TimedMove::Wait(1)}}, "goes back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayRun run = BoardReplayRunner::Run(*world, c.replay);
        ASSERT_TRUE(run.error);
        EXPECT_NE(run.error->find(c.reasonPart), std::string::npos) << *run.error;
    }
    // The swap with a hole did not dispose anything: the board is as laid out.
    BoardTracer tracer(*world);
    EXPECT_EQ(tracer.Snapshot(), holes);
    EXPECT_EQ(world->tracer, nullptr);
}

TEST_F(BoardReplayTest, TracerWritesNothingWithoutASinkAndReadsTheBoardColumnMajor) {
    int lines = 0;
    BoardTracer tracer(*world);
    world->tracer = &tracer;
    tracer.Start(1, TraceOrigin::NewBoard);
    tracer.SequenceEnd(0);
    EXPECT_FALSE(tracer.IsAttached());

    std::string last;
    tracer.Attach(TraceWriter([&](std::string_view line) {
        ++lines;
        last = line;
    }));
    world->board->ClearAll();
    Block* gold = world->createBlockSys->CreateBlock(1, 0, 6);
    gold->SetType(BlockType::Gold);
    world->createBlockSys->CreateBlock(0, 4, 0);
    world->gameUiSys->SetScore(130);
    world->gameUiSys->SetHealth(2);
    localData->SetHighestNumber(8);
    tracer.SequenceEnd(3);
    EXPECT_EQ(lines, 1);
    std::string cells;
    for (int i = 0; i < 25; ++i)
        cells += std::string(i ? "," : "") + (i == 4 ? "[0,3]" : i == 5 ? "[6,1]" : "null");
    EXPECT_EQ(last, "{\"event\":\"end\",\"board\":[" + cells +
                        "],\"combo\":3,\"score\":130,\"health\":2,\"highest\":8}");

    tracer.Detach();
    tracer.Fall({{1, 0}}, BoardTracer::AssistedGroup::Built);
    EXPECT_EQ(lines, 1);
    world->tracer = nullptr;
}

}  // namespace
}  // namespace ProjectApp
