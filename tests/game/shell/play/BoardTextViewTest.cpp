#include "game/shell/play/BoardTextView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BlockType.h"
#include "game/board/BoardFixture.h"
#include "game/board/GameUiSystem.h"

namespace ProjectApp {
namespace {

using Lines = std::vector<std::string>;

class BoardTextViewTest : public boardtest::BoardFixture {};

TEST_F(BoardTextViewTest, ShowsEveryKindOfCellSelectionAndTheHud) {
    LayOut({
        "12 .  .  .  .",
        "3  .  .  .  .",
        "2  0  .  .  .",
        "4  1  .  .  .",
        "1  4  5  0  2",
    });
    At(1, 0)->SetType(BlockType::Gold);
    // An Almighty block that took a number in a merge keeps its type.
    At(3, 0)->Number = 7;
    At(0, 4)->SetType(BlockType::Gold);
    At(2, 0)->SetType(BlockType::RandomChest);
    board().selectedBlock = At(0, 4);
    world->gameUiSys->SetHealth(3);
    world->gameUiSys->SetScore(120);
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
}

}  // namespace
}  // namespace ProjectApp
