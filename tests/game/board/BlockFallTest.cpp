/*
 * Checks how the board refills after merges: blocks drop to close gaps, new ones enter from above,
 * and a ready-made group is added only when the chain needs one. Tests lay out a picture, set the
 * current and expected combo, call Fall and inspect the cells at once, then run time forward for
 * the delayed FallFinished message. Whether a group was added is read from the trace lines that
 * the fixture collects through its tracer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "BoardFixture.h"
#include "engine/anim/Tween.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/BoardTracer.h"
#include "game/board/GameUiSystem.h"
#include "game/board/trace/TraceWriter.h"
#include "game/data/ComboVOModel.h"
#include "game/defs/GameWorldMsg.h"
#include "support/ConfigFiles.h"

namespace {

using ProjectApp::Block;
using ProjectApp::BlockFallSystem;
using ProjectApp::BoardCell;
using ProjectApp::GameWorldMsg;
using ZendricCore::GameDispatcher;
using ZendricCore::Payload;

class BlockFallTest : public boardtest::BoardFixture {
protected:
    BlockFallTest()
        : tracer(*world,
                 ProjectApp::TraceWriter([this](std::string_view line) { lines.emplace_back(line); })) {
        world->tracer = &tracer;
        GameDispatcher::Instance().AddPriorityListener(GameWorldMsg::FallFinished,
                                                       [this](const Payload&) { ++settled; });
    }
    // The tracer is a member of this class and is destroyed before the base fixture, so the world
    // must drop its pointer first.
    ~BlockFallTest() override { world->tracer = nullptr; }

    BlockFallSystem& fall() const { return *world->blockFallSys; }

    // Whether the last fall's trace line says an assisted group was built.
    bool LastFallAssisted() const {
        // Searches from the newest line back, so earlier falls do not count and lines about other
        // events are skipped.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->find("\"assisted\":true") != std::string::npos) return true;
            if (it->find("\"assisted\":false") != std::string::npos) return false;
        }
        ADD_FAILURE() << "no fall in the trace";
        return false;
    }

    ProjectApp::BoardTracer tracer;
    std::vector<std::string> lines;
    int settled = 0;
};

TEST_F(BlockFallTest, CompactsRefillsFromRowFiveAndSettlesAfterTheDelay) {
    LayOut({
        "1 . 2 . .",
        ". . . . .",
        "3 . 1 . .",
        ". . . . .",
        "2 . . . .",
    });
    // Pointers taken before the fall show that the same blocks moved, rather than new ones with
    // equal numbers. The picture's last line is row 0, so At(0, 0) is the 2 and At(2, 4) the top
    // 2.
    Block* kept = At(0, 0);
    Block* three = At(0, 2);
    Block* one = At(2, 2);
    Block* top = At(2, 4);
    // With both at 0 the chain has already reached its goal, so no assisted group may appear.
    fall().currentCombo = 0;
    fall().ExpectCombo = 0;
    fall().Fall();

    // Column 0: 2, 3, 1 from the bottom; column 2: 1, 2.
    EXPECT_EQ(At(0, 0), kept);
    EXPECT_EQ(At(0, 1), three);
    EXPECT_EQ(At(2, 0), one);
    EXPECT_EQ(At(2, 1), top);
    // Column 0 keeps three blocks and lacks two, column 2 keeps two and lacks three. The sum, 20,
    // is the number of new blocks expected below.
    EXPECT_EQ(fall().emptyCounts, (std::array<int, 5>{2, 5, 3, 5, 5}));

    // The block that kept its row is not animated; the ones that fell are.
    auto& tweens = engine::Tweens::Instance();
    EXPECT_FALSE(tweens.IsTweening(kept->View.get()));
    EXPECT_TRUE(tweens.IsTweening(three->View.get()));
    EXPECT_TRUE(tweens.IsTweening(top->View.get()));

    // Every other cell got a new block, which starts at row 5 of its column.
    int created = 0;
    for (int x = 0; x < 5; ++x) {
        // The kept blocks fill the bottom rows: column 2 has 5 - 3 = 2 of them, so its rows 2 to 4
        // are new.
        const int firstNew = 5 - fall().emptyCounts[static_cast<size_t>(x)];
        for (int y = 0; y < 5; ++y) {
            const Block* block = At(x, y);
            ASSERT_NE(block, nullptr) << x << "," << y;
            const bool isNew = y >= firstNew;
            EXPECT_EQ(fall().newBlockIds.contains(block->id), isNew) << x << "," << y;
            if (!isNew) continue;
            ++created;
            // Row 5 lies just above the board. The views are read before any frame runs, so the
            // tweens have not moved them yet.
            const engine::Vec3 start = board().CellToWorld(x, 5);
            EXPECT_FLOAT_EQ(block->View->position().y, start.y) << x << "," << y;
        }
    }
    EXPECT_EQ(created, 20);
    EXPECT_FALSE(LastFallAssisted());

    // 6878 comes 0.17 s after the fall, not before.
    RunSeconds(0.15f);
    EXPECT_EQ(settled, 0);
    RunSeconds(0.05f);
    EXPECT_EQ(settled, 1);
}

TEST_F(BlockFallTest, SequenceStartForgetsTheLastSequence) {
    fall().newBlockIds = {3, 4};
    fall().currentCombo = 2;
    world->blockMergeSys->BeginSequence();
    EXPECT_TRUE(fall().newBlockIds.empty());
    EXPECT_EQ(fall().currentCombo, 0);
}

TEST_F(BlockFallTest, ExpectComboIsDrawnFromTheScoresTier) {
    // Thresholds 10 and 100: tier 0 below 100 (also below 10), tier 1 from 100 on.
    const std::filesystem::path packaged = temp.path() / "packaged";
    std::filesystem::create_directories(packaged);
    // Only the config parsing should see the temporary folder, so the original path is kept and
    // put back afterwards.
    const std::filesystem::path assets = host->app().packagedDataPath;
    host->app().packagedDataPath = packaged;
    ZendricCore::AppSetting::ClientConfigVersion = "20220507150813";
    ZendricCore::AppSetting::ConfigRollbackEnabled = true;
    // Row 0 holds the thresholds, the other rows their weight in each tier. Each tier has a single
    // nonzero weight, so the draw is certain: a score of 50 gives 4 and 150 gives 7.
    qxtest::WriteClientConfig(packaged, "20220507150813",
                              R"({"Combo":[{"id":0,"weights":[10,100]},{"id":4,"weights":[1,0]},)"
                              R"({"id":7,"weights":[0,1]}]})");
    auto& configs = ZendricCore::ConfigMgr::Instance();
    configs.RegisterConfig(ProjectApp::ComboVOModel::Instance().VOName(),
                           ProjectApp::ComboVOModel::InstancePtr());
    configs.ParseClientConfigs();
    host->app().packagedDataPath = assets;
    ASSERT_EQ(configs.ClientConfigState(), ZendricCore::ConfigGroupState::Parsed);

    struct Case {
        int score;
        int expectCombo;
    };
    for (const Case& c : {Case{0, 4}, Case{50, 4}, Case{150, 7}, Case{5000, 7}}) {
        SCOPED_TRACE(c.score);
        world->gameUiSys->SetScore(c.score);
        // No case expects -1, so a sequence start that draws nothing fails the check.
        fall().ExpectCombo = -1;
        world->blockMergeSys->BeginSequence();
        EXPECT_EQ(fall().ExpectCombo, c.expectCombo);
    }
}

TEST_F(BlockFallTest, AssistedGroupOnlyWhenTheChainNeedsOne) {
    struct Case {
        const char* name;
        boardtest::Picture picture;
        int currentCombo;
        int expectCombo;
        bool assisted;
    };
    // Alternating numbers leave no equal neighbours, so no group waits, and 15 empty cells give
    // room for one.
    const boardtest::Picture twoRows = {". . . . .", ". . . . .", ". . . . .", "1 2 1 2 1", "2 1 2 1 2"};
    const Case cases[] = {
        {"below the expected combo with room and no group", twoRows, 0, 2, true},
        {"the expected combo is reached", twoRows, 2, 2, false},
        {"a group already waits",
         {". . . . .", ". . . . .", ". . . . .", "1 2 1 2 1", "4 4 4 1 2"},
         0,
         2,
         false},
        {"only one cell is empty",
         {"1 2 1 2 .", "2 1 2 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1"},
         0,
         2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.picture);
        // Both values are set directly, because BeginSequence would reset the current combo and
        // draw a new expected one.
        fall().currentCombo = c.currentCombo;
        fall().ExpectCombo = c.expectCombo;
        fall().Fall();
        EXPECT_EQ(LastFallAssisted(), c.assisted);
        if (c.assisted) {
            // The refilled board holds the group the chain check will merge.
            EXPECT_TRUE(world->blockMergeSys->FindMergeCell(0).has_value());
        }
        RunSeconds(3.0f);  // let the chain check finish before the next case
    }
}

}  // namespace
