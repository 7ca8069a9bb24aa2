#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "framework/core/LogUtil.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/GridQueryUtil.h"

namespace {

using ProjectApp::AdoptMode;
using ProjectApp::BlockType;
using ProjectApp::BoardCell;
using ProjectApp::BoardCellList;
using ProjectApp::BoardSearchSystem;

std::vector<BoardCell> Cells(const BoardCellList& list) {
    return {list.begin(), list.end()};
}

std::string Describe(const std::vector<BoardCell>& cells) {
    std::string text;
    for (const BoardCell& c : cells) text += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return text;
}

class BoardSearchTest : public boardtest::BoardFixture {
protected:
    BoardSearchTest() { ZendricCore::LogUtil::EnableLog(true, nullptr); }
    BoardSearchSystem& search() const { return *world->boardSearchSys; }
};

enum class Query { Group, NeighbourGroup, GroupAfterMove };

constexpr int kEmpty = -1;  // startNumberAfter of an empty start cell

struct SearchCase {
    const char* name;
    boardtest::Picture picture;
    Query query;
    BoardCell cell;  // the start (`to` of a move)
    int number;      // not read by Query::Group, which uses the block's own number
    AdoptMode mode;
    std::vector<BoardCell> expected;      // in the order of the walk
    int startNumberAfter;                 // the number of the block at `cell` after the search
    BoardCell from{};                     // Query::GroupAfterMove only
    std::optional<int> almightyNumber{};  // given to the Almighty block at `cell` before the search
};

// Three 4s in an L at (0, 0), (0, 1), (1, 0); nothing else joins them.
const boardtest::Picture kL = {
    "1 2 3 1 2", "2 3 1 2 3", "3 1 4 3 1", "4 2 1 2 3", "4 4 2 3 1",
};
// Two 4s with an Almighty block (number 0) at (2, 2) between them.
const boardtest::Picture kBridge = {
    ". . . . .", ". . 1 . .", ". 4 0 4 .", ". . 2 . .", ". . . . .",
};
// An Almighty block at (2, 2): up 3 (another 3 above), down 1, left 5 (another
// 5 left of it), right 2.
const boardtest::Picture kCandidates = {
    ". . 3 . .", ". . 3 . .", "5 5 0 2 .", ". . 1 . .", ". . . . .",
};
// As kCandidates, but the upper 3 is gone and the 1 below has a 1 under it.
const boardtest::Picture kCandidatesNoThree = {
    ". . . . .", ". . 3 . .", "5 5 0 2 .", ". . 1 . .", ". . 1 . .",
};
// An Almighty block whose neighbours are single blocks of different numbers.
const boardtest::Picture kLonelyAlmighty = {
    ". . . . .", ". . 3 . .", ". 5 0 2 .", ". . 1 . .", ". . . . .",
};
// Three 4s around (1, 0), which holds a 4 itself; (3, 0) is empty.
const boardtest::Picture kAroundStart = {
    ". . . . .", ". . . . .", ". . . . .", "2 4 1 . .", "4 4 4 . .",
};
// A 3 at (0, 0) next to (1, 0) = 3 and below the move's target (0, 1).
const boardtest::Picture kMove = {
    ". . . . .", ". . . . .", "3 . . . .", "2 1 . . .", "3 3 . . .",
};
// Three 5s in a row with an Almighty block in the middle.
const boardtest::Picture kFives = {
    ". . . . .", ". . . . .", ". 5 0 5 .", ". . . . .", ". . . . .",
};

const SearchCase kCases[] = {
    {"L shape from its top", kL, Query::Group, {0, 1}, 0, AdoptMode::Adopt, {{0, 1}, {0, 0}, {1, 0}}, 4},
    {"L shape from its end", kL, Query::Group, {1, 0}, 0, AdoptMode::Adopt, {{1, 0}, {0, 0}, {0, 1}}, 4},
    {"L shape around its corner",
     kL,
     Query::NeighbourGroup,
     {0, 0},
     4,
     AdoptMode::Adopt,
     {{0, 1}, {1, 0}},
     4},
    {"Almighty bridge from the left",
     kBridge,
     Query::Group,
     {1, 2},
     0,
     AdoptMode::Adopt,
     {{1, 2}, {2, 2}, {3, 2}},
     4},
    {"Almighty bridge from the right",
     kBridge,
     Query::Group,
     {3, 2},
     0,
     AdoptMode::Adopt,
     {{3, 2}, {2, 2}, {1, 2}},
     4},
    // From the wildcard itself: 1 (up) and 2 (down) make no group, 4 does.
    {"Almighty bridge from the wildcard adopts 4",
     kBridge,
     Query::Group,
     {2, 2},
     0,
     AdoptMode::Adopt,
     {{2, 2}, {1, 2}, {3, 2}},
     4},
    {"candidates stop at 3, which is adopted",
     kCandidates,
     Query::NeighbourGroup,
     {2, 2},
     0,
     AdoptMode::Adopt,
     {{2, 3}, {2, 4}},
     3},
    // 3 is tried first and fails; 1 comes before 5, although 5 makes a group too.
    {"candidates go on in the order up, down, left, right",
     kCandidatesNoThree,
     Query::NeighbourGroup,
     {2, 2},
     0,
     AdoptMode::Adopt,
     {{2, 1}, {2, 0}},
     1},
    {"a test-only search adopts nothing",
     kCandidates,
     Query::NeighbourGroup,
     {2, 2},
     0,
     AdoptMode::TestOnly,
     {{2, 3}, {2, 4}},
     0},
    {"a wildcard without a group keeps 0",
     kLonelyAlmighty,
     Query::NeighbourGroup,
     {2, 2},
     0,
     AdoptMode::Adopt,
     {{3, 2}},
     0},
    {"the excluded start is never listed",
     kAroundStart,
     Query::NeighbourGroup,
     {1, 0},
     4,
     AdoptMode::Adopt,
     {{1, 1}, {0, 0}, {2, 0}},
     4},
    {"an empty start with a number lists its neighbours",
     kAroundStart,
     Query::NeighbourGroup,
     {3, 0},
     4,
     AdoptMode::Adopt,
     {{2, 0}, {1, 0}, {1, 1}, {0, 0}},
     kEmpty},
    {"a move never lists its `from` cell",
     kMove,
     Query::GroupAfterMove,
     {0, 1},
     3,
     AdoptMode::Adopt,
     {{0, 2}},
     2,
     BoardCell{0, 0}},
    {"an adopted Almighty joins no group of 5",
     kFives,
     Query::Group,
     {1, 2},
     0,
     AdoptMode::Adopt,
     {{1, 2}},
     5,
     BoardCell{},
     3},
};

TEST_F(BoardSearchTest, EdgeTable) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LayOut(c.picture);
        if (c.almightyNumber) {
            // The Almighty block is the centre of the picture.
            At(2, 2)->SetNumber(*c.almightyNumber);
        }
        log.Clear();
        BoardCellList found;
        switch (c.query) {
            case Query::Group:
                found = search().FindGroup(c.cell, c.mode);
                break;
            case Query::NeighbourGroup:
                found = search().FindNeighbourGroup(c.cell, c.number, c.mode);
                break;
            case Query::GroupAfterMove:
                found = search().FindGroupAfterMove(c.from, c.cell, c.number, c.mode);
                break;
        }
        EXPECT_EQ(Describe(Cells(found)), Describe(c.expected));
        const ProjectApp::Block* start = At(c.cell.x, c.cell.y);
        EXPECT_EQ(start ? start->Number : kEmpty, c.startNumberAfter);
        const bool almightyStart = start && start->Type == BlockType::Almighty;
        const bool adopted = almightyStart && !c.almightyNumber && c.startNumberAfter > 0;
        EXPECT_EQ(log.Contains("BlockType.Almighty:" + std::to_string(c.startNumberAfter)), adopted);
    }
}

