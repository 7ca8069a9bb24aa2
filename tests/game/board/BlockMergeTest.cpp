#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/BlockNumberChangedData.h"
#include "game/board/BlockSliderChangedData.h"
#include "game/board/BlockType.h"
#include "game/board/GameUiSystem.h"
#include "game/board/MergeData.h"
#include "game/defs/GameWorldMsg.h"

namespace {

using ProjectApp::BlockMergeSystem;
using ProjectApp::BlockType;
using ProjectApp::BoardCell;
using ProjectApp::GameWorldMsg;
using ProjectApp::MergeData;
using ZendricCore::GameDispatcher;
using ZendricCore::Payload;

// The board as the 6886 listeners find it, before the fall runs.
struct FallStartView {
    MergeData data;
    boardtest::Picture picture;
    int score = 0;
    int health = 0;
};

class BlockMergeTest : public boardtest::BoardFixture {
protected:
    BlockMergeTest() {
        ZendricCore::LogUtil::EnableLog(true, nullptr);
        ZendricCore::AudioMgr::ClipLoader = [this](const std::string& path) {
            clips.push_back(path);
            return engine::AudioClipPtr{};
        };
        auto& dispatcher = GameDispatcher::Instance();
        for (uint32_t id :
             {GameWorldMsg::MoveSequenceStart, GameWorldMsg::MergeStart, GameWorldMsg::BlockMerged,
              GameWorldMsg::ComboStep, GameWorldMsg::MergeStepDone, GameWorldMsg::FallStart,
              GameWorldMsg::FallFinished, GameWorldMsg::MoveSequenceEnd}) {
            // Priority: recorded when raised, before the listeners that raise the next ones.
            dispatcher.AddPriorityListener(id, [this, id](const Payload&) { messages.push_back(id); });
        }
        dispatcher.AddListener(GameWorldMsg::MergeStepDone,
                               [this](const Payload& p) { steps.push_back(std::any_cast<MergeData>(p)); });
        dispatcher.AddListener(GameWorldMsg::MoveSequenceEnd,
                               [this](const Payload& p) { ends.push_back(std::any_cast<int>(p)); });
        // A priority listener runs before the fall system's, so it sees the step's own result.
        dispatcher.AddPriorityListener(GameWorldMsg::FallStart, [this](const Payload& p) {
            fallStarts.push_back({std::any_cast<MergeData>(p), ReadPicture(), ui().Score(), ui().Health()});
        });
    }
    ~BlockMergeTest() override { ZendricCore::AudioMgr::ClipLoader = nullptr; }

    ProjectApp::GameUiSystem& ui() const { return *world->gameUiSys; }
    BlockMergeSystem& merge() const { return *world->blockMergeSys; }

    void Swapped(BoardCell first, BoardCell second) {
        GameDispatcher::Instance().Dispatch(GameWorldMsg::BlocksSwapped,
                                            Payload{ProjectApp::BlockSliderChangedData{first, second, true}});
    }
    // Long enough for a few steps with their falls and chain checks.
    void RunSequence() { RunSeconds(3.0f); }

