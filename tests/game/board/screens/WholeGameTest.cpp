// A whole game on the board with the revival offer in front of it: played to
// health 0, revived by a video, played on, then given up and restarted; and
// the player's moves on the board while the offer's answer is on its way.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/board/PlayWorldFixture.h"
#include "game/board/VideoChannel.h"
#include "engine/gui/GuiStage.h"
#include "framework/core/AppRoots.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/screens/RevivalUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"
#include "game/ui/CameraMgr.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::RevivalUI;

using Picture = boardtest::WorldPicture;

// No group anywhere, and none after swapping the two blocks at the bottom left.
// clang-format off
const Picture kQuietBoard{
    "1 2 3 4 1",
    "2 3 4 1 2",
    "3 4 1 2 3",
    "4 1 2 3 4",
    "1 2 3 4 1",
};
// clang-format on

class WholeGameTest : public qxtest::FrameworkTest {
protected:
    WholeGameTest() {
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        // The game's cameras, so that blocking screens switch the board's input as in the game.
        frameRoot = host->CreateObject(ZendricCore::AppRoots::ZendricFrameName);
        ZendricCore::AppRoots::Set(ZendricCore::AppRoots::ZendricFrameName, frameRoot);
        cameras->Init();
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        boardtest::StartVideoChannel(&videosShown);
        ProjectApp::BoardRandom::SeedRules(5);
        revival.Init();
        root = host->CreateObject("[GamePlay]");
        world = root->AddComponent<ProjectApp::GamePlayWorld>();
    }
    ~WholeGameTest() override {
        mgr().SetTweenEnabled(false);
        mgr().CloseAllUI();
        revival.Dispose();
        if (root && root->alive()) {
            host->Destroy(root);
            Frame();
        }
        cameras->Dispose();
        boardtest::StopVideoChannel();
        localData->Dispose();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }
    void LayOut(const Picture& picture) { boardtest::LayOutWorld(*world, picture); }
    Picture ReadPicture() const { return boardtest::ReadWorld(*world); }
    // The player slides the bottom-left block one cell right; nothing merges.
    void PlayAQuietMove() {
        world->board->Swap(world->board->GetBlock(0, 0), world->board->GetBlock(1, 0));
        Advance(1.5f);
    }
    // A player who slides the bottom-left block right in the first frame
    // the board takes input, as the play scripts do; true when a swap began.
    bool SwapAtBottomLeftIfTheBoardTakesIt() {
        ProjectApp::Board& board = *world->board;
        if (!BoardInputOn() || board.swapping) return false;
        board.Swap(board.GetBlock(0, 0), board.GetBlock(1, 0));
        return true;
    }
    static void Click(engine::GuiObject* button) {
        ASSERT_NE(button, nullptr);
        // The packages give the buttons no size, so the tap is on the button itself, as the toolkit delivers it.
        EXPECT_TRUE(engine::GuiStage::Instance().TapObject(button));
    }
    bool OfferShown() const { return revival.view() != nullptr; }
    int health() const { return world->gameUiSys->Health(); }
    static bool BoardInputOn() { return ProjectApp::CameraMgr::Instance().raycastEnabled(); }

    engine::SceneObject* frameRoot = nullptr;
    // Held here: a disposed manager lives only to the end of its frame otherwise.
    std::shared_ptr<ProjectApp::CameraMgr> cameras = ProjectApp::CameraMgr::InstancePtr();
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    ProjectApp::RevivalUICtrl revival;
    engine::SceneObject* root = nullptr;
    ProjectApp::GamePlayWorld* world = nullptr;
    int videosShown = 0;
};