TEST_F(BoardSearchTest, FindGroupOnAnEmptyCellIsEmpty) {
    LayOut(kBridge);
    EXPECT_TRUE(search().FindGroup(BoardCell{0, 0}).empty());
    EXPECT_TRUE(search().FindGroup(BoardCell{-1, 7}).empty());
}

TEST_F(BoardSearchTest, EmptyCellsAreListedColumnMajor) {
    LayOut({
        "1 2 3 1 2",
        "2 3 1 2 3",
        "3 1 4 3 1",
        "4 2 1 2 3",
        "4 4 2 3 1",
    });
    EXPECT_TRUE(search().GetEmptyCells().empty());
    At(3, 1)->Dispose();
    EXPECT_EQ(Describe(Cells(search().GetEmptyCells())), "(3,1)");
    At(0, 4)->Dispose();
    At(0, 2)->Dispose();
    EXPECT_EQ(Describe(Cells(search().GetEmptyCells())), "(0,2)(0,4)(3,1)");

    const std::vector<ProjectApp::Block*> fours = search().GetBlocksByNumber(4);
    ASSERT_EQ(fours.size(), 4u);
    EXPECT_EQ(fours[0]->Cell, (BoardCell{0, 0}));
    EXPECT_EQ(fours[1]->Cell, (BoardCell{0, 1}));
    EXPECT_EQ(fours[2]->Cell, (BoardCell{1, 0}));
    EXPECT_EQ(fours[3]->Cell, (BoardCell{2, 2}));
}

