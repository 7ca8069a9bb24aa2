/*
 * Fixes the text form of board traces and replays from both sides. Values are written, read back
 * and compared, and chosen lines are matched character by character. Broken texts must give the
 * right line number, a telling reason and an empty result, even when good lines come before the
 * bad one. Small builders supply the boards, the events and the board texts these tests share.
 */
#include "game/board/trace/TraceJson.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/board/trace/TraceWriter.h"

namespace ProjectApp {
namespace {

// A board with every kind of cell: empty, each block type, an almighty block
// still at 0 and one that took a number.
TraceBoard MixedBoard() {
    TraceBoard board;
    for (int x = 0; x < 5; ++x) {
        // Numbers run from 1 to 5 along the diagonals: (0, 0) gets 1 and (4, 3) gets 1 + 7 % 5 =
        // 3. The special cells below overwrite some of these, so they have to come after the loop.
        for (int y = 0; y < 4; ++y) board.At({x, y}) = TraceBlock{1 + (x + y) % 5, TraceBlockType::Normal};
    }
    board.At({0, 0}) = TraceBlock{3, TraceBlockType::Gold};
    board.At({1, 0}) = TraceBlock{7, TraceBlockType::RandomChest};
    board.At({2, 1}) = TraceBlock{0, TraceBlockType::Almighty};
    board.At({3, 1}) = TraceBlock{4, TraceBlockType::Almighty};
    return board;  // row 4 stays empty
}

// One trace with every event kind the round trip covers, including a swap, a prop and a wait among
// the moves. It need not be a possible game: the fall lists new blocks in row 4 while its board
// leaves that row empty, and the reader does not compare the two.
std::vector<TraceEvent> WholeTrace() {
    TraceStart start{123456789u, TraceOrigin::LoadedBoard, MixedBoard(), 1250, 4, 9};
    TraceMergeStep merge{{1, 0}, {{0, 0}, {2, 0}}, 8, 1, 1390, 5};
    TraceFall fall{MixedBoard(), {{{0, 4}, 2}, {{2, 4}, 0}}, true};
    TraceSequenceEnd end{MixedBoard(), 1, 1390, 5, 9};
    return {start,
            TimedMove::Swap(0.25, {1, 1}, {1, 0}),
            merge,
            fall,
            end,
            TimedMove::UseProp(3.5, TraceProp::Hammer, {4, 3}),
            TraceRewardBlock{{2, 1}, MixedBoard()},
            TraceRevival{MixedBoard(), 1390, 5},
            TimedMove::Wait(12)};
}

TEST(TraceJson, TraceRoundTripsEveryEvent) {
    const std::vector<TraceEvent> events = WholeTrace();
    const std::string text = TraceJson::WriteTrace(events);
    const TraceReadResult read = TraceJson::ReadTrace(text);
    // Stops here with the reader's own message, which says more than a mismatch of the events
    // would.
    ASSERT_FALSE(read.error) << read.error->Text();
    EXPECT_EQ(read.events, events);
    // Written again, the text is the same: nothing is lost or reordered.
    EXPECT_EQ(TraceJson::WriteTrace(read.events), text);

    // The stream writer makes the same lines.
    std::ostringstream out;
    const TraceWriter writer = TraceWriter::ToStream(out);
    // The writer gets one event at a time, so equal text also shows that it ends its lines the way
    // WriteTrace does.
    for (const TraceEvent& event : events) writer.Write(event);
    EXPECT_EQ(out.str(), text);
}

TEST(TraceJson, LinesHaveTheDocumentedForm) {
    TraceBoard board;
    board.At({1, 0}) = TraceBlock{3, TraceBlockType::Gold};      // index 5: column-major
    board.At({0, 4}) = TraceBlock{0, TraceBlockType::Almighty};  // index 4
    std::string cells;
    // Builds the 25 cells by hand, independently of the writer. The index is x * 5 + y, so (1, 0)
    // is 5 and (0, 4) is 4. A filled cell is [number, type], with type 1 for Gold and 3 for
    // Almighty, and an empty cell is null.
    for (int i = 0; i < 25; ++i) {
        cells += i == 0 ? "" : ",";
        cells += i == 4 ? "[0,3]" : i == 5 ? "[3,1]" : "null";
    }
    EXPECT_EQ(TraceJson::WriteLine(TraceStart{7, TraceOrigin::NewBoard, board, 0, 5, 5}),
              "{\"event\":\"start\",\"seed\":7,\"origin\":\"new\",\"board\":[" + cells +
                  "],\"score\":0,\"health\":5,\"highest\":5}");
    EXPECT_EQ(TraceJson::WriteLine(TraceMergeStep{{1, 0}, {{0, 0}, {2, 0}}, 4, 1, 60, 5}),
              "{\"event\":\"merge\",\"target\":[1,0],\"removed\":[[0,0],[2,0]],\"number\":4,\"combo\":1,"
              "\"score\":60,\"health\":5}");
    EXPECT_EQ(TraceJson::WriteLine(TraceRewardBlock{{0, 4}, board}),
              "{\"event\":\"reward\",\"cell\":[0,4],\"board\":[" + cells + "]}");
    EXPECT_EQ(TraceJson::WriteLine(TraceRevival{board, 80, 5}),
              "{\"event\":\"revive\",\"board\":[" + cells + "],\"score\":80,\"health\":5}");
    EXPECT_EQ(TraceJson::WriteLine(TimedMove::Swap(1.5, {1, 1}, {1, 2})),
              "{\"event\":\"move\",\"at\":1.5,\"move\":\"swap\",\"from\":[1,1],\"to\":[1,2]}");
    // A whole time is written with a decimal point, 4 as 4.0, though the reader also accepts it
    // without one.
    EXPECT_EQ(TraceJson::WriteLine(TimedMove::UseProp(4, TraceProp::Increase, {2, 0})),
              "{\"event\":\"move\",\"at\":4.0,\"move\":\"prop\",\"prop\":\"increase\",\"cell\":[2,0]}");
}

TEST(TraceJson, ReplayRoundTripsWithAndWithoutABoard) {
    // Two moves share time 0 and two share 2.125: equal times are allowed and keep their order,
    // and only a time that goes back is refused.
    BoardReplay dealt{4242u,
                      std::nullopt,
                      {TimedMove::Swap(0, {0, 0}, {1, 0}), TimedMove::Swap(0, {3, 3}, {3, 4}),
                       TimedMove::UseProp(2.125, TraceProp::Decrease, {4, 4}),
                       TimedMove::UseProp(2.125, TraceProp::Increase, {0, 2}), TimedMove::Wait(30)}};
    BoardReplay loaded = dealt;
    // The largest 32-bit unsigned value, which would be lost if the seed passed through a signed
    // 32-bit integer on the way.
    loaded.seed = 4294967295u;
    loaded.board = MixedBoard();

    for (const BoardReplay& replay : {dealt, loaded}) {
        const std::string text = TraceJson::WriteReplay(replay);
        const ReplayReadResult read = TraceJson::ReadReplay(text);
        ASSERT_FALSE(read.error) << read.error->Text() << "\n" << text;
        EXPECT_EQ(read.replay, replay);
    }
    // Without a board the header leaves the member out and does not write null.
    EXPECT_EQ(TraceJson::WriteReplay(BoardReplay{42u, std::nullopt, {TimedMove::Wait(1)}}),
              "{\"seed\":42}\n{\"at\":1.0,\"move\":\"wait\"}\n");
}

TEST(TraceJson, BlankLinesAndLineEndingsAreTolerated) {
    // Mixes both line endings, an empty line and a line of spaces, and ends without a line break
    // after the last move.
    const std::string text = "\r\n{\"seed\":9}\r\n   \n{\"at\":0,\"move\":\"wait\"}";
    const ReplayReadResult read = TraceJson::ReadReplay(text);
    ASSERT_FALSE(read.error) << read.error->Text();
    EXPECT_EQ(read.replay.seed, 9u);
    ASSERT_EQ(read.replay.moves.size(), 1u);

    // A trace may be empty, unlike a replay, which needs its header line.
    EXPECT_TRUE(TraceJson::ReadTrace("").events.empty());
    EXPECT_FALSE(TraceJson::ReadTrace("\n\n").error);
}

// The opening bracket with the first null is 5 characters long, and each further \",null\" adds 5.
// The cases below rely on this: substr(5) drops the first cell and substr(10) the first two, so
// that other cells can be put in their place and the count stays at 25.
std::string BoardOf(int cells) {
    std::string text = "[";
    for (int i = 0; i < cells; ++i) text += i == 0 ? "null" : ",null";
    return text + "]";
}

// One text that must be refused. The line counts from 1 and includes blank lines; reasonPart need
// only occur somewhere in the reason.
struct BadInput {
    const char* name;
    std::string text;
    int line;
    const char* reasonPart;
};

const std::string kGoodStart = "{\"event\":\"start\",\"seed\":1,\"origin\":\"new\",\"board\":" + BoardOf(25) +
                               ",\"score\":0,\"health\":5,\"highest\":5}\n";

TEST(TraceJson, BadTraceLinesGiveTheirLineAndReasonAndNoEvents) {
    const std::vector<BadInput> cases = {
        {"malformed", kGoodStart + "{\"event\":\"merge\",", 2, "not JSON"},
        {"not an object", kGoodStart + "\n[1,2]", 3, "expected an object, got an array"},
        {"no event", "{\"seed\":1}", 1, "$.event: missing"},
        {"unknown event", kGoodStart + "{\"event\":\"explode\"}", 2, "unknown event \"explode\""},
        {"missing member",
         "{\"event\":\"end\",\"board\":" + BoardOf(25) + ",\"combo\":1,\"score\":0,\"health\":5}", 1,
         "$.highest: missing"},
        {"cell off the board",
         kGoodStart +
             "{\"event\":\"merge\",\"target\":[5,0],\"removed\":[],\"number\":2,\"combo\":1,\"score\":0,"
             "\"health\":5}",
         2, "$.target: cell [5, 0] is off the 5 x 5 board"},
        {"removed cell off the board",
         "{\"event\":\"merge\",\"target\":[0,0],\"removed\":[[0,1],[0,-1]],\"number\":2,\"combo\":1,"
         "\"score\":0,"
         "\"health\":5}",
         1, "$.removed[1]: cell [0, -1] is off"},
        {"cell not a pair",
         "{\"event\":\"fall\",\"board\":" + BoardOf(25) +
             ",\"created\":[{\"cell\":[1,2,3],\"number\":1}],"
             "\"assisted\":false}",
         1, "$.created[0].cell: expected a cell [x, y]"},
        {"short board",
         "{\"event\":\"fall\",\"board\":" + BoardOf(24) + ",\"created\":[],\"assisted\":false}", 1,
         "$.board: a board has 25 cells, got 24"},
        {"long board", "{\"event\":\"fall\",\"board\":" + BoardOf(30) + ",\"created\":[],\"assisted\":false}",
         1, "got 30"},
        {"unknown block type",
         "{\"event\":\"fall\",\"board\":[[2,4]" + BoardOf(25).substr(5) +
             ",\"created\":[],\"assisted\":false}",
         1, "$.board[0]: block type 4 is unknown"},
        {"negative number",
         "{\"event\":\"fall\",\"board\":[null,[-2,0]" + BoardOf(25).substr(10) +
             ",\"created\":[],\"assisted\":false}",
         1, "$.board[1]: block number -2 is negative"},
        {"unknown origin",
         "{\"event\":\"start\",\"seed\":1,\"origin\":\"found\",\"board\":" + BoardOf(25) +
             ",\"score\":0,\"health\":5,\"highest\":5}",
         1, "$.origin: unknown board origin \"found\""},
        {"unknown move", kGoodStart + "{\"event\":\"move\",\"at\":1,\"move\":\"jump\"}", 2,
         "$.move: unknown move \"jump\" (swap, prop, wait)"},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.name);
        const TraceReadResult read = TraceJson::ReadTrace(bad.text);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, bad.line);
        EXPECT_NE(read.error->reason.find(bad.reasonPart), std::string::npos) << read.error->reason;
        // rfind with position 0 can match only at the start, so this checks that the text begins
        // with the line number.
        EXPECT_EQ(read.error->Text().rfind("line " + std::to_string(bad.line) + ": ", 0), 0u);
        EXPECT_TRUE(read.events.empty());
    }
}

