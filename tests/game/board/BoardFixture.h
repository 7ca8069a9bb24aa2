#pragma once
// A board world on the virtual clock, for the board's tests.
//
// The fixture starts what the board reads: the local save data
// (KVLocalDataCtrl, HighestNumber 5 unless a test sets it), seeds the rules'
// random source with kRulesSeed, and makes the game-play root "[GamePlay]"
// with a GamePlayWorld (every system built, in the world's order). Its
// assetLoader stays null, so block views come from "Prefab/Board/Block"
// through the board templates' own loader.
// The dispatcher, tweens, audio and timers are the framework's shared ones,
// started afresh by FrameworkTest. Nothing is laid out: call LayOut or
// createBlockSys->InitBoard().
//
// Pictures are 5 rows of 5 tokens separated by spaces, the top row (y = 4)
// first: a number, "0" for an Almighty block whose number is 0, "." or "-1"
// for an empty cell. Picture() reads the board back in the same form; an
// Almighty block that took a number reads "A<number>".

#include <array>
#include <memory>
#include <string>

#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/PropModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "support/FrameworkTest.h"

namespace boardtest {

using Picture = std::array<std::string, 5>;

class BoardFixture : public qxtest::FrameworkTest {
protected:
    static constexpr uint32_t kRulesSeed = 27;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    BoardFixture();
    ~BoardFixture() override;

    // Empties the board (blocks back to the pool), then creates the picture's
    // blocks with CreateBlock. A token that is no number fails the test.
    void LayOut(const Picture& picture);
    // The board now, in the picture form.
    Picture ReadPicture() const;

    // Frames of kFrameSeconds until `seconds` of game time have passed.
    void RunSeconds(float seconds);
    void RunFrames(int frames);

    ProjectApp::Board& board() const { return *world->board; }
    ProjectApp::CreateBlockSystem& creator() const { return *world->createBlockSys; }
    ProjectApp::Block* At(int x, int y) const { return world->board->GetBlock(x, y); }

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::shared_ptr<ProjectApp::PropModel> propModel;
    engine::SceneObject* gamePlayRoot = nullptr;
    ProjectApp::GamePlayWorld* world = nullptr;
};

}  // namespace boardtest
