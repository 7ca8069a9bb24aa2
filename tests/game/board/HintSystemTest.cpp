/*
 * Tests the move hint: which swap it picks, when the pair is marked and starts to pulse, and which
 * messages cancel or restart it. The end of a sequence, a placed Almighty block and a new game
 * each lead to a search of the board 1.5 s later. A sequence start drops the pending task as well
 * as a marked pair, while a press clears a marked pair but lets a pending task run on. The checks
 * sit shortly before and after each deadline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BoardFixture.h"
#include "GiftsSwitch.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/HintSystem.h"
#include "game/defs/GameWorldMsg.h"

namespace {

using boardtest::Picture;
using ProjectApp::Block;
using ProjectApp::BlockType;
using ProjectApp::GameWorldMsg;

// The first cell, column-major, is (0, 0): its 2 moved up into (0, 1) joins the 2s at (1, 1) and (2, 1).
const Picture kUpSwap{"4 5 4 5 4", "5 4 5 4 5", "4 5 4 5 4", "3 2 2 5 4", "2 1 3 1 3"};
// No cell of column 0 has a swap; (1, 2)'s 3 moved left into (0, 2) joins the 3s at (0, 1) and (0, 0).
const Picture kLeftSwap{"4 5 4 5 4", "5 4 5 4 5", "1 3 1 3 1", "3 2 3 2 3", "3 2 3 1 1"};
// Every row and column holds 1 to 5 once: no swap completes a group.
const Picture kNoSwap{"1 2 3 4 5", "2 3 4 5 1", "3 4 5 1 2", "4 5 1 2 3", "5 1 2 3 4"};

class HintSystemTest : public boardtest::BoardFixture {
protected:
    ProjectApp::HintSystem& hint() { return *world->hintSys; }
    void Post(uint32_t id, ZendricCore::Payload payload = {}) {
        ZendricCore::GameDispatcher::Instance().Dispatch(id, payload);
    }
    static float ScaleOf(const Block* block) { return block->View->localScale().x; }

    std::shared_ptr<ProjectApp::InfoModel> info;
};

TEST_F(HintSystemTest, TheFirstSwapUpOrElseLeftIsMarkedAfterOneAndAHalfSeconds) {
    struct Case {
        const char* name;
        Picture picture;
        int x, y, partnerX, partnerY;
    };
    // Each row names the block that moves and the neighbour it trades places with: up adds 1 to y,
    // left takes 1 from x.
    const Case cases[] = {
        {"up", kUpSwap, 0, 0, 0, 1},
        {"left", kLeftSwap, 1, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.picture);
        Post(GameWorldMsg::MoveSequenceEnd, 1);
        RunSeconds(1.4f);
        // At 1.4 s the task is still waiting. At 1.6 s it has run, so the blocks are set and
        // hintTask is null again.
        EXPECT_EQ(hint().hintBlock, nullptr);
        EXPECT_NE(hint().hintTask, nullptr);
        RunSeconds(0.2f);
        EXPECT_EQ(hint().hintBlock, At(c.x, c.y));
        EXPECT_EQ(hint().partnerBlock, At(c.partnerX, c.partnerY));
        EXPECT_EQ(hint().hintTask, nullptr);
        // Clears this case's hint, so that the next case starts with nothing marked.
        Post(GameWorldMsg::MoveSequenceStart);
        EXPECT_EQ(hint().hintBlock, nullptr);
    }
}

TEST_F(HintSystemTest, TheMarkedPairStartsPulsingTwoAndAHalfSecondsAfterTheHint) {
    LayOut(kUpSwap);
    Post(GameWorldMsg::MoveSequenceEnd, 1);
    // The pair is marked at 1.5 s and this run stops at 3.9 s, 0.1 s before the pulse is due. The
    // next 0.25 s ends at 4.15 s, with the pulse under way.
    RunSeconds(1.5f + 2.4f);
    ASSERT_EQ(hint().hintBlock, At(0, 0));
    EXPECT_FLOAT_EQ(ScaleOf(At(0, 0)), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(At(0, 1)), 1.0f);
    RunSeconds(0.25f);
    EXPECT_GT(ScaleOf(At(0, 0)), 1.0f);
    EXPECT_GT(ScaleOf(At(0, 1)), 1.0f);
    // The 2 at (1, 1) belongs to the group the swap would complete, but it is not one of the two
    // swapped blocks and keeps its scale.
    EXPECT_FLOAT_EQ(ScaleOf(At(1, 1)), 1.0f);

    // A press clears the pulsing pair back to its rest scale.
    Post(GameWorldMsg::BlockPressed);
    EXPECT_EQ(hint().hintBlock, nullptr);
    EXPECT_EQ(hint().partnerBlock, nullptr);
    EXPECT_FLOAT_EQ(ScaleOf(At(0, 0)), 1.0f);
    // Waiting on after the press shows that the pulse has stopped, and was not just set back for a
    // moment.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(At(0, 1)), 1.0f);
}

TEST_F(HintSystemTest, APressBeforeTheHintKeepsTheTimerSoTheHintStillComes) {
    LayOut(kUpSwap);
    Post(GameWorldMsg::MoveSequenceEnd, 1);
    RunSeconds(0.5f);
    // Nothing is marked yet, so the press has no pair to clear. The two runs add up to 1.6 s, so
    // the hint arrives on its first schedule.
    Post(GameWorldMsg::BlockPressed);
    EXPECT_NE(hint().hintTask, nullptr);
    RunSeconds(1.1f);
    EXPECT_EQ(hint().hintBlock, At(0, 0));
}

TEST_F(HintSystemTest, AComboOfCombo5OrMoreWithGiftsOnSchedulesNoHint) {
    struct Case {
        int combo;
        bool gifts;
        bool hinted;
    };
    // combo5 is 5 as the game ships.
    const Case cases[] = {
        {5, true, false}, {8, true, false}, {4, true, true}, {5, false, true}, {0, true, true}};
    LayOut(kUpSwap);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "combo " << c.combo << " gifts " << c.gifts);
        info = boardtest::SetGiftsSwitch(c.gifts);
        // Clears what the case before left behind. Otherwise the hint from combo 4 would still be
        // marked and the next row would pass without a new one.
        Post(GameWorldMsg::MoveSequenceStart);
        Post(GameWorldMsg::MoveSequenceEnd, c.combo);
        RunSeconds(1.6f);
        EXPECT_EQ(hint().hintBlock != nullptr, c.hinted);
    }
}

TEST_F(HintSystemTest, ASequenceStartCancelsThePendingHintAndANewScheduleReplacesIt) {
    LayOut(kUpSwap);
    Post(GameWorldMsg::MoveSequenceEnd, 1);
    RunSeconds(1.0f);
    Post(GameWorldMsg::MoveSequenceStart);
    EXPECT_EQ(hint().hintTask, nullptr);
    // By now 2 s have passed since the end message, so a task that had survived the start would
    // have marked its pair.
    RunSeconds(1.0f);
    EXPECT_EQ(hint().hintBlock, nullptr);

    // Each schedule starts the 1.5 s afresh.
    Post(GameWorldMsg::AlmightyBlockPlaced);
    RunSeconds(1.0f);
    // The second schedule comes 1 s after the first. The first would have fired within the next
    // second, but the second is then only 1 s old; 0.6 s more takes it past its own deadline.
    Post(GameWorldMsg::AlmightyBlockPlaced);
    RunSeconds(1.0f);
    EXPECT_EQ(hint().hintBlock, nullptr);
    RunSeconds(0.6f);
    EXPECT_EQ(hint().hintBlock, At(0, 0));
}

TEST_F(HintSystemTest, ANewGameIsHintedWhateverItsBestScoreAndAStrayPayloadCountsAsNone) {
    // With gifts on, 1200 would suppress the hint if it were taken for a combo, so the hint that
    // follows shows that a new game's number is not read that way.
    info = boardtest::SetGiftsSwitch(true);
    // The world deals the new game's board on the same message; the hint then runs on this one.
    Post(GameWorldMsg::NewGame, 1200);
    LayOut(kUpSwap);
    RunSeconds(1.6f);
    EXPECT_EQ(hint().hintBlock, At(0, 0));

    Post(GameWorldMsg::MoveSequenceStart);
    // The text is not converted to a number: the payload is logged and counts as no combo, so the
    // hint is still scheduled although 7 would have suppressed it.
    Post(GameWorldMsg::MoveSequenceEnd, std::string("7"));
    EXPECT_TRUE(log.Contains("hint payload is not an int"));
    RunSeconds(1.6f);
    EXPECT_EQ(hint().hintBlock, At(0, 0));
}

TEST_F(HintSystemTest, ABoardWithoutASwapMarksNothingAndTheSearchLeavesAnAlmightyBlockAWildcard) {
    Picture picture = kNoSwap;
    picture[4][0] = '0';  // (0, 0) becomes an Almighty block
    LayOut(picture);
    ASSERT_EQ(At(0, 0)->Type, BlockType::Almighty);
    // The direct call runs the search at once, without the timer. Whatever it finds, the wildcard
    // must come out with number 0 and its type intact.
    hint().ShowHint();
    EXPECT_EQ(At(0, 0)->Number, 0);
    EXPECT_EQ(At(0, 0)->Type, BlockType::Almighty);

    LayOut(kNoSwap);
    hint().ShowHint();
    // Both pointers must be null although a search has already run on another board in this test.
    EXPECT_EQ(hint().hintBlock, nullptr);
    EXPECT_EQ(hint().partnerBlock, nullptr);
}

}  // namespace
