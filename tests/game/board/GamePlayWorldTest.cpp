/*
 * Runs the whole play world on a test host and checks its rules: dealing, saving and continuing,
 * restarts, combo rewards, revival, the highest number and the trace. A test sets the gifts
 * switch, builds the world, usually replaces the dealt board with a drawn one, and then drives it
 * with dispatcher messages or EndSequence. Results are read from the board picture, the HUD, the
 * local save and the messages the fixture records. The local save outlives a world, so leaving,
 * entering and building again show what is really kept. Messages are handled before Dispatch
 * returns, while rewards, slides and the revival offer need RunSeconds.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PlayWorldFixture.h"
#include "framework/ui/UIMgr.h"
#include "game/board/BoardTracer.h"
#include "game/board/MergeData.h"
#include "game/board/SaveSystem.h"
#include "game/board/trace/TraceJson.h"
#include "game/board/trace/TraceWriter.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/windows/CommonMaskUI.h"
#include "game/ui/windows/CommonMaskUICtrl.h"

namespace {

using boardtest::PlayWorldFixture;
using ProjectApp::BlockType;
using ProjectApp::GamePlayWorld;
using ProjectApp::GameWorldMsg;
using ProjectApp::UICtrlMsg;
using ZendricCore::GameDispatcher;
using ZendricCore::Payload;

// No group of three anywhere, no Almighty block, numbers up to 4 (below the highest 5).
// clang-format off
const PlayWorldFixture::Picture kQuietBoard{
    "1 2 3 4 1",
    "2 3 4 1 2",
    "3 4 1 2 3",
    "4 1 2 3 4",
    "1 2 3 4 1",
};
// clang-format on

class GamePlayWorldTest : public PlayWorldFixture {
protected:
    int SavedAlmightyCount() {
        int count = 0;
        // The save keeps the type as an int, so the enum value has to be cast for the comparison.
        for (const auto& info : localData->LastGameBoardInfo())
            count += info.type == static_cast<int>(BlockType::Almighty) ? 1 : 0;
        return count;
    }
    // Almighty blocks are left out whatever number they carry.
    int CountNumber(int number) const {
        int count = 0;
        for (const ProjectApp::Block* block : world->board->GetBlocks())
            count += block->Type != BlockType::Almighty && block->Number == number ? 1 : 0;
        return count;
    }
};

TEST_F(GamePlayWorldTest, NewInstallDealsAFreshGameAndSavesItAsOneToContinue) {
    SetGifts(false);
    // The mark is checked before the world is built, because building clears it.
    ASSERT_TRUE(localData->HasFinishLastGame());  // the default of a new install
    Build();
    EXPECT_EQ(hud().Health(), 5);
    EXPECT_EQ(hud().Score(), 0);
    EXPECT_EQ(localData->HighestNumber(), 5);
    EXPECT_EQ(BlockCount(), 25);
    // Saved at once, and no longer marked finished: leaving now keeps this board.
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_EQ(localData->LastGameBoardInfo().size(), 25u);
    ASSERT_NE(world->propSys, nullptr);
    ASSERT_NE(world->background.get(), nullptr);
    EXPECT_NE(world->background->Find(GamePlayWorld::BoardBackgroundName), nullptr);
}

TEST_F(GamePlayWorldTest, LeavingAndEnteringAgainGivesTheSameBoardAndScore) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    hud().SetScore(340);
    hud().SetHealth(3);
    // Saved by hand, so that the save holds the drawn board, the score of 340 and the health of 3
    // in place of the dealt game.
    world->saveSys->SaveGame();
    const Picture before = ReadPicture();

    LeaveAndEnter();
    EXPECT_EQ(ReadPicture(), before);
    EXPECT_EQ(BlockCount(), 25);  // the old blocks went back to the pool, none doubled
    EXPECT_EQ(hud().Score(), 340);
    EXPECT_EQ(hud().Health(), 3);

    // A new run of the application: a new world on the same save.
    host->Destroy(gamePlayRoot);
    Frame();
    Build();
    EXPECT_EQ(ReadPicture(), before);
    EXPECT_EQ(hud().Score(), 340);
    EXPECT_EQ(hud().Health(), 3);
}

TEST_F(GamePlayWorldTest, EnteringAfterTheRevivalOfferOpenedStartsAFreshGame) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    hud().SetScore(500);
    hud().SetHealth(0);
    // The finished mark outweighs the saved board: the save still holds blocks, yet entering must
    // deal a new game.
    localData->SetHasFinishLastGame(true);
    LeaveAndEnter();
    EXPECT_EQ(hud().Score(), 0);
    EXPECT_EQ(hud().Health(), 5);
    // A dealt board gets two 5s as seeds and the quiet board has none, so the two cannot match by
    // chance.
    EXPECT_NE(ReadPicture(), kQuietBoard);
}

TEST_F(GamePlayWorldTest, AnUnfinishedGameWithAnEmptySaveStartsANewGame) {
    SetGifts(false);
    localData->SetHasFinishLastGame(false);
    // The mark says there is a game to continue but the save has no blocks. Loading that would
    // give an empty board, so the world must deal a new one and save its 25 blocks.
    localData->SetLastGameBoardInfo({});
    Build();
    EXPECT_EQ(BlockCount(), 25);
    EXPECT_EQ(hud().Health(), 5);
    EXPECT_EQ(localData->LastGameBoardInfo().size(), 25u);
}

TEST_F(GamePlayWorldTest, ARestartFromTheEndOfAGameIsContinuedOnTheNextEntry) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    localData->SetHasFinishLastGame(true);  // as the revival offer leaves it
    GameDispatcher::Instance().Dispatch(GameWorldMsg::NewGame, Payload{});
    // The picture is read straight after the dispatch, so the restart has to be complete by then.
    // Matching it after the next entry proves that the new board was saved, not just shown.
    const Picture fresh = ReadPicture();
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_EQ(hud().Health(), 5);

    LeaveAndEnter();
    EXPECT_EQ(ReadPicture(), fresh);
}

TEST_F(GamePlayWorldTest, GameOverAsksForARestartWithTheBestScore) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    hud().SetScore(120);
    // The best score is set well above the current 120, so the 880 in the restart message can come
    // from nowhere else.
    localData->SetMax_score(880);
    worldMessages.clear();
    GameDispatcher::Instance().Dispatch(GameWorldMsg::GameOver, Payload{});
    ASSERT_EQ(worldMessages, std::vector<uint32_t>{GameWorldMsg::NewGame});
    EXPECT_EQ(worldInts, std::vector<int>{880});
    EXPECT_EQ(hud().Score(), 0);  // the world hears its own restart
    EXPECT_NE(ReadPicture(), kQuietBoard);
}

// A restart that comes while a swap still slides (the settings' restart after
// a video, the continue prompt's, a game over): the swap's two blocks would
// land on the new board in place of two of its blocks and cost a health point.
class RestartDuringASlideTest : public GamePlayWorldTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RestartDuringASlideTest, TheNewGameStaysAsDealtAndTakesMoves) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    // Below full on purpose: a restart has to bring it to 5, and a swap that landed late would
    // then show as 4.
    hud().SetHealth(3);
    int swaps = 0;
    GameDispatcher::Instance().AddListener(GameWorldMsg::BlocksSwapped, [&](const Payload&) { ++swaps; });
    ProjectApp::Board& board = *world->board;
    board.Swap(board.GetBlock(0, 0), board.GetBlock(1, 0));
    // Stops part of the way through the slide. The assertion guards the rest of the test, which
    // would prove nothing if the swap had already ended.
    RunSeconds(0.2f);
    ASSERT_TRUE(board.swapping);

    GameDispatcher::Instance().Dispatch(GetParam(), Payload{});
    const Picture dealt = ReadPicture();
    EXPECT_EQ(BlockCount(), 25);
    // One second is enough for a slide to finish, as the last swap of this test shows, so a slide
    // that survived the restart would have changed the board by now.
    RunSeconds(1);
    EXPECT_EQ(swaps, 0);
    EXPECT_EQ(ReadPicture(), dealt);
    EXPECT_EQ(hud().Health(), 5);
    EXPECT_EQ(localData->LastGameHealth(), 5);

    // A restart that left the board marked as swapping would block this move, so a second swap
    // must run to its end and be reported.
    board.Swap(board.GetBlock(0, 0), board.GetBlock(1, 0));
    RunSeconds(1);
    EXPECT_EQ(swaps, 1);
}

INSTANTIATE_TEST_SUITE_P(Restarts, RestartDuringASlideTest,
                         ::testing::Values(GameWorldMsg::NewGame, GameWorldMsg::GameOver),
                         [](const auto& info) {
                             // The message id is turned into a word, so that the test's name says
                             // which restart failed.
                             return std::string(info.param == GameWorldMsg::NewGame ? "NewGame" : "GameOver");
                         });

TEST_F(GamePlayWorldTest, ASequenceMasksTheBoardAndTheEndGivesInputBack) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    uiMessages.clear();
    // The start of a sequence takes input away and opens the mask at once, before a frame has
    // passed.
    GameDispatcher::Instance().Dispatch(GameWorldMsg::MoveSequenceStart, Payload{});
    EXPECT_FALSE(BoardInputOn());
    EXPECT_EQ(uiMessages, std::vector<uint32_t>{UICtrlMsg::OpenCommonMask});

    // With the gifts switch off a long combo gets only the final step.
    EndSequence(12);
    EXPECT_TRUE(BoardInputOn());
    EXPECT_EQ(topBarRewards, 0);
    EXPECT_EQ(CountAlmighty(), 0);
    EXPECT_EQ(Count(UICtrlMsg::CloseCommonMask), 2);  // the final step's and the handler's
    // The value -1 means that no combo is waiting for its reward.
    EXPECT_EQ(world->pendingCombo, -1);
}

TEST_F(GamePlayWorldTest, WhileTheGuideIsOpenASequenceEndLeavesTheBoardClosed) {
    // The guide check looks at open screens, so this test needs the real UI manager with its
    // packages bound before it can open one.
    ProjectApp::UIPackageRegister::BindAllPackages();
    ZendricCore::UIMgr& ui = *ZendricCore::UIMgr::Instance();
    ui.Init();
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    // Any screen under the guide's name stands for it.
    ProjectApp::CommonMaskUICtrl guideCtrl;
    ProjectApp::HeldScreen<ProjectApp::CommonMaskUI> guide;
    ASSERT_TRUE(guide.Open(&guideCtrl, {}, GamePlayWorld::GuideScreenName));
    GameDispatcher::Instance().Dispatch(GameWorldMsg::MoveSequenceStart, Payload{});
    EndSequence(1);
    EXPECT_FALSE(BoardInputOn());
    // With tweens off the close needs no frames, and none are run before the next check.
    ui.SetTweenEnabled(false);
    ui.CloseAllUI();

    // The same sequence again, now without the guide, shows that the open screen alone kept the
    // board closed.
    GameDispatcher::Instance().Dispatch(GameWorldMsg::MoveSequenceStart, Payload{});
    EndSequence(1);
    EXPECT_TRUE(BoardInputOn());
}

TEST_F(GamePlayWorldTest, ALongComboGetsTheTopBarRewardThenTwoAlmightyBlocks) {
    SetGifts(true);
    Build();
    LayOut(kQuietBoard);
    world->board->GetBlock(0, 0)->SetNumber(5);  // the highest number: never replaced
    world->board->GetBlock(4, 4)->SetNumber(5);
    worldMessages.clear();

    EndSequence(10);
    EXPECT_EQ(topBarRewards, 1);
    // Waiting must not be enough: the blocks start after the top bar reports its reward as done,
    // not after some time.
    RunSeconds(2);
    EXPECT_EQ(CountAlmighty(), 0) << "the blocks wait for the top bar's reward";

    RunTopBarReward();
    EXPECT_TRUE(world->placingReward);
    // A screen closing meanwhile gives input back; the next frame takes it away again.
    ProjectApp::CameraMgr::Instance().SetRaycastEnabled(true);
    Frame();
    EXPECT_FALSE(BoardInputOn());
    // The first block is in place by now and the second is not. Input stays off and no message is
    // sent in this gap, so nobody can act on a half-given reward.
    RunSeconds(0.6f);
    EXPECT_EQ(CountAlmighty(), 1);
    EXPECT_FALSE(BoardInputOn());
    EXPECT_TRUE(worldMessages.empty());

    RunSeconds(4);
    EXPECT_EQ(CountAlmighty(), 2);
    EXPECT_EQ(BlockCount(), 25);
    EXPECT_EQ(CountNumber(5), 2);
    // One message stands for both blocks and comes after the second. The save must then hold both,
    // so leaving the game right away loses neither.
    EXPECT_EQ(worldMessages, std::vector<uint32_t>{GameWorldMsg::AlmightyBlockPlaced});
    EXPECT_EQ(SavedAlmightyCount(), 2);
    EXPECT_FALSE(world->placingReward);
    EXPECT_TRUE(BoardInputOn());
    // Every block is back at its cell's place and size.
    for (const ProjectApp::Block* block : world->board->GetBlocks()) {
        const engine::Vec3 cell = world->board->CellToWorld(block->Cell.x, block->Cell.y);
        EXPECT_NEAR(block->View->position().x, cell.x, 1e-4f);
        EXPECT_NEAR(block->View->position().y, cell.y, 1e-4f);
        EXPECT_NEAR(block->View->localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(GamePlayWorldTest, RewardBlocksWithNoBlockToReplaceEndWithoutAHang) {
    SetGifts(true);
    Build();
    // The board holds nothing but the highest number and Almighty blocks, and neither kind may be
    // replaced, so the search for a target finds no cell.
    LayOut({
        "5 0 5 0 5",
        "0 5 0 5 0",
        "5 0 5 0 5",
        "0 5 0 5 0",
        "5 0 5 0 5",
    });
    const Picture before = ReadPicture();
    worldMessages.clear();
    EndSequence(10);
    RunTopBarReward();
    RunSeconds(1);
    EXPECT_EQ(ReadPicture(), before);
    // The reward must still end properly. If this flag stayed set, the world would keep taking
    // input away in later frames.
    EXPECT_FALSE(world->placingReward);
    EXPECT_TRUE(BoardInputOn());
    EXPECT_TRUE(worldMessages.empty());
}

// One row of the reward table: the first fields set up the switch, the save and the finished
// combo, and the last two give the expected answer and whether the pending reward is still there
// afterwards.
struct DueCase {
    const char* name;
    bool gifts;
    bool pendingReward;
    int barCount;
    int combo;
    GamePlayWorld::RewardClaim claim;
    bool due;
    bool pendingAfter;
};

class ComboRewardDueTest : public PlayWorldFixture, public ::testing::WithParamInterface<DueCase> {};

TEST_P(ComboRewardDueTest, FollowsTheGiftsSwitchThePendingRewardAndTheCombo) {
    const DueCase& c = GetParam();
    SetGifts(c.gifts);
    Build();
    // Set after Build, so that building and dealing cannot change the values before the call under
    // test reads them.
    localData->SetIsRewardAlmighty(c.pendingReward);
    localData->SetComboCount(c.barCount);
    EXPECT_EQ(world->IsComboRewardDue(c.combo, c.claim), c.due);
    EXPECT_EQ(localData->IsRewardAlmighty(), c.pendingAfter);
}

using Claim = GamePlayWorld::RewardClaim;
// The limits are a bar count of 5 and a combo of 10, so the row with 4 and 9 falls short of both.
// Claim uses up a pending reward, while Ask gives the same answer and leaves it in place. With
// gifts off nothing is due, even where the other conditions all hold, and the pending reward is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboRewardDueTest,
    ::testing::Values(DueCase{"GiftsOff", false, true, 5, 10, Claim::Claim, false, true},
                      DueCase{"PendingClaimed", true, true, 0, 1, Claim::Claim, true, false},
                      DueCase{"PendingAskedOnly", true, true, 0, 1, Claim::Ask, false, true},
                      DueCase{"BarFullClaimed", true, false, 5, 1, Claim::Claim, true, false},
                      DueCase{"BarShort", true, false, 4, 9, Claim::Claim, false, false},
                      DueCase{"Combo10Asked", true, false, 0, 10, Claim::Ask, true, false},
                      DueCase{"Combo10Claimed", true, false, 0, 10, Claim::Claim, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayWorldTest, HealthZeroKeepsTheBoardClosedUntilTheRevivalOfferOpens) {
    SetGifts(false);
    Build();
    LayOut(kQuietBoard);
    // Records the mark at the moment the offer opens. Checking it later would not show that it was
    // set before the message went out.
    std::vector<bool> finishedAtOffer;
    ZendricCore::UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenRevival, [&](const Payload&) {
        finishedAtOffer.push_back(localData->HasFinishLastGame());
    });
    hud().SetHealth(0);
    uiMessages.clear();
    GameDispatcher::Instance().Dispatch(GameWorldMsg::MoveSequenceStart, Payload{});
    EndSequence(1);
    EXPECT_EQ(tips, std::vector<std::string>{"No Times Left..."});
    EXPECT_FALSE(BoardInputOn());
    // The offer comes about 2 s after the end of the sequence: not yet at 1.9 s, but there at 2.1
    // s. The board stays closed over the whole wait, so no move can be made with zero health.
    RunSeconds(1.9f);
    EXPECT_EQ(Count(UICtrlMsg::OpenRevival), 0);
    EXPECT_FALSE(BoardInputOn());

    RunSeconds(0.2f);
    EXPECT_EQ(Count(UICtrlMsg::OpenRevival), 1);
    EXPECT_EQ(finishedAtOffer, std::vector<bool>{true});
    EXPECT_TRUE(BoardInputOn());

    // The offer's revive: same board, full health, a game to continue.
    GameDispatcher::Instance().Dispatch(GameWorldMsg::ReviveGame, Payload{});
    EXPECT_EQ(ReadPicture(), kQuietBoard);
    EXPECT_EQ(hud().Health(), 5);
    EXPECT_FALSE(localData->HasFinishLastGame());
    EXPECT_EQ(localData->LastGameHealth(), 5);
}

TEST_F(GamePlayWorldTest, TheRateScreenIsAskedForAfterEnoughFreeRewardsUntilRated) {
    struct RateCase {
        int freeRewards;
        bool rated;
        int asks;
    };
    SetGifts(false);
    Build();
    // Four free rewards are enough and three are not; once the player has rated, four no longer
    // lead to a request.
    for (const RateCase c : {RateCase{4, false, 1}, RateCase{3, false, 0}, RateCase{4, true, 0}}) {
        localData->SetFreeRewardCount(c.freeRewards);
        localData->SetIsRate(c.rated);
        uiMessages.clear();
        EndSequence(1);
        EXPECT_EQ(Count(UICtrlMsg::OpenRate), c.asks) << c.freeRewards << " rewards, rated " << c.rated;
    }
}

TEST_F(GamePlayWorldTest, OnlyAHigherNumberOfANormalBlockRaisesTheHighestNumber) {
    struct HighestCase {
        ProjectApp::BoardCell cell;
        int highestAfter;
    };
    SetGifts(false);
    Build();
    // The last row is y = 0, so from the left it holds 7, 4, an Almighty block, an empty cell and
    // 6.
    LayOut({
        "1 2 3 4 1",
        "2 3 4 1 2",
        "3 4 1 2 3",
        "4 1 2 3 4",
        "7 4 0 . 6",
    });
    localData->SetHighestNumber(5);
    localData->SetAllTimeHighestNumber(6);
    // The 7 comes last because the highest number is kept from case to case; placed earlier it
    // would hide a wrong rise in the others.
    for (const HighestCase c : {HighestCase{{3, 0}, 5},  // empty cell
                                HighestCase{{1, 0}, 5},  // 4: not above
                                HighestCase{{2, 0}, 5},  // Almighty
                                HighestCase{{0, 0}, 7}}) {
        GameDispatcher::Instance().Dispatch(GameWorldMsg::MergeStepDone,
                                            Payload(ProjectApp::MergeData{1, c.cell}));
        EXPECT_EQ(localData->HighestNumber(), c.highestAfter) << c.cell.x << "," << c.cell.y;
    }
    // The all-time best stood at 6, so the 7 raised it together with the current game's number.
    EXPECT_EQ(localData->AllTimeHighestNumber(), 7);
    // An all-time best above stays.
    localData->SetAllTimeHighestNumber(9);
    // An 8 beats the current 7 but not the all-time 9, so the two values must move apart.
    world->board->GetBlock(4, 0)->SetNumber(8);
    GameDispatcher::Instance().Dispatch(GameWorldMsg::MergeStepDone,
                                        Payload(ProjectApp::MergeData{1, {4, 0}}));
    EXPECT_EQ(localData->HighestNumber(), 8);
    EXPECT_EQ(localData->AllTimeHighestNumber(), 9);
}

TEST_F(GamePlayWorldTest, RaiseAllBlocksAddsOneToEveryBlock) {
    SetGifts(false);
    Build();
    // The two gaps in the last row show that raising skips empty cells and creates no blocks in
    // them.
    LayOut({
        "1 2 3 4 1",
        "2 3 4 1 2",
        "3 4 1 2 3",
        "4 1 2 3 4",
        "7 4 . . 6",
    });
    GameDispatcher::Instance().Dispatch(GameWorldMsg::RaiseAllBlocks, Payload{});
    EXPECT_EQ(ReadPicture(), (Picture{
                                 "2 3 4 5 2",
                                 "3 4 5 2 3",
                                 "4 5 2 3 4",
                                 "5 2 3 4 5",
                                 "8 5 . . 7",
                             }));
}

TEST_F(GamePlayWorldTest, TheTraceRecordsRewardBlocksRevivalsAndRestarts) {
    SetGifts(true);
    Build();
    LayOut(kQuietBoard);
    std::ostringstream out;
    ProjectApp::BoardTracer tracer(*world, ProjectApp::TraceWriter::ToStream(out));
    // The world keeps a plain pointer to a local tracer, so it has to be set back to null before
    // the tracer leaves scope.
    world->tracer = &tracer;
    // Writes the first event, the start of a loaded board. The run below should then add two
    // reward blocks, one revival and one restart, which makes five.
    tracer.Start(kRulesSeed, ProjectApp::TraceOrigin::LoadedBoard);

    EndSequence(10);
    RunTopBarReward();
    RunSeconds(5);
    GameDispatcher::Instance().Dispatch(GameWorldMsg::ReviveGame, Payload{});
    GameDispatcher::Instance().Dispatch(GameWorldMsg::NewGame, Payload{});
    world->tracer = nullptr;

    const ProjectApp::TraceReadResult read = ProjectApp::TraceJson::ReadTrace(out.str());
    ASSERT_FALSE(read.error) << read.error->Text();
    ASSERT_EQ(read.events.size(), 5u) << out.str();
    // Reading by type gives null when the event is of another kind, so these checks also fix the
    // order of the events.
    const auto* second = std::get_if<ProjectApp::TraceRewardBlock>(&read.events[2]);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(std::get_if<ProjectApp::TraceRewardBlock>(&read.events[1]), nullptr);
    // The second reward block's line shows the board with both blocks in place.
    int almighty = 0;
    for (const auto& cell : second->board.cells)
        almighty += cell && cell->type == ProjectApp::TraceBlockType::Almighty ? 1 : 0;
    EXPECT_EQ(almighty, 2);
    const auto* revival = std::get_if<ProjectApp::TraceRevival>(&read.events[3]);
    ASSERT_NE(revival, nullptr);
    EXPECT_EQ(revival->health, 5);
    const auto* restart = std::get_if<ProjectApp::TraceStart>(&read.events[4]);
    ASSERT_NE(restart, nullptr);
    // The restart is written as a new start with the board marked as dealt, unlike the first
    // event, whose board was loaded. It carries the seed again, so a reader can follow the new
    // game from this event on.
    EXPECT_EQ(restart->origin, ProjectApp::TraceOrigin::NewBoard);
    EXPECT_EQ(restart->seed, kRulesSeed);
    EXPECT_EQ(restart->score, 0);
    EXPECT_EQ(restart->health, 5);
    EXPECT_EQ(restart->highest, 5);
}

}  // namespace
