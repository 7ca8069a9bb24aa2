/*
 * Drives the board through pointer events and direct calls, then checks the blocks, their views
 * and the messages sent. Each test starts from the same picture, with listeners that copy swap and
 * number messages into two vectors. Animations move only when a test runs frames, so state can be
 * checked before, during and after one. The times passed to RunSeconds bracket the length of the
 * animations, and changing a duration in the game can move a check to the wrong side.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/input/PointerEventData.h"
#include "engine/media/Sprite.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/BlockNumberChangedData.h"
#include "game/board/BlockSliderChangedData.h"
#include "engine/media/Canvas.h"
#include "engine/media/Text.h"
#include "game/board/KvCanvas.h"
#include "engine/media/RendererLook.h"
#include "game/defs/GameWorldMsg.h"

namespace {

using ProjectApp::Block;
using ProjectApp::BlockType;
using ProjectApp::BoardCell;
using ProjectApp::GameWorldMsg;
using ZendricCore::GameDispatcher;

// Pointer events delivered to a block's click listener, as the event system does.
void Press(Block* block) {
    engine::PointerEventData e;
    block->clickListener->OnPointerDown(e);
}
void Release(Block* block) {
    engine::PointerEventData e;
    block->clickListener->OnPointerUp(e);
}
void Enter(Block* block) {
    engine::PointerEventData e;
    block->clickListener->OnPointerEnter(e);
}
void Click(Block* block) {
    engine::PointerEventData e;
    block->clickListener->OnPointerClick(e);
}
// The press alone selects a block or starts a swap; the click matters when a prop is armed. Tests
// that need a swap in flight call Press without the rest.
void Tap(Block* block) {
    Press(block);
    Release(block);
    Click(block);
}

class BoardTest : public boardtest::BoardFixture {
protected:
    BoardTest() {
        // The payload must hold exactly this type, because any_cast throws on any other.
        GameDispatcher::Instance().AddListener(GameWorldMsg::BlocksSwapped, [this](const ZendricCore::Payload& p) {
            swaps.push_back(std::any_cast<ProjectApp::BlockSliderChangedData>(p));
        });
        GameDispatcher::Instance().AddListener(GameWorldMsg::BlockNumberChanged, [this](const ZendricCore::Payload& p) {
            numberChanges.push_back(std::any_cast<ProjectApp::BlockNumberChangedData>(p));
        });
        // The last line is y = 0, so At(0, 0) is 1, At(3, 0) is 4 and At(2, 2) is the 1 in the
        // middle.
        LayOut({
            "1 2 3 4 1",
            "2 3 4 1 2",
            "3 4 1 2 3",
            "4 1 2 3 4",
            "1 1 3 4 1",
        });
    }

    std::vector<ProjectApp::BlockSliderChangedData> swaps;
    std::vector<ProjectApp::BlockNumberChangedData> numberChanges;
};

// The board is not laid out again between cases. This works because the three pairs share no cell,
// so each case still finds the blocks of the original picture.
TEST_F(BoardTest, PressingANeighbourOfTheSelectedBlockSwapsThemAndReportsTheCellsInOrder) {
    struct Case {
        const char* name;
        BoardCell first, second;
    };
    // (0,0) and (1,0) are both 1: equal numbers still swap.
    for (const Case& c : {Case{"different numbers", {2, 2}, {2, 3}}, Case{"equal numbers", {0, 0}, {1, 0}},
                          Case{"leftwards", {3, 1}, {2, 1}}}) {
        SCOPED_TRACE(c.name);
        swaps.clear();
        Block* moved = At(c.first.x, c.first.y);
        Block* other = At(c.second.x, c.second.y);
        // The selection outlives the release, which is what lets a second press complete the pair.
        Tap(moved);
        EXPECT_EQ(board().selectedBlock, moved);
        Press(other);
        EXPECT_TRUE(board().swapping);
        // Both cells stay empty for the whole animation.
        EXPECT_EQ(At(c.first.x, c.first.y), nullptr);
        EXPECT_EQ(At(c.second.x, c.second.y), nullptr);
        // The swap is still running after 21 frames and over after 6 more, so it must end between
        // 0.35 s and 0.45 s. Its message comes only at that end, once the blocks are in their new
        // cells.
        RunSeconds(0.35f);
        EXPECT_TRUE(board().swapping);
        EXPECT_TRUE(swaps.empty());
        RunSeconds(0.1f);
        EXPECT_FALSE(board().swapping);
        EXPECT_EQ(At(c.second.x, c.second.y), moved);
        EXPECT_EQ(At(c.first.x, c.first.y), other);
        EXPECT_EQ(moved->Cell, c.second);
        EXPECT_EQ(moved->View->position(), board().CellToWorld(c.second.x, c.second.y));
        ASSERT_EQ(swaps.size(), 1u);
        // The order follows the gesture, not the coordinates: the first cell is the one the
        // selected block left, so the leftwards case reports (3, 1) and then (2, 1).
        EXPECT_EQ(swaps[0].firstcell, c.first);
        EXPECT_EQ(swaps[0].secondcell, c.second);
        EXPECT_TRUE(swaps[0].useHealth);
        EXPECT_EQ(board().selectedBlock, nullptr);
        EXPECT_EQ(board().pressedBlock, nullptr);
        // The press that began the swap is let go only now, with the selection already cleared, so
        // the next case starts with no press held.
        Release(other);
    }
}

// (3, 3) is diagonal to (2, 2), and (0, 4) is three columns from (3, 3), so neither tap finds an
// orthogonal neighbour selected.
TEST_F(BoardTest, PressingADiagonalOrDistantBlockMovesTheSelectionAndItsPulse) {
    Block* first = At(2, 2);
    Tap(first);
    RunSeconds(0.15f);
    EXPECT_GT(first->View->localScale().x, 1.0f);  // pulsing
    for (BoardCell cell : {BoardCell{3, 3}, BoardCell{0, 4}}) {
        Block* next = At(cell.x, cell.y);
        Tap(next);
        RunSeconds(0.15f);
        EXPECT_FALSE(board().swapping);
        EXPECT_EQ(board().selectedBlock, next);
        EXPECT_EQ(board().secondBlock, nullptr);
        EXPECT_GT(next->View->localScale().x, 1.0f);
    }
    // Stopping a pulse partway must restore the exact scale, or the old block would keep a
    // slightly wrong size.
    EXPECT_EQ(first->View->localScale(), engine::Vec3::One());
    // Pressing the selected block again changes nothing.
    Block* selected = board().selectedBlock;
    Tap(selected);
    EXPECT_EQ(board().selectedBlock, selected);
    EXPECT_FALSE(board().swapping);
    // One second is longer than a whole swap, so one started by mistake would have sent its
    // message by now.
    RunSeconds(1);
    EXPECT_TRUE(swaps.empty());
}

// One held press covers both moves: the diagonal block is passed over without ending the gesture,
// and the next neighbour entered still swaps with the pressed block.
TEST_F(BoardTest, SlidingOntoADiagonalBlockDoesNothingAndOnToAnOrthogonalNeighbourSwaps) {
    Block* pressed = At(2, 2);
    Press(pressed);
    Enter(At(3, 3));
    EXPECT_FALSE(board().swapping);
    EXPECT_EQ(At(3, 3)->Cell, (BoardCell{3, 3}));
    Enter(At(3, 2));
    EXPECT_TRUE(board().swapping);
    RunSeconds(0.5f);
    // The release goes to the block that was pressed, although it now sits in (3, 2).
    Release(pressed);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].firstcell, (BoardCell{2, 2}));
    EXPECT_EQ(swaps[0].secondcell, (BoardCell{3, 2}));
    EXPECT_EQ(At(3, 2), pressed);
}

TEST_F(BoardTest, WhileAPropWaitsInputDoesNothingAndOnlyAShortClickHandsTheBlockOver) {
    bool armed = true;
    std::vector<Block*> handed;
    // Both callbacks hold references to locals of this test, and the board reads the flag through
    // the first one, so changing armed would take effect at once.
    board().isPropArmed = [&armed] { return armed; };
    board().onBlockClick = [&handed](Block* block) { handed.push_back(block); };

    Block* target = At(1, 1);
    Press(target);
    // With no prop armed this same press and slide would start a swap, since (1, 2) is directly
    // above (1, 1).
    Enter(At(1, 2));
    EXPECT_EQ(board().pressedBlock, nullptr);
    EXPECT_EQ(board().selectedBlock, nullptr);
    EXPECT_FALSE(board().swapping);
    Release(target);
    Click(target);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], target);

    // Held for the 1 s long press: no click, nothing handed.
    Press(target);
    // This is 63 frames, just past the limit. The 0.9 s hold further down is 54 frames, so the two
    // holds enclose the limit from both sides.
    RunSeconds(1.05f);
    Release(target);
    Click(target);
    EXPECT_EQ(handed.size(), 1u);

    // Just under the long press is still a click.
    Press(target);
    RunSeconds(0.9f);
    Release(target);
    Click(target);
    EXPECT_EQ(handed.size(), 2u);
    RunSeconds(1);
    EXPECT_TRUE(swaps.empty());
}

// Ten faces repeat for numbers from 1 up, as ((n - 1) mod 10) + 1: 10 gives face10, 11 gives face1
// and 23 gives face3. The eleventh face belongs to the Almighty block, so the holder needs all 11
// sprites.
TEST_F(BoardTest, NumbersPickTheirFaceAndTextAndAlmightyShowsTheLastFaceWithoutText) {
    engine::SceneObject* canvasObject = host->CreateObject("KvCanvas");
    auto* sprites = canvasObject->AddComponent<ProjectApp::KvCanvas>();
    for (int i = 1; i <= 11; ++i) sprites->numberSprites.push_back(std::make_shared<engine::Sprite>("face" + std::to_string(i), "blocks"));
    ASSERT_EQ(ProjectApp::KvCanvas::Instance(), sprites);

    Block* block = At(0, 0);
    struct Case {
        int set, number;
        const char* text;
        const char* face;
    };
    // The first case sets a negative number, which is stored as 0 and shown with face1.
    for (const Case& c : {Case{-3, 0, "0", "face1"}, Case{1, 1, "1", "face1"}, Case{10, 10, "10", "face10"},
                          Case{11, 11, "11", "face1"}, Case{23, 23, "23", "face3"}}) {
        SCOPED_TRACE(c.set);
        block->SetNumber(c.set);
        EXPECT_EQ(block->Number, c.number);
        EXPECT_EQ(block->numberText->text, c.text);
        EXPECT_EQ(block->numberSprite->sprite->name(), c.face);
    }
    block->SetType(BlockType::Almighty);
    block->SetNumber(0);
    EXPECT_EQ(block->numberText->text, "");
    EXPECT_EQ(block->numberSprite->sprite->name(), "face11");
    EXPECT_FALSE(block->canvas->owner()->activeSelf());

    // Without the sprite holder the face stays as it was and nothing fails.
    host->Destroy(canvasObject);
    EXPECT_EQ(ProjectApp::KvCanvas::Instance(), nullptr);
    block->SetType(BlockType::Normal);
    block->SetNumber(2);
    EXPECT_EQ(block->numberText->text, "2");
    // The text did change to 2, so the missing holder affects only the face, which is still the
    // Almighty one.
    EXPECT_EQ(block->numberSprite->sprite->name(), "face11");
}

TEST_F(BoardTest, AnIncreaseAtTheHighestNumberShakesAndIsRefusedWhileADecreaseIsAccepted) {
    Block* block = At(3, 0);  // a 4
    // The fixture starts with 5, which would let this 4 rise; lowering it to 4 puts the block
    // right at the limit.
    localData->SetHighestNumber(4);
    const engine::Vec3 home = block->View->localPosition();
    block->ChangeNumber(1, false);
    EXPECT_EQ(block->Number, 4);
    EXPECT_TRUE(numberChanges.empty());
    // These two frames bring the clock 0.07 s into the shake, a moment at which the view is away
    // from home.
    Frame(0.05f);
    Frame(0.02f);
    EXPECT_NE(block->View->localPosition(), home);  // shaking
    RunSeconds(0.2f);
    EXPECT_EQ(block->View->localPosition(), home);

    block->ChangeNumber(-1, false);
    EXPECT_EQ(block->Number, 3);
    ASSERT_EQ(numberChanges.size(), 1u);
    EXPECT_EQ(numberChanges[0].cell, (BoardCell{3, 0}));
    // The message carries the change, not the new number, and its useHealth repeats the second
    // argument of ChangeNumber.
    EXPECT_EQ(numberChanges[0].change, -1);
    EXPECT_FALSE(numberChanges[0].useHealth);

    // Below the highest number an increase goes through.
    block->ChangeNumber(1, true);
    EXPECT_EQ(block->Number, 4);
    ASSERT_EQ(numberChanges.size(), 2u);
    EXPECT_EQ(numberChanges[1].change, 1);
    EXPECT_TRUE(numberChanges[1].useHealth);
}

TEST_F(BoardTest, GridReadsAdjacencyAndCellPositionsFollowTheBoardCoordinates) {
    EXPECT_EQ(board().GetBlock(-1, 0), nullptr);
    EXPECT_EQ(board().GetBlock(0, 5), nullptr);
    // The result is 1 for orthogonal neighbours with equal numbers, 2 for neighbours with
    // different ones, and 0 for other pairs or a null block.
    EXPECT_EQ(board().GetAdjacency(At(0, 0), At(1, 0)), 1);  // 1 and 1
    EXPECT_EQ(board().GetAdjacency(At(0, 0), At(0, 1)), 2);  // 1 and 4
    EXPECT_EQ(board().GetAdjacency(At(0, 0), At(1, 1)), 0);  // diagonal
    EXPECT_EQ(board().GetAdjacency(At(0, 0), nullptr), 0);
    // Moving the root shows that cell positions are relative to it. Cells are 1.85 apart around
    // cell 2, so x = 0 gives (0 - 2) * 1.85 = -3.7 and y = 3 gives 1.85.
    board().Root->SetPosition({10, 20, 0});
    const engine::Vec3 corner = board().CellToWorld(0, 0);
    EXPECT_NEAR(corner.x, 10 - 3.7f, 1e-4f);
    EXPECT_NEAR(corner.y, 20 - 3.7f, 1e-4f);
    const engine::Vec3 top = board().CellToWorld(4, 3);
    EXPECT_NEAR(top.x, 10 + 3.7f, 1e-4f);
    EXPECT_NEAR(top.y, 20 + 1.85f, 1e-4f);
    EXPECT_EQ(At(4, 1)->View->name(), "Block[4,1]");
    EXPECT_EQ(board().IncreaseLimit(), 3);  // highest 4, at least 5, minus 2
    At(0, 0)->SetNumber(9);
    EXPECT_EQ(board().IncreaseLimit(), 7);

    // A block set outside the board is disposed; a block disposes once only.
    Block* block = At(4, 4);
    // Writing null into an occupied cell disposes the block that was there.
    board().SetBlock(4, 4, nullptr);
    EXPECT_TRUE(block->disposed);
    EXPECT_FALSE(block->View->activeSelf());
    // Counted after the first disposal, so a second return to the pool would show. A block pooled
    // twice could be handed out for two cells.
    const int idle = creator().blockPool.CountInactive();
    block->Dispose();
    EXPECT_EQ(creator().blockPool.CountInactive(), idle);
}

TEST_F(BoardTest, ASwapOntoAnEmptyCellDisposesTheMovedBlockAndRaisesNothing) {
    Block* moved = At(2, 2);
    board().SetBlock(2, 3, nullptr);
    // SwapCells is called directly because an empty cell has no block to press.
    board().SwapCells({2, 2}, {2, 3});
    EXPECT_TRUE(moved->disposed);
    EXPECT_FALSE(board().swapping);
    RunSeconds(0.5f);
    EXPECT_TRUE(swaps.empty());
}

TEST_F(BoardTest, ClosingTheHostWithTheWorldStillRunningReleasesEverythingCleanly) {
    creator().InitBoard();
    Tap(At(0, 0));
    Press(At(1, 0));  // a swap in flight
    Frame();
    // These objects die with the host. Clearing the pointers first keeps the fixture's destructor
    // from touching them, and it then disposes only the two data models.
    gamePlayRoot = nullptr;
    world = nullptr;
    host.reset();
    SUCCEED();  // AddressSanitizer reports any use after free or leak
}

TEST_F(BoardTest, MergeBumpGoldMarkAndRewardFlipChangeTheBlockAsTheOtherSystemsExpect) {
    Block* target = At(2, 2);  // a 1
    int actions = 0;
    target->BringToFront();
    // The caller's action does not wait for the animation, so code that depends on the new number
    // can run inside it.
    target->BumpNumber([&] { ++actions; });
    // The number goes up at once, the action runs at once, the bump plays after.
    EXPECT_EQ(target->Number, 2);
    EXPECT_EQ(target->numberText->text, "2");
    EXPECT_EQ(actions, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(target->View->localScale(), engine::Vec3::One());
    // BringToFront raised the drawing order, and the end of the bump puts it back to 0.
    EXPECT_EQ(target->numberSpriteLook->sortingOrder, 0);

    Block* gold = At(0, 4);
    gold->MakeGold();
    EXPECT_EQ(gold->Type, BlockType::Gold);
    EXPECT_TRUE(gold->goldMark->activeSelf());
    // A number of 0 creates an Almighty block, just as "0" does in a picture.
    Block* almighty = creator().CreateBlock(4, 4, 0);
    almighty->MakeGold();
    EXPECT_EQ(almighty->Type, BlockType::Almighty);  // only a Normal block becomes gold

    almighty->SetNumber(4);
    // The flip turns the block Normal at once, so its canvas, hidden while it was Almighty, is
    // shown again. Here the score is ten times the number: 4 gives 40.
    almighty->FlipAndShowScore();
    EXPECT_EQ(almighty->Type, BlockType::Normal);
    EXPECT_TRUE(almighty->canvas->owner()->activeSelf());
    EXPECT_EQ(almighty->scoreText->text, "40");
    EXPECT_TRUE(almighty->scoreText->owner()->activeSelf());
    RunSeconds(0.9f);
    EXPECT_FALSE(almighty->scoreText->owner()->activeSelf());
    // The label must return to its starting place, or the next score shown on this block would
    // begin from where the last one ended.
    EXPECT_EQ(almighty->scoreText->owner()->localPosition(), engine::Vec3::Zero());
}

TEST_F(BoardTest, APropWiggleShowsItsIconUntilStoppedAndAHintPulseWaitsWhileABlockIsSelected) {
    Block* block = At(1, 3);
    // The argument is the index of a child of iconHolder, which has three, so 2 is the last icon.
    block->StartPropWiggle(2);
    EXPECT_TRUE(block->iconHolder->GetChild(2)->activeSelf());
    EXPECT_FALSE(block->iconHolder->GetChild(0)->activeSelf());
    RunSeconds(0.25f);
    EXPECT_NE(block->View->rotation().z, 0.0f);
    block->StopPropWiggle();
    EXPECT_FALSE(block->iconHolder->GetChild(2)->activeSelf());
    EXPECT_EQ(block->View->rotation().z, 0.0f);

    Block* hinted = At(3, 3);
    Tap(At(0, 0));
    // The block to pulse is the argument; the block the method is called on stays still. Three
    // seconds would be past the 2.5 s delay, so the unchanged scale comes from the selection.
    block->StartHintPulse(hinted);
    RunSeconds(3);
    EXPECT_EQ(hinted->View->localScale(), engine::Vec3::One());  // a block is selected: no pulse
    board().ClearSelection();
    block->StartHintPulse(hinted);
    // 2.4 s falls just short of the delay, and 0.2 s more makes 2.6 s, just past it.
    RunSeconds(2.4f);
    EXPECT_EQ(hinted->View->localScale(), engine::Vec3::One());  // still in its 2.5 s delay
    RunSeconds(0.2f);
    EXPECT_GT(hinted->View->localScale().x, 1.0f);
    block->StopHintPulse(hinted);
    EXPECT_EQ(hinted->View->localScale(), engine::Vec3::One());
    // More frames after the stop would reveal a tween still running and scaling the view.
    RunSeconds(0.5f);
    EXPECT_EQ(hinted->View->localScale(), engine::Vec3::One());
}

TEST_F(BoardTest, TheWorldBuildsEverySystemAndHangsTheBoardUnderTheGamePlayRoot) {
    EXPECT_NE(world->createBlockSys, nullptr);
    EXPECT_NE(world->boardSearchSys, nullptr);
    EXPECT_NE(world->blockMergeSys, nullptr);
    EXPECT_NE(world->blockFallSys, nullptr);
    EXPECT_NE(world->goldFlySys, nullptr);
    EXPECT_NE(world->gameUiSys, nullptr);
    EXPECT_NE(world->saveSys, nullptr);
    EXPECT_NE(world->hintSys, nullptr);
    EXPECT_NE(world->effectSys, nullptr);
    EXPECT_EQ(board().Root->name(), "BoardRoot");
    EXPECT_EQ(board().Root->parent(), gamePlayRoot);
    EXPECT_EQ(board().dimension, 5);
    // For five cells the middle index is (5 - 1) / 2 = 2, which puts cell (2, 2) on the root's own
    // position.
    EXPECT_EQ(board().centreOffset, 2.0f);
    // Every view has the parts its template must provide.
    const Block* block = At(0, 0);
    EXPECT_TRUE(block->numberText && block->scoreText && block->canvas);
    EXPECT_TRUE(block->numberSprite && block->flipSprite);
    EXPECT_TRUE(block->attachment && block->goldMark && block->chestMark && block->chestPaypalMark);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(block->iconHolder);
    EXPECT_EQ(block->iconHolder->childCount(), 3);
    // A missing template logs an error, so zero errors also means that the world and the layout
    // found the templates they loaded.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