TEST(TraceJson, BadReplaysGiveTheirLineAndReasonAndTheEmptyReplay) {
    const std::string header = "{\"seed\":5}\n";
    const std::vector<BadInput> cases = {
        {"empty", "", 1, "starts with its header"},
        {"blank", "\n\n", 3, "starts with its header"},
        {"no seed", "{\"board\":null}", 1, "it has no seed"},
        {"negative seed", "{\"seed\":-1}", 1, "$.seed: integer out of range"},
        {"seed as text", "{\"seed\":\"5\"}", 1, "$.seed: expected an integer, got a text"},
        {"short board", "{\"seed\":5,\"board\":" + BoardOf(5) + "}", 1,
         "$.board: a board has 25 cells, got 5"},
        {"malformed move", header + "{\"at\":1,", 2, "not JSON"},
        {"unknown move", header + "{\"at\":1,\"move\":\"undo\"}", 2, "unknown move \"undo\""},
        {"unknown prop", header + "{\"at\":1,\"move\":\"prop\",\"prop\":\"bomb\",\"cell\":[0,0]}", 2,
         "$.prop: unknown prop \"bomb\" (decrease, increase, hammer)"},
        {"swap without to", header + "{\"at\":1,\"move\":\"swap\",\"from\":[0,0]}", 2, "$.to: missing"},
        {"swap off the board", header + "{\"at\":1,\"move\":\"swap\",\"from\":[4,4],\"to\":[4,5]}", 2,
         "$.to: cell [4, 5] is off the 5 x 5 board"},
        {"swap far apart", header + "{\"at\":1,\"move\":\"swap\",\"from\":[0,0],\"to\":[1,1]}", 2,
         "neighbouring cell"},
        {"swap in place", header + "{\"at\":1,\"move\":\"swap\",\"from\":[2,2],\"to\":[2,2]}", 2,
         "neighbouring cell"},
        {"no time", header + "{\"move\":\"wait\"}", 2, "$.at: missing"},
        {"negative time", header + "{\"at\":-0.5,\"move\":\"wait\"}", 2, "$.at: the time of a move"},
        {"infinite time", header + "{\"at\":\"Infinity\",\"move\":\"wait\"}", 2, "$.at: the time of a move"},
        {"time goes back", header + "{\"at\":2,\"move\":\"wait\"}\n{\"at\":1.5,\"move\":\"wait\"}", 3,
         "before the move above it"},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.name);
        const ReplayReadResult read = TraceJson::ReadReplay(bad.text);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, bad.line);
        EXPECT_NE(read.error->reason.find(bad.reasonPart), std::string::npos) << read.error->reason;
        // Compared with a default replay, so neither the seed of a good header nor the moves
        // before the bad line may remain.
        EXPECT_EQ(read.replay, BoardReplay{});
    }
}

}  // namespace
}  // namespace ProjectApp
