/*
 * Checks saving and loading of a board through the world's own systems, with the local data as the
 * store between them. One test takes a board, its score and its health through a save, a wipe and
 * a load. Another writes entries straight into the store, some of them broken, and loads them over
 * a board already laid out. The last one lets the end of a move sequence trigger the save and
 * looks at what was stored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/GameUiSystem.h"
#include "engine/media/Text.h"
#include "game/board/SaveSystem.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/BlockInfo.h"
#include "game/defs/GameWorldMsg.h"

namespace {

using boardtest::Picture;
using ProjectApp::AppCommonVOStatic;
using ProjectApp::BlockInfo;
using ProjectApp::BlockType;

// Rows are written from the top down, so the last one is y = 0. The gap is cell (2, 1), and the 0
// at (0, 0) becomes the Almighty block.
const Picture kBoard{"1 2 3 4 5", "2 3 4 5 1", "3 4 5 1 2", "4 5 . 2 3", "0 1 2 3 4"};

class SaveSystemTest : public boardtest::BoardFixture {
protected:
    ProjectApp::SaveSystem& save() { return *world->saveSys; }
    ProjectApp::GameUiSystem& ui() { return *world->gameUiSys; }
    // Follows the order of GetBlocks, so comparing two lists also needs loading to bring the
    // blocks back in the same order.
    std::vector<BlockType> Types() const {
        std::vector<BlockType> types;
        for (const ProjectApp::Block* b : board().GetBlocks()) types.push_back(b->Type);
        return types;
    }
};

TEST_F(SaveSystemTest, SaveThenLoadGivesTheSameBoardScoreAndHealth) {
    LayOut(kBoard);
    At(1, 1)->SetType(BlockType::Gold);
    ASSERT_EQ(At(0, 0)->Type, BlockType::Almighty);
    ui().SetScore(340);
    ui().SetHealth(2);
    save().SaveGame();
    const Picture saved = ReadPicture();
    const std::vector<BlockType> savedTypes = Types();

    // 25 cells less the one gap. The entries run up each column first: (0, 0), then (0, 1).
    ASSERT_EQ(localData->LastGameBoardInfo().size(), 24u);
    EXPECT_EQ(localData->LastGameBoardInfo().front().cell, (BlockInfo::Cell{0, 0}));
    EXPECT_EQ(localData->LastGameBoardInfo()[1].cell, (BlockInfo::Cell{0, 1}));
    EXPECT_EQ(localData->LastGameScore(), 340);
    EXPECT_EQ(localData->LastGameHealth(), 2);

    // Wiped and set to other values, so the checks below can only pass through the load.
    board().ClearAll();
    ui().SetScore(0);
    ui().SetHealth(5);
    save().LoadGame();
    EXPECT_EQ(ReadPicture(), saved);
    EXPECT_EQ(Types(), savedTypes);
    EXPECT_EQ(At(0, 0)->Number, 0);
    EXPECT_EQ(At(0, 0)->Type, BlockType::Almighty);
    EXPECT_EQ(At(1, 1)->Type, BlockType::Gold);
    EXPECT_EQ(At(2, 1), nullptr);
    EXPECT_EQ(ui().Score(), 340);
    EXPECT_EQ(ui().Health(), 2);
    EXPECT_EQ(ui().scoreText->text, "340");
    // With health 2 the children 0 and 1 stay lit, and child 2 is the first one off.
    EXPECT_FALSE(ui().healthBar->GetChild(2)->activeSelf());
    EXPECT_TRUE(ui().healthBar->GetChild(1)->activeSelf());
}

TEST_F(SaveSystemTest, LoadingReplacesSavedCellsKeepsTheOthersAndSkipsBrokenEntries) {
    LayOut(kBoard);
    localData->SetLastGameHealth(9);
    localData->SetLastGameBoardInfo({
        BlockInfo{{2, 1}, 7, 0},   // the empty cell gets a block
        BlockInfo{{4, 4}, 6, 9},   // an unknown type loads as Normal
        BlockInfo{{5, 0}, 3, 0},   // outside the board: skipped
        BlockInfo{{3, 3}, -2, 0},  // no such number: skipped
    });
    save().LoadGame();
    // The stored 9 is cut to 5 on loading.
    EXPECT_EQ(ui().Health(), 5);
    EXPECT_EQ(At(2, 1)->Number, 7);
    EXPECT_EQ(At(4, 4)->Number, 6);
    EXPECT_EQ(At(4, 4)->Type, BlockType::Normal);
    EXPECT_EQ(At(3, 3)->Number, 5);  // kept from the picture
    EXPECT_EQ(At(1, 0)->Number, 1);
    EXPECT_TRUE(log.Contains("saved block type 9 unknown"));
    EXPECT_TRUE(log.Contains("saved block at (5, 0) number 3 skipped"));
}

TEST_F(SaveSystemTest, TheSaveAtASequenceEndKeepsTheBlocksTheGoldStepJustMarked) {
    // The setting is static and shared with other tests, so it is put back before any check can
    // fail.
    const float percent = AppCommonVOStatic::SpawnFlyGoldPercent;
    AppCommonVOStatic::SpawnFlyGoldPercent = -1;  // every new block turns Gold
    LayOut(kBoard);
    // Only this block counts as new, so no other may turn Gold.
    world->blockFallSys->newBlockIds = {At(3, 2)->id};
    ZendricCore::GameDispatcher::Instance().Dispatch(ProjectApp::GameWorldMsg::MoveSequenceEnd, 2);
    AppCommonVOStatic::SpawnFlyGoldPercent = percent;

    int gold = 0;
    // Reads the stored entries, not the board: a save that ran before the gold step would hold no
    // Gold here.
    for (const BlockInfo& info : localData->LastGameBoardInfo()) {
        if (info.type == static_cast<int>(BlockType::Gold)) {
            ++gold;
            EXPECT_EQ(info.cell, (BlockInfo::Cell{3, 2}));
        }
    }
    EXPECT_EQ(gold, 1);
}

}  // namespace