    std::vector<std::string> clips;
    std::vector<uint32_t> messages;
    std::vector<MergeData> steps;
    std::vector<int> ends;
    std::vector<FallStartView> fallStarts;
};

TEST_F(BlockMergeTest, LineOfThreeMergesIntoTheMovedBlock) {
    LayOut({
        ". . . . .",
        ". . . . .",
        ". . . . .",
        ". . 1 . .",
        "3 3 3 . .",
    });
    ui().SetScore(0);
    ui().SetHealth(5);
    Swapped(BoardCell{2, 1}, BoardCell{2, 0});
    EXPECT_EQ(ui().Health(), 4);  // the swap's cost

    RunSeconds(0.1f);  // the removals wait 0.2 s
    ASSERT_NE(At(0, 0), nullptr);
    ASSERT_NE(At(1, 0), nullptr);
    EXPECT_TRUE(fallStarts.empty());

    RunSequence();
    ASSERT_EQ(fallStarts.size(), 1u);
    const FallStartView& step = fallStarts[0];
    EXPECT_EQ(step.data.combo, 1);
    EXPECT_EQ(step.data.cell, (BoardCell{2, 0}));
    // The two others are gone before 6886, the moved block is a 4.
    EXPECT_EQ(step.picture[4], ". . 4 . .");
    EXPECT_EQ(step.score, 60);  // 2 x 3 x 10
    EXPECT_EQ(step.health, 5);  // 5 - 1 + 1

    const std::vector<uint32_t> expected = {
        GameWorldMsg::MoveSequenceStart, GameWorldMsg::MergeStart,      GameWorldMsg::BlockMerged,
        GameWorldMsg::ComboStep,         GameWorldMsg::MergeStepDone,   GameWorldMsg::FallStart,
        GameWorldMsg::FallFinished,      GameWorldMsg::MoveSequenceEnd,
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(ends, (std::vector<int>{1}));
    EXPECT_EQ(merge().Combo, 0);
    EXPECT_EQ(clips, (std::vector<std::string>{"Audio/sound_merge_01"}));
}

TEST_F(BlockMergeTest, RemovalsRunBeforeTheFallEvenWhenTheirTimersAreLate) {
    LayOut({
        ". . . . .",
        ". . . . .",
        ". . . . .",
        ". . 1 . .",
        "3 3 3 . .",
    });
    ui().SetScore(0);
    Swapped(BoardCell{2, 1}, BoardCell{2, 0});
    // The removal timers are dropped, as if the timer ran after the bump's
    // routine: the bump must still empty the removed cells before 6886.
    ZendricCore::TimerUtil::GetTimer()->ClearAll();
    RunSequence();
    ASSERT_EQ(fallStarts.size(), 1u);
    EXPECT_EQ(fallStarts[0].picture[4], ". . 4 . .");
    EXPECT_EQ(fallStarts[0].score, 60);
}

TEST_F(BlockMergeTest, TShapeMergesIntoItsMiddleAtOnce) {
    LayOut({
        ". . . . .",
        ". . . . .",
        ". . . . .",
        ". 5 5 5 .",
        ". . 5 . .",
    });
    ui().SetScore(40);
    GameDispatcher::Instance().Dispatch(GameWorldMsg::BlockNumberChanged,
                                        Payload{ProjectApp::BlockNumberChangedData{{2, 1}, 1, false}});
    RunSeconds(0.1f);
    EXPECT_NE(At(1, 1), nullptr);
    EXPECT_NE(At(3, 1), nullptr);
    EXPECT_NE(At(2, 0), nullptr);

    RunSequence();
    ASSERT_EQ(fallStarts.size(), 1u);
    // All three leaves went in the same step, before its 6886.
    EXPECT_EQ(fallStarts[0].picture[3], ". . 6 . .");
    EXPECT_EQ(fallStarts[0].picture[4], ". . . . .");
    EXPECT_EQ(fallStarts[0].score, 40 + 150);  // 3 x 5 x 10
    EXPECT_EQ(ends, (std::vector<int>{1}));
}

TEST_F(BlockMergeTest, SwapWithTwoGroupsChainsWithComboTwo) {
    // After the swap of (3, 0) and (4, 0): the 3s at x = 4 merge first, into
    // the moved block; the 5s merge in the chain check, into their lowest,
    // leftmost cell. The 1s and 2s form pairs at most, also after each
    // compaction, so the chain stops there.
    LayOut({
        "1 2 1 2 2",
        "2 1 2 1 1",
        "1 2 1 2 3",
        "2 1 2 1 3",
        "1 5 5 5 3",
    });
    ui().SetScore(0);
    Swapped(BoardCell{3, 0}, BoardCell{4, 0});
    RunSequence();

    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].combo, 1);
    EXPECT_EQ(steps[0].cell, (BoardCell{4, 0}));
    EXPECT_EQ(steps[1].combo, 2);
    EXPECT_EQ(steps[1].cell, (BoardCell{1, 0}));
    ASSERT_GE(fallStarts.size(), 2u);
    EXPECT_EQ(fallStarts[0].score, 60);        // 2 x 3 x 10
    EXPECT_EQ(fallStarts[1].score, 60 + 100);  // then 2 x 5 x 10
    EXPECT_EQ(fallStarts[1].picture[4], "1 6 . . 4");
    EXPECT_EQ(ends, (std::vector<int>{2}));
}

