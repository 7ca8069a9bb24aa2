// A whole game played headless as a player would, with the game started as
// the engine starts it and logged in to the development peer: the board the
// game start entered is played move by move down to health 0, the revival
// offer is taken by a video, the game goes on down to 0 again, the second
// offer is declined and a fresh game starts.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "PeerShellTest.h"
#include "engine/gui/GuiEvents.h"
#include "framework/core/AppRoots.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/screens/RevivalUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "platform/BuildType.h"

namespace {

using ProjectApp::BoardCell;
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

    // Two neighbouring cells whose swap merges nothing, as a losing player
    // would pick them; none when every swap merges.
    std::optional<std::pair<BoardCell, BoardCell>> QuietSwap() const {
        GamePlayWorld& world = *World();
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                for (const BoardCell to : {BoardCell{x + 1, y}, BoardCell{x, y + 1}}) {
                    const BoardCell from{x, y};
                    if (!world.board->IsInside(to.x, to.y)) continue;
                    const ProjectApp::Block* a = world.board->GetBlock(from.x, from.y);
                    const ProjectApp::Block* b = world.board->GetBlock(to.x, to.y);
                    if (!a || !b || a->Number == 0 || b->Number == 0 || a->Number == b->Number) continue;
                    if (world.boardSearchSys->FindGroupAfterMove(from, to, a->Number).size() >= 2) continue;
                    if (world.boardSearchSys->FindGroupAfterMove(to, from, b->Number).size() >= 2) continue;
                    return std::pair{from, to};
                }
            }
        }
        return std::nullopt;
    }
    // Moves until health is 0; a move that merges heals, so the number of moves is bounded.
    bool PlayDownToNoHealth() {
        for (int move = 0; move < 200 && Health() > 0; ++move) {
            const auto swap = QuietSwap();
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
        engine::GuiEvent event;
        event.sender = event.initiator = button;
        button->onClick().Call(event);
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
