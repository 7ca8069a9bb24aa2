// A whole game played headless as a player would, with the game started as
// the engine starts it and logged in to the development peer: the board the
// game start entered is played move by move down to health 0, the revival
// offer is taken by a video, the game goes on down to 0 again, the second
// offer is declined and a fresh game starts.

#include <gtest/gtest.h>

#include <utility>

#include "PeerShellTest.h"
#include "engine/gui/GuiStage.h"
#include "framework/core/AppRoots.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/SwapFinder.h"
#include "game/board/screens/RevivalUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "platform/BuildType.h"

namespace {

using ProjectApp::GamePlayWorld;

class GameOnServerTest : public qxtest::PeerShellTest {
protected:
    GamePlayWorld* World() const {
        engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
        return root ? root->GetComponent<GamePlayWorld>() : nullptr;
    }
    static std::shared_ptr<ProjectApp::RevivalUICtrl> Revival() {
        return ZendricCore::ModuleMgr::Instance().GetUICtrl<ProjectApp::RevivalUICtrl>("RevivalUICtrl");
    }
    int Health() const { return World()->gameUiSys->Health(); }

    // Moves until health is 0; a move that merges heals, so the number of moves is bounded.
    bool PlayDownToNoHealth() {
        for (int move = 0; move < 200 && Health() > 0; ++move) {
            const auto swap = ProjectApp::SwapFinder::FirstSwap(*World(), ProjectApp::SwapFinder::SwapKind::Quiet);
            if (!swap) return false;
            GamePlayWorld& world = *World();
            world.board->Swap(world.board->GetBlock(swap->first.x, swap->first.y),
                              world.board->GetBlock(swap->second.x, swap->second.y));
            Advance(1.5f);
        }
        return Health() == 0;
    }
    static void Click(engine::GuiObject* button) {
        ASSERT_NE(button, nullptr);
        // The packages give the buttons no size, so the tap is on the button itself, as the toolkit delivers it.
        EXPECT_TRUE(engine::GuiStage::Instance().TapObject(button));
    }
};

TEST_F(GameOnServerTest, PlaysToNoHealthRevivesByAVideoPlaysOnThenDeclinesAndStartsAgain) {
    // A development build with the developer's ad switch on: the video is granted at once.
    buildType = ZendricPlugin::BuildType::Debug;
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    ASSERT_NE(World(), nullptr) << "the game start enters the board";
    ProjectApp::KVLocalDataCtrl::Instance()->SetAdState(true);
    Advance(3.0f);

    ASSERT_TRUE(PlayDownToNoHealth());
    Advance(2.5f);
    ASSERT_NE(Revival()->view(), nullptr) << "the revival offer opens at health 0";
    Click(Revival()->view()->binding()->btn_revive.get());
    Advance(1.0f);
    EXPECT_EQ(Revival()->view(), nullptr);
    EXPECT_EQ(Health(), 5) << "revived with full health";
    EXPECT_FALSE(ProjectApp::KVLocalDataCtrl::Instance()->HasFinishLastGame());

    ASSERT_TRUE(PlayDownToNoHealth());
    Advance(2.5f);
    ASSERT_NE(Revival()->view(), nullptr) << "the second offer";
    Click(Revival()->view()->binding()->btn_giveUp.get());
    Advance(1.0f);
    EXPECT_EQ(Revival()->view(), nullptr);
    EXPECT_EQ(Health(), 5);
    EXPECT_EQ(World()->gameUiSys->Score(), 0) << "a fresh game";
    EXPECT_FALSE(ProjectApp::KVLocalDataCtrl::Instance()->HasFinishLastGame())
        << "the fresh game is the one the next entry continues";
}

}  // namespace