TEST_F(BlockMergeTest, HealthOfASwap) {
    struct Case {
        const char* name;
        boardtest::Picture picture;
        int healthBefore;
        int healthAfter;
        int combo;
    };
    const Case cases[] = {
        {"a merging swap gives the health back",
         {". . . . .", ". . . . .", ". . . . .", ". . 1 . .", "3 3 3 . ."},
         5,
         5,
         1},
        {"a swap without a merge costs the last unit",
         {". . . . .", ". . . . .", ". . . . .", ". . 1 . .", "3 2 3 . ."},
         1,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        LayOut(c.picture);
        ui().SetHealth(c.healthBefore);
        Swapped(BoardCell{2, 1}, BoardCell{2, 0});
        RunSequence();
        EXPECT_EQ(ui().Health(), c.healthAfter);
        EXPECT_EQ(ends, (std::vector<int>{c.combo}));
    }
}

TEST_F(BlockMergeTest, AlmightyTargetTakesTheNumberOfItsGroup) {
    LayOut({
        ". . . . .",
        ". . . . .",
        ". . . . .",
        "3 3 . . .",
        ". 0 . . .",
    });
    localData->SetIsRewardAlmighty(false);
    ui().SetScore(0);
    merge().BeginSequence();
    GameDispatcher::Instance().Dispatch(GameWorldMsg::FallFinished, Payload{});  // the chain check
    RunSequence();

    ASSERT_GE(fallStarts.size(), 1u);
    EXPECT_EQ(fallStarts[0].data.cell, (BoardCell{1, 0}));  // the lowest cell of the group
    EXPECT_EQ(fallStarts[0].picture[3], ". . . . .");       // both 3s removed
    EXPECT_EQ(fallStarts[0].picture[4], ". 4 . . .");       // a Normal 4 now
    EXPECT_EQ(fallStarts[0].score, 60);
    EXPECT_TRUE(localData->IsRewardAlmighty());
    EXPECT_TRUE(log.Contains("BlockType.Almighty:3"));
}

TEST_F(BlockMergeTest, TestOnlyScansLeaveTheWildcard) {
    // The 3 at (2, 0) moved onto the Almighty block at (1, 0) would join the
    // 3s above it; the hint's scans see that but must not give it a number.
    LayOut({
        ". . . . .",
        ". . . . .",
        ". 3 . . .",
        ". 3 . . .",
        ". 0 3 . .",
    });
    log.Clear();
    EXPECT_TRUE(merge().SwapWouldMerge(BoardCell{2, 0}, BoardCell{1, 0}));
    EXPECT_EQ(merge().FindHintSwap(), (BoardCell{2, 0}));
    EXPECT_EQ(merge().FindMergeCell(0), (BoardCell{1, 0}));
    EXPECT_TRUE(merge().CanMergeAt(BoardCell{1, 0}, 0));
    EXPECT_EQ(At(1, 0)->Number, 0);
    EXPECT_EQ(At(1, 0)->Type, BlockType::Almighty);
    EXPECT_FALSE(log.Contains("BlockType.Almighty"));
}

TEST_F(BlockMergeTest, MergeSoundCyclesThroughSeven) {
    struct Case {
        int comboBefore;
        const char* clip;
    };
    // The first merge of a sequence, the seventh and the eighth.
    const Case cases[] = {
        {0, "Audio/sound_merge_01"}, {6, "Audio/sound_merge_00"}, {7, "Audio/sound_merge_01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comboBefore);
        clips.clear();
        LayOut({". . . . .", ". . . . .", ". . . . .", ". . 1 . .", "3 3 3 . ."});
        merge().Combo = c.comboBefore;
        merge().MergeInto(BoardCell{2, 0});
        RunSeconds(0.25f);
        EXPECT_EQ(clips, (std::vector<std::string>{c.clip}));
        RunSequence();
    }
}

}  // namespace
