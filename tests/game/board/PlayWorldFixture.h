#pragma once
// A board world that a test builds when it is ready, on the virtual clock,
// with what the world's flow reads and sends recorded.
//
// The local save data is started (a new install: HasFinishLastGame true)
// and the rules' source seeded with kRulesSeed; the gifts switch is set by
// the test (SetGifts) before Build. Build makes "[GamePlay]" with its
// GamePlayWorld, so the world's creation and first entry run inside it.
// The recorders hear the UICtrl ids of the mask, the tip, the rate screen
// and the revival offer, the top bar's reward (CtrlMsg 300024, whose
// continuation a test runs with RunTopBarReward) and the world messages the
// world sends. Pictures are those of BoardFixture: five rows of five tokens,
// the top row first, "0" an Almighty block and "." an empty cell.

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GiftsSwitch.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/Block.h"
#include "game/board/BlockType.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/CameraMgr.h"
#include "support/FrameworkTest.h"

namespace boardtest {

// A board as 5 rows of 5 one-character tokens separated by spaces, the top row
// (y = 4) first: a digit, or "." for an empty cell.
using WorldPicture = std::array<std::string, 5>;

// Empties the world's board and makes the blocks of the picture.
inline void LayOutWorld(ProjectApp::GamePlayWorld& world, const WorldPicture& picture) {
    world.board->ClearAll();
    for (int row = 0; row < 5; ++row) {
        const std::string& line = picture[static_cast<size_t>(row)];
        for (int x = 0; x < 5; ++x) {
            const char token = line[static_cast<size_t>(x * 2)];
            if (token == '.') continue;
            world.createBlockSys->CreateBlock(x, 4 - row, token - '0');
        }
    }
}

// The world's board in the picture form; an Almighty block that took a number reads "A".
inline WorldPicture ReadWorld(const ProjectApp::GamePlayWorld& world) {
    WorldPicture picture;
    for (int row = 0; row < 5; ++row) {
        std::string line;
        for (int x = 0; x < 5; ++x) {
            if (x > 0) line += ' ';
            const ProjectApp::Block* block = world.board->GetBlock(x, 4 - row);
            if (!block)
                line += '.';
            else if (block->Type == ProjectApp::BlockType::Almighty && block->Number != 0)
                line += 'A';
            else
                line += std::to_string(block->Number);
        }
        picture[static_cast<size_t>(row)] = line;
    }
    return picture;
}

class PlayWorldFixture : public qxtest::FrameworkTest {
public:
    using Picture = WorldPicture;

protected:
    static constexpr uint32_t kRulesSeed = 41;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    PlayWorldFixture() {
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        ProjectApp::BoardRandom::SeedRules(kRulesSeed);
        ProjectApp::CameraMgr::Instance().SetRaycastEnabled(true);
        auto& ui = ZendricCore::UICtrlDispatcher::Instance();
        for (uint32_t id : {ProjectApp::UICtrlMsg::OpenCommonMask, ProjectApp::UICtrlMsg::CloseCommonMask,
                            ProjectApp::UICtrlMsg::ShowTip, ProjectApp::UICtrlMsg::OpenRate,
                            ProjectApp::UICtrlMsg::OpenRevival}) {
            ui.AddListener(id, [this, id](const ZendricCore::Payload& payload) {
                uiMessages.push_back(id);
                if (const auto* text = std::any_cast<std::string>(&payload)) tips.push_back(*text);
            });
        }
        ZendricCore::CtrlDispatcher::Instance().AddListener(
            ProjectApp::CtrlMsg::TopBarFly, [this](const ZendricCore::Payload& payload) {
                ++topBarRewards;
                if (const auto* next = std::any_cast<std::function<void()>>(&payload)) topBarNext = *next;
            });
        auto& game = ZendricCore::GameDispatcher::Instance();
        for (uint32_t id :
             {ProjectApp::GameWorldMsg::AlmightyBlockPlaced, ProjectApp::GameWorldMsg::NewGame}) {
            game.AddListener(id, [this, id](const ZendricCore::Payload& payload) {
                worldMessages.push_back(id);
                if (const int* value = std::any_cast<int>(&payload)) worldInts.push_back(*value);
            });
        }
    }
    ~PlayWorldFixture() override {
        // The world goes first, while the services its systems use still run.
        if (host && gamePlayRoot && gamePlayRoot->alive()) {
            host->Destroy(gamePlayRoot);
            Frame();
        }
        if (localData) localData->Dispose();
    }

    void SetGifts(bool on) { info = SetGiftsSwitch(on); }
    void Build() {
        gamePlayRoot = host->CreateObject("[GamePlay]");
        world = gamePlayRoot->AddComponent<ProjectApp::GamePlayWorld>();
    }
    // Hides the root and shows it again: leaving the board and coming back.
    void LeaveAndEnter() {
        gamePlayRoot->SetActive(false);
        Frame();
        gamePlayRoot->SetActive(true);
    }

    void LayOut(const Picture& picture) { LayOutWorld(*world, picture); }
    Picture ReadPicture() const { return ReadWorld(*world); }
    int CountAlmighty() const {
        return static_cast<int>(world->board
                                    ->GetBlocks([](const ProjectApp::Block& b) {
                                        return b.Type == ProjectApp::BlockType::Almighty;
                                    })
                                    .size());
    }
    int BlockCount() const { return static_cast<int>(world->board->GetBlocks().size()); }

    void EndSequence(int combo) {
        ZendricCore::GameDispatcher::Instance().Dispatch(ProjectApp::GameWorldMsg::MoveSequenceEnd,
                                                         ZendricCore::Payload(combo));
    }
    void RunTopBarReward() {
        ASSERT_TRUE(topBarNext) << "no top-bar reward waits";
        std::function<void()> next = std::move(topBarNext);
        topBarNext = nullptr;
        next();
    }
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrameSeconds) Frame(kFrameSeconds);
    }
    static bool BoardInputOn() { return ProjectApp::CameraMgr::Instance().raycastEnabled(); }
    int Count(uint32_t uiId) const {
        int n = 0;
        for (uint32_t id : uiMessages) n += id == uiId ? 1 : 0;
        return n;
    }
    ProjectApp::GameUiSystem& hud() const { return *world->gameUiSys; }

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::shared_ptr<ProjectApp::InfoModel> info;
    engine::SceneObject* gamePlayRoot = nullptr;
    ProjectApp::GamePlayWorld* world = nullptr;
    std::vector<uint32_t> uiMessages;
    std::vector<std::string> tips;
    std::vector<uint32_t> worldMessages;
    std::vector<int> worldInts;
    int topBarRewards = 0;
    std::function<void()> topBarNext;
};

}  // namespace boardtest
