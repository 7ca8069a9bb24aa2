/*
 * Covers how blocks turn gold and what a merge then sets flying. Messages sent through the
 * dispatchers drive the systems of the fixture's world, and the tests read back block types, coin
 * objects in the scene and the stored daily counter. The chance rule is checked against a copy of
 * the shared random source, which shows both the result and the number of draws used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "GiftsSwitch.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/BoardRandom.h"
#include "game/board/GoldFlySystem.h"
#include "engine/media/CanvasGroup.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"

namespace {

using boardtest::Picture;
using ProjectApp::AppCommonVOStatic;
using ProjectApp::Block;
using ProjectApp::BlockType;
using ProjectApp::GameWorldMsg;
using ProjectApp::GoldFlySystem;

// Every row and column holds 1 to 5 once, so no group stands on the board. The last string is the
// bottom row, so its first character is cell (0, 0).
const Picture kBoard{"1 2 3 4 5", "2 3 4 5 1", "3 4 5 1 2", "4 5 1 2 3", "5 1 2 3 4"};

class GoldFlySystemTest : public boardtest::BoardFixture {
protected:
    // The two settings are statics shared by the whole process. They are saved before a test body
    // can change them, and the destructor puts them back even when an assertion ends the test
    // early.
    GoldFlySystemTest()
        : percent_(AppCommonVOStatic::SpawnFlyGoldPercent), cash_(AppCommonVOStatic::EachFlyOpenPayple) {}
    ~GoldFlySystemTest() override {
        AppCommonVOStatic::SpawnFlyGoldPercent = percent_;
        AppCommonVOStatic::EachFlyOpenPayple = cash_;
    }
    void Post(uint32_t id, ZendricCore::Payload payload = {}) {
        ZendricCore::GameDispatcher::Instance().Dispatch(id, payload);
    }
    // Coin flights now in the scene.
    int Coins() const {
        int count = 0;
        // Coins are recognised by object name, so the count drops only when a flight's object has
        // left the scene.
        for (engine::SceneObject* o : host->AllObjects()) count += o->name() == "fx_goldcoin_enter";
        return count;
    }
    // Whether two copies of the rules' source stand at the same draw.
    static bool SameState(const engine::Random& a, const engine::Random& b) { return a.state() == b.state(); }

    // Holds the model returned by the latest SetGiftsSwitch call; a new call in the same test
    // replaces it.
    std::shared_ptr<ProjectApp::InfoModel> info;

private:
    float percent_;
    int cash_;
};

TEST_F(GoldFlySystemTest, TheChanceIsOneRuleDrawAboveSpawnFlyGoldPercent) {
    AppCommonVOStatic::SpawnFlyGoldPercent = 0.4f;
    int successes = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        // The copy starts at the same state as the shared source. It draws once here while
        // GoldChance draws from the original, so equal states afterwards show that the rule used
        // exactly one draw.
        engine::Random expected = ProjectApp::BoardRandom::Rules();
        const bool chance = GoldFlySystem::GoldChance();
        EXPECT_EQ(chance, expected.Value() > 0.4f);
        ASSERT_TRUE(SameState(expected, ProjectApp::BoardRandom::Rules()));
        successes += chance;
    }
    // A chance of 0.6 per block; 2000 draws keep well inside these bounds.
    EXPECT_GT(successes, draws * 55 / 100);
    // The bounds are 1100 and 1300 around an expected 1200. The standard deviation is about 22, so
    // they lie some four and a half deviations away.
    EXPECT_LT(successes, draws * 65 / 100);
}

TEST_F(GoldFlySystemTest, TheDailyLimitStopsGoldWithoutADrawAndCashModeUsesTheFloatLimit) {
    AppCommonVOStatic::SpawnFlyGoldPercent = -1;  // every draw succeeds
    struct Case {
        const char* name;
        int cashSetting;
        bool gifts;
        int today;
        bool gold;
    };
    // As shipped: FlyGoldDailyLimits[0] is 160000 and FlyPaypleDailyLimits[0] is 500.
    const Case cases[] = {
        {"gold below its limit", 0, true, 159999, true},
        {"gold at its limit", 0, true, 160000, false},
        {"gifts off is not cash mode", 1, false, 600, true},
        {"cash below its limit", 1, true, 499, true},
        {"cash at its limit", 1, true, 500, false},
        {"cash above its limit, below the gold one", 1, true, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppCommonVOStatic::EachFlyOpenPayple = c.cashSetting;
        info = boardtest::SetGiftsSwitch(c.gifts);
        // Cash mode needs the setting at 1 and the gifts switch on. The third row has gifts off,
        // so its 600 is measured against 160000 and still gives gold.
        EXPECT_EQ(GoldFlySystem::IsCashMode(), c.cashSetting == 1 && c.gifts);
        localData->SetTodayFlyGoldReward(c.today);
        const engine::Random before = ProjectApp::BoardRandom::Rules();
        EXPECT_EQ(GoldFlySystem::GoldChance(), c.gold);
        // The random state must move exactly when gold is given: a block refused by the limit
        // leaves the sequence of later draws unchanged.
        EXPECT_EQ(SameState(before, ProjectApp::BoardRandom::Rules()), !c.gold);
    }
}

TEST_F(GoldFlySystemTest, ASequenceEndTurnsOnlyTheNewNormalBlocksGold) {
    Picture picture = kBoard;
    picture[4][0] = '0';  // (0, 0): an Almighty block
    LayOut(picture);
    auto& newIds = world->blockFallSys->newBlockIds;
    // Three blocks are listed as new, one of them Almighty, and (1, 1) is left out. Only the two
    // new Normal blocks may change, so the count over the whole board is 2.
    newIds = {At(0, 0)->id, At(2, 2)->id, At(4, 1)->id};
    AppCommonVOStatic::SpawnFlyGoldPercent = -1;
    Post(GameWorldMsg::MoveSequenceEnd, 1);
    EXPECT_EQ(At(2, 2)->Type, BlockType::Gold);
    EXPECT_EQ(At(4, 1)->Type, BlockType::Gold);
    EXPECT_EQ(At(0, 0)->Type, BlockType::Almighty);
    EXPECT_EQ(At(1, 1)->Type, BlockType::Normal);
    EXPECT_EQ(
        static_cast<int>(board().GetBlocks([](const Block& b) { return b.Type == BlockType::Gold; }).size()),
        2);

    // A draw that never beats the percentage marks nothing.
    LayOut(kBoard);
    // The list is filled again after the second LayOut, with an id read from the board as it now
    // stands.
    newIds = {At(2, 2)->id};
    AppCommonVOStatic::SpawnFlyGoldPercent = 1;
    Post(GameWorldMsg::MoveSequenceEnd, 1);
    EXPECT_EQ(At(2, 2)->Type, BlockType::Normal);
}

TEST_F(GoldFlySystemTest, ANewLoginDayResetsTheDailyCounter) {
    localData->SetTodayFlyGoldReward(4321);
    // This message goes through the control dispatcher, not the game dispatcher that Post uses.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LoginDaysChanged, {});
    EXPECT_EQ(localData->TodayFlyGoldReward(), 0);
}

TEST_F(GoldFlySystemTest, EachMergeStepFliesOneCoinWithGiftsOnAndNoneWithGiftsOff) {
    LayOut(kBoard);
    // A merged gold block returns to Normal with the switch off or on; the switch decides whether
    // a coin flies.
    info = boardtest::SetGiftsSwitch(false);
    At(1, 1)->SetType(BlockType::Gold);
    Post(GameWorldMsg::BlockMerged, At(1, 1));
    EXPECT_EQ(At(1, 1)->Type, BlockType::Normal);
    EXPECT_EQ(Coins(), 0);

    info = boardtest::SetGiftsSwitch(true);
    At(2, 2)->SetType(BlockType::Gold);
    Post(GameWorldMsg::BlockMerged, At(2, 2));
    EXPECT_EQ(At(2, 2)->Type, BlockType::Normal);
    EXPECT_EQ(Coins(), 1);
    // An Almighty target stays as a Normal block of its number.
    At(3, 3)->SetType(BlockType::Almighty);
    // The count rises from 1 to 2 although this target was not gold, so a merge can send a coin
    // from a block of another type. The board has a 5 at (3, 3), and that number outlives the type
    // change.
    Post(GameWorldMsg::BlockMerged, At(3, 3));
    EXPECT_EQ(At(3, 3)->Type, BlockType::Normal);
    EXPECT_EQ(At(3, 3)->Number, 5);
    EXPECT_EQ(Coins(), 2);
    // Three seconds are enough for both flights to end and for their objects to go.
    RunSeconds(3.0f);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GoldFlySystemTest, ACashFlightFadesOutOverOneAndAHalfSecondsAndIsThenGone) {
    world->goldFlySys->FlyCash(2.5f, {0, 0, 0});
    engine::SceneObject* cash = host->Find("paypleReward");
    ASSERT_NE(cash, nullptr);
    auto* group = cash->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // At 0.75 s, half way through the fade, alpha must lie strictly between 0 and 1. The second
    // run ends at 1.6 s, just past the 1.5 s, when the object itself must be gone and not merely
    // transparent.
    RunSeconds(0.75f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    RunSeconds(0.85f);
    EXPECT_EQ(host->Find("paypleReward"), nullptr);
}

}  // namespace
