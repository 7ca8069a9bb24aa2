/*
 * Checks the text picture of the board and the lookup that turns a column and line of that picture
 * back into a cell. The cases lay out a board, change blocks or saved values directly, and compare
 * the lines with the expected text. Layouts and pictures show the top row first, while a cell's y
 * counts up from the bottom, so At(0, 4) is the top left block. The two operations must agree on
 * widths: when an entry grows, the lookup has to shift with it.
 */
#include "game/shell/play/BoardTextView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/board/BlockType.h"
#include "game/board/BoardFixture.h"
#include "game/board/GameUiSystem.h"

namespace ProjectApp {
namespace {

using Lines = std::vector<std::string>;

class BoardTextViewTest : public boardtest::BoardFixture {};

// Covers the marks an entry can carry: g for gold, c for a random chest, * for an Almighty block,
// and brackets for the selected one.
TEST_F(BoardTextViewTest, ShowsEveryKindOfCellSelectionAndTheHud) {
    LayOut({
        "12 .  .  .  .",
        "3  .  .  .  .",
        "2  0  .  .  .",
        "4  1  .  .  .",
        "1  4  5  0  2",
    });
    // The layout gives only the numbers, so special types are set afterwards. This is the 4 in the
    // bottom row, drawn as 4g.
    At(1, 0)->SetType(BlockType::Gold);
    // An Almighty block that took a number in a merge keeps its type.
    At(3, 0)->Number = 7;
    // The top left block is made gold here and selected below, to show both marks together as
    // [12g].
    At(0, 4)->SetType(BlockType::Gold);
    At(2, 0)->SetType(BlockType::RandomChest);
    board().selectedBlock = At(0, 4);
    world->gameUiSys->SetHealth(3);
    world->gameUiSys->SetScore(120);
    // Differs on purpose from the 12 on the board: the HUD shows the stored highest number, not
    // the largest one in the picture.
    localData->SetHighestNumber(7);

    EXPECT_EQ(BoardTextView::Picture(*world), (Lines{
                                                  "     0     1     2     3     4",
                                                  "4 | [12g]  .     .     .     .   |",
                                                  "3 |  3     .     .     .     .   |",
                                                  "2 |  2     *     .     .     .   |",
                                                  "1 |  4     1     .     .     .   |",
                                                  "0 |  1     4g    5c    *7    2   |",
                                                  "health 3/5  score 120  highest 7",
                                              }));
}

// An empty cell is a dot, and the row keeps its width. The case sets no highest number, so the 5
// is the one the fixture starts with.
TEST_F(BoardTextViewTest, AnEmptyBoardWithoutSelectionShowsDotsOnly) {
    board().ClearAll();
    world->gameUiSys->SetHealth(0);
    world->gameUiSys->SetScore(0);
    EXPECT_EQ(BoardTextView::Picture(*world), (Lines{
                                                  "     0     1     2     3     4",
                                                  "4 |  .     .     .     .     .   |",
                                                  "3 |  .     .     .     .     .   |",
                                                  "2 |  .     .     .     .     .   |",
                                                  "1 |  .     .     .     .     .   |",
                                                  "0 |  .     .     .     .     .   |",
                                                  "health 0/5  score 0  highest 5",
                                              }));
}

TEST_F(BoardTextViewTest, AHighestNumberThatCannotBeReadShowsAsADash) {
    LayOut({
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        "2  .  .  .  .",
    });
    // Without the local save data the HUD reads 0 and the highest number nothing.
    localData->Dispose();
    const std::vector<std::string> picture = BoardTextView::Picture(*world);
    ASSERT_EQ(picture.size(), 7u);
    EXPECT_EQ(picture[5], "0 |  2     .     .     .     .   |");
    EXPECT_EQ(picture[6], "health 0/5  score 0  highest -");
}

TEST_F(BoardTextViewTest, AWorldWithoutABoardSaysSo) {
    // A world component that was never built onto an object has no board.
    GamePlayWorld unbuilt;
    EXPECT_EQ(BoardTextView::Picture(unbuilt), Lines{"no board"});
    EXPECT_EQ(BoardTextView::CellAt(unbuilt, 4, 1), std::nullopt);
}

TEST_F(BoardTextViewTest, CellAtFindsTheCellDrawnAtAColumnAndLine) {
    LayOut({
        "1  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        "2  .  .  .  3",
    });
    // "4 |  1     .     .     .     .   |": cell x takes columns 3 + 6x .. 8 + 6x.
    struct Case {
        int col, line;
        std::optional<BoardCell> cell;
    } cases[] = {
        {3, 1, BoardCell{0, 4}},  {8, 1, BoardCell{0, 4}},  {9, 1, BoardCell{1, 4}},
        {20, 3, BoardCell{2, 2}}, {27, 5, BoardCell{4, 0}}, {32, 5, BoardCell{4, 0}},
        {33, 5, std::nullopt},    // the right border
        {2, 3, std::nullopt},     // the left border
        {0, 3, std::nullopt},     // the row number
        {5, 0, std::nullopt},     // the column numbers
        {5, 6, std::nullopt},     // the HUD line
        {-1, 1, std::nullopt},    {5, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.line));
        EXPECT_EQ(BoardTextView::CellAt(*world, c.col, c.line), c.cell);
    }

    // A wide entry widens its own cell and moves the ones after it.
    At(0, 0)->Number = 100;
    At(0, 0)->SetType(BlockType::Gold);
    // Selection adds the brackets that make the entry one character too wide: [100g] takes six
    // places where [12g] takes five.
    board().selectedBlock = At(0, 0);
    ASSERT_EQ(BoardTextView::Picture(*world)[5], "0 | [100g]  .     .     .     3   |");
    // Column 9 belongs to the second cell in a row of normal width, as in the table above, but
    // here still to the first. The last cell moves from 27 .. 32 to 28 .. 33, which puts the
    // border on column 34.
    EXPECT_EQ(BoardTextView::CellAt(*world, 9, 5), (BoardCell{0, 0}));
    EXPECT_EQ(BoardTextView::CellAt(*world, 10, 5), (BoardCell{1, 0}));
    EXPECT_EQ(BoardTextView::CellAt(*world, 33, 5), (BoardCell{4, 0}));
    EXPECT_EQ(BoardTextView::CellAt(*world, 34, 5), std::nullopt);
}

}  // namespace
}  // namespace ProjectApp