TEST(GridQueryUtilTest, WalksFiltersAndCutsColumnMajor) {
    namespace G = ProjectApp::GridQueryUtil;
    std::array<int, 6> items{10, 11, 12, 20, 21, 22};
    // [i][j]: i 0..1, j 0..2; [1][1] is empty.
    G::Grid<int, 2, 3> grid{};
    grid[0] = {&items[0], &items[1], &items[2]};
    grid[1] = {&items[3], nullptr, &items[5]};

    std::vector<int> seen;
    G::ForEach(grid, [&seen](int* item) { seen.push_back(*item); });
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 12, 20, 22}));
    G::ForEach(grid, std::function<void(int*)>{});  // no action: nothing, no crash

    const auto even = G::Filter(grid, [](const int* item) { return *item % 2 == 0; });
    ASSERT_EQ(even.size(), 4u);
    EXPECT_EQ(*even[0], 10);
    EXPECT_EQ(*even[1], 12);
    EXPECT_EQ(*even[2], 20);
    EXPECT_EQ(G::Filter(grid, nullptr).size(), 5u);

    const auto sub = G::SubGrid(grid, 1, 1, 2, 2);
    ASSERT_EQ(sub.size(), 2u);
    EXPECT_EQ(sub[0][0], nullptr);    // [1][1] is empty
    EXPECT_EQ(sub[0][1], &items[5]);  // [1][2]
    EXPECT_EQ(sub[1][0], nullptr);    // outside the source
    EXPECT_EQ(sub[1][1], nullptr);

    ASSERT_TRUE(G::GetRow(grid, 2).has_value());
    EXPECT_EQ((*G::GetRow(grid, 2))[1], &items[5]);
    EXPECT_FALSE(G::GetRow(grid, 3).has_value());
    EXPECT_FALSE(G::GetColumn(grid, -1).has_value());
    EXPECT_EQ((*G::GetColumn(grid, 0))[2], &items[2]);

    EXPECT_TRUE(G::IsInside(grid, BoardCell{1, 2}));
    EXPECT_FALSE(G::IsInside(grid, BoardCell{2, 0}));
    EXPECT_FALSE(G::IsInside(grid, BoardCell{0, -1}));
}

}  // namespace