TEST_F(WholeGameTest, LosesIsRevivedByAVideoPlaysOnThenGivesUpAndStartsAgain) {
    LayOut(kQuietBoard);
    world->gameUiSys->SetScore(260);
    world->gameUiSys->SetHealth(1);

    // The last health point goes: the tip, then 2 s later the offer.
    PlayAQuietMove();
    ASSERT_EQ(health(), 0);
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(BoardInputOn());
    Advance(1);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(localData->TodayRevivalCount(), 1);
    const Picture lost = ReadPicture();

    // Revive by a video: the same board and score with full health.
    Click(revival.view()->binding()->btn_revive.get());
    ASSERT_EQ(videosShown, 1);
    boardtest::AnswerVideo(true);
    Advance(0.5f);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(health(), 5);
    EXPECT_EQ(ReadPicture(), lost);
    EXPECT_EQ(world->gameUiSys->Score(), 260);
    EXPECT_FALSE(localData->HasFinishLastGame());

    // Play on, down to 0 again: a second offer, which the player gives up.
    for (int move = 0; move < 5; ++move) PlayAQuietMove();
    ASSERT_EQ(health(), 0);
    Advance(2);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(localData->TodayRevivalCount(), 2);
    Click(revival.view()->binding()->btn_giveUp.get());
    Advance(0.5f);

    // A fresh game, saved as the one to continue.
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(health(), 5);
    EXPECT_EQ(world->gameUiSys->Score(), 0);
    EXPECT_EQ(localData->HighestNumber(), 5);
    EXPECT_FALSE(localData->HasFinishLastGame());
    const Picture fresh = ReadPicture();
    EXPECT_NE(fresh, lost);
    root->SetActive(false);
    Frame();
    root->SetActive(true);
    EXPECT_EQ(ReadPicture(), fresh);
    EXPECT_EQ(health(), 5);
}

// How the player ends the offer, and what the game then starts from.
enum class OfferEnd { GiveUp, VideoRevive };

class OfferAnswerTest : public WholeGameTest, public ::testing::WithParamInterface<OfferEnd> {};

// The answer comes 0.3 s after the offer's close; a swap begun meanwhile would
// land its two blocks on the board the answer leaves and cost it a health point.
TEST_P(OfferAnswerTest, NoMoveBetweenTheOffersCloseAndItsAnswerSoTheGameStartsAsTheAnswerLeftIt) {
    LayOut(kQuietBoard);
    world->gameUiSys->SetHealth(1);
    PlayAQuietMove();
    Advance(2);
    ASSERT_TRUE(OfferShown());
    const Picture lost = ReadPicture();

    int swaps = 0;
    std::optional<Picture> answered;
    auto& game = ZendricCore::GameDispatcher::Instance();
    game.AddListener(ProjectApp::GameWorldMsg::BlocksSwapped, [&](const ZendricCore::Payload&) { ++swaps; });
    // Heard after the world's own listener: the board as the answer left it.
    for (uint32_t id : {ProjectApp::GameWorldMsg::NewGame, ProjectApp::GameWorldMsg::ReviveGame}) {
        game.AddListener(id, [&](const ZendricCore::Payload&) { answered = ReadPicture(); });
    }

    if (GetParam() == OfferEnd::GiveUp) {
        Click(revival.view()->binding()->btn_giveUp.get());
    } else {
        Click(revival.view()->binding()->btn_revive.get());
        boardtest::AnswerVideo(true);
    }
    // The player tries a move every frame until the answer comes.
    for (int frame = 0; frame < 60 && !answered; ++frame) {
        EXPECT_FALSE(SwapAtBottomLeftIfTheBoardTakesIt()) << "the board took a move in frame " << frame;
        Frame(0.02f);
    }
    ASSERT_TRUE(answered.has_value());
    if (GetParam() == OfferEnd::VideoRevive) {
        EXPECT_EQ(*answered, lost);
    }
    Advance(1.5f);
    EXPECT_EQ(swaps, 0);
    EXPECT_EQ(ReadPicture(), *answered);
    EXPECT_EQ(health(), 5);
    EXPECT_FALSE(localData->HasFinishLastGame());

    // Once answered, the board takes the player's moves again.
    EXPECT_TRUE(SwapAtBottomLeftIfTheBoardTakesIt());
    Advance(1.5f);
    EXPECT_EQ(swaps, 1);
}

INSTANTIATE_TEST_SUITE_P(OfferEnds, OfferAnswerTest, ::testing::Values(OfferEnd::GiveUp, OfferEnd::VideoRevive),
                         [](const auto& info) {
                             return std::string(info.param == OfferEnd::GiveUp ? "GiveUp" : "VideoRevive");
                         });

}  // namespace
