// The seasonal spin board on the virtual clock: new boards, the target pick,
// the highlight's steps and delays, and the paying of a watched spin, also
// when the screen closes before the highlight stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SeasonalTest.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"

namespace {

using namespace ProjectApp;
using seasonaltest::SeasonalTest;

// Plays the spin board through the real button, a simulated video result and small clock frames,
// then compares the stored board before and after. A watched video picks a target among unfinished
// slots whose type can be won, the highlight walks to it, and the payment marks the slot finished
// and posts one reward request. The helpers rely on that order: StoreBoard comes before the screen
// opens or the spin starts, and the board is copied before the click.
class ChristmasSpinTest : public SeasonalTest {
protected:
    // Sets the precision of the measured steps: the shortest delay, 0.04 s, spans 8 frames, and
    // the tolerance of 0.006 s used later is just over one frame.
    static constexpr float kFrame = 0.005f;

    // One highlighted step: the slot lit and how long it stayed lit.
    struct Step {
        int slot;
        float seconds;
    };

    // Goes through Activity() on each call, which opens the screen when none is open, so a test
    // can store a board and click spin straight away.
    KV510_ChristmasActivity::com_LouckSpin& Spin() { return *Activity().spinPage(); }
    // The slot the highlight shows, read from its type text; -1 while it is hidden.
    int LitSlot() {
        KV510_ChristmasActivity::com_LouckSpin& board = Spin();
        if (!board.com_marker->visible()) return -1;
        // The first slot with the same type text wins, so the result is reliable only on boards
        // whose six types differ.
        for (int i = 0; i < 6; ++i)
            if (Activity().slotView(i)->txt_pieceType->text() == board.com_marker->txt_pieceType->text())
                return i;
        return -1;
    }
    // Clicks spin, answers the video in a frame of no time (the first step
    // runs in it) and follows the highlight until the spin pays.
    std::vector<Step> SpinAndWatch() {
        EXPECT_TRUE(Click(Spin().btn_spin.get()));
        ZendricCore::ChannelDispatcher::Instance()->Dispatch(ZendricCore::ChannelRawMsg::VideoAdRewarded,
                                                             ZendricCore::Payload{std::string("admob")});
        Frame(0.0f);
        std::vector<Step> steps;
        int lit = LitSlot();
        float since = 0;
        // The limit of 4000 frames is 20 s of clock time, well above the roughly 5 s of the
        // longest spin, so a highlight that never stops fails the test instead of hanging it.
        for (int frame = 0; frame < 4000 && Activity().IsSpinning(); ++frame) {
            Frame(kFrame);
            since += kFrame;
            const int now = LitSlot();
            // A step is recorded when the lit slot changes, and its time includes the frame of the
            // change. Two steps in a row on one slot would merge into one, so watched boards need
            // at least two unfinished slots.
            if (now != lit) {
                steps.push_back({lit, since});
                lit = now;
                since = 0;
            }
        }
        // No change follows the last slot, so its step is added once the spin has paid.
        steps.push_back({lit, since});
        return steps;
    }
    // Returns the first slot that went from unfinished to finished, or -1. It makes sense only
    // while both copies are the same board; a fresh board has nothing finished and gives -1.
    static int FinishedSlot(const std::vector<ChristmasSpinData>& before,
                            const std::vector<ChristmasSpinData>& after) {
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (!before[i].finish && after[i].finish) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ChristmasSpinTest, EveryNewBoardHoldsSixDistinctUnfinishedTypesWithTheLuckyPuzzle) {
    // Boards are random, so the rules are checked over many of them rather than one.
    for (int board = 0; board < 200; ++board) {
        ChristmasSpinBoard::GenerateSpinBoard(true);
        const std::vector<ChristmasSpinData> slots = Board();
        ASSERT_EQ(slots.size(), 6u);
        std::set<int> types;
        for (const ChristmasSpinData& slot : slots) {
            EXPECT_FALSE(slot.finish);
            EXPECT_GE(slot.type, 0);
            EXPECT_LE(slot.type, 10);
            types.insert(slot.type);
        }
        // The set drops duplicates, so it reaches six entries only when no type repeats.
        EXPECT_EQ(types.size(), 6u) << "board " << board;
        EXPECT_TRUE(types.contains(10)) << "board " << board;
    }
}

TEST_F(ChristmasSpinTest, AStoredBoardIsKeptOnOpenOnlyWithSixSlotsOneOfThemUnfinished) {
    const std::vector<ChristmasSpinData> playing{{1, true},   {2, false}, {9, true},
                                                 {10, false}, {3, false}, {4, true}};
    const struct {
        const char* what;
        std::vector<ChristmasSpinData> stored;
        bool kept;
    } cases[] = {
        {"six slots, some unfinished", playing, true},
        {"six finished slots", {{1, true}, {2, true}, {9, true}, {10, true}, {3, true}, {4, true}}, false},
        {"four slots", {{1, false}, {2, false}, {9, false}, {10, false}}, false},
        {"no board", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreBoard(c.stored);
        ChristmasActivityUI& screen = Activity();
        const std::vector<ChristmasSpinData> shown = Board();
        // For a rejected board, the size and the unfinished check work together: the size exposes
        // a four-slot board that was kept, the other a finished one.
        ASSERT_EQ(shown.size(), 6u);
        if (c.kept) {
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(shown[i].type, c.stored[i].type);
                EXPECT_EQ(shown[i].finish, c.stored[i].finish);
            }
        } else {
            EXPECT_TRUE(std::none_of(shown.begin(), shown.end(),
                                     [](const ChristmasSpinData& s) { return s.finish; }));
        }
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(screen.slotView(i)->txt_pieceType->text(),
                      std::to_string(shown[static_cast<size_t>(i)].type));
            EXPECT_EQ(screen.slotView(i)->grp_finished->visible(), shown[static_cast<size_t>(i)].finish);
        }
        // The stored board is judged when the screen opens, so each case needs a fresh open.
        Post(UICtrlMsg::CloseChristmasActivity);
    }
    // The slot views read as the player reads them.
    StoreBoard(playing);
    ChristmasActivityUI& screen = Activity();
    EXPECT_EQ(screen.slotView(3)->txt_pieceName->text(), "LUCKY PUZZLE");
    EXPECT_EQ(screen.slotView(3)->ldr_piece->url(), "ui://A000_common/debris_yellow");
    EXPECT_EQ(screen.slotView(1)->txt_pieceName->text(), "Watch");
    EXPECT_EQ(screen.slotView(1)->ldr_piece->url(), "ui://A000_common/debris_2");
    EXPECT_EQ(LitSlot(), 1) << "the highlight starts on the first unfinished slot";
}

TEST_F(ChristmasSpinTest, TheHighlightVisitsOnlyUnfinishedSlotsWithItsStepDelaysAndPaysTheTarget) {
    // Slots 0, 2 and 5 are finished; 3 (type 3, no task) is unfinished but cannot be won.
    StoreBoard({{1, true}, {2, false}, {9, true}, {3, false}, {10, false}, {4, true}});
    // The delay of each step 0 to 29 on a screen's first spin, and on its later ones.
    const std::vector<float> firstSpin{0.14f, 0.13f, 0.12f, 0.11f, 0.10f, 0.09f, 0.04f, 0.04f, 0.04f, 0.04f,
                                       0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.2f,  0.2f,  0.2f,  0.2f,  0.2f,
                                       0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f};
    // Later spins on the same screen differ only in steps 0 to 5: the spin before leaves the delay
    // at 0.3, and the countdown goes from 0.29 to 0.24.
    const std::vector<float> laterSpin{0.29f, 0.28f, 0.27f, 0.26f, 0.25f, 0.24f, 0.04f, 0.04f, 0.04f, 0.04f,
                                       0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.2f,  0.2f,  0.2f,  0.2f,  0.2f,
                                       0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f};

    // The order matters: the screen stays open between the passes, which is what makes the second
    // one a later spin.
    for (const std::vector<float>* delays : {&firstSpin, &laterSpin}) {
        SCOPED_TRACE(delays == &firstSpin ? "first spin" : "later spin");
        const std::vector<ChristmasSpinData> before = Board();
        rewardRequests.clear();
        const std::vector<Step> seen = SpinAndWatch();
        const std::vector<ChristmasSpinData> after = Board();
        const int target = FinishedSlot(before, after);
        ASSERT_TRUE(target == 1 || target == 4)
            << "only slots of a winnable type can be the target: " << target;

        // The steps the highlight should have lit: steps 0 to 24 + target on unfinished slots.
        std::vector<Step> expected;
        // Step s falls on slot s % 6, and the walk makes four full rounds before going on to the
        // target. For target 4 that is steps 0 to 28, and with slots 1, 3 and 4 unfinished the
        // highlight lights 15 times. Finished slots take no time but still use up their step
        // number, so slot 1 is first lit for the 0.13 s of step 1, not the 0.14 s of step 0.
        for (int s = 0; s <= 24 + target; ++s)
            if (!before[static_cast<size_t>(s % 6)].finish)
                expected.push_back({s % 6, (*delays)[static_cast<size_t>(s)]});
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(seen[i].slot, expected[i].slot) << "step " << i;
            EXPECT_NEAR(seen[i].seconds, expected[i].seconds, 0.006f) << "step " << i;
        }
        EXPECT_EQ(seen.back().slot, target) << "the highlight stops on the target";
        EXPECT_TRUE(Activity().slotView(target)->grp_finished->visible());
        ASSERT_EQ(rewardRequests.size(), 1u);
        // The lucky puzzle asks for a reward without a payload, which makes the popup draw an
        // item. The other winnable slot holds type 2 and sends its task.
        if (before[static_cast<size_t>(target)].type == 10) {
            EXPECT_FALSE(rewardRequests[0].has_value());
        } else {
            ASSERT_NE(std::any_cast<ChristmasTaskDate>(&rewardRequests[0]), nullptr);
            EXPECT_EQ(std::any_cast<ChristmasTaskDate>(rewardRequests[0]).typeByVo, 2);
        }
        EXPECT_TRUE(Activity().spinPage()->btn_spin->enabled()) << "input comes back when the spin pays";
        EXPECT_FLOAT_EQ(Activity().spinStepDelay(), 0.3f);
        // The popup of the paid piece is collected before the next spin.
        if (rewardCtrl.screen()) rewardCtrl.screen()->Collect();
        Advance(2.0f);
        // Puts the won slot back to unfinished, so both passes spin the same board and differ only
        // in their delays.
        StoreBoard(before);
    }
}

TEST_F(ChristmasSpinTest, InputIsOffFromTheSpinClickUntilTheVideoFails) {
    StoreBoard({{1, false}, {2, false}, {9, false}, {3, false}, {10, false}, {4, false}});
    ChristmasActivityUI& screen = Activity();
    ASSERT_TRUE(Click(Spin().btn_spin.get()));
    EXPECT_FALSE(Spin().btn_spin->enabled());
    EXPECT_FALSE(Click(screen.bubble(1)->btn_inner.get())) << "the pages take no touch during a spin";
    EXPECT_TRUE(Click(screen.binding()->btn_privacyPolicy.get())) << "the privacy policy stays usable";
    // A failed video ends the spin before any highlight: input returns, no slot is finished and no
    // reward is requested.
    AnswerVideo(false);
    EXPECT_TRUE(Spin().btn_spin->enabled());
    EXPECT_FALSE(screen.IsSpinning());
    EXPECT_TRUE(rewardRequests.empty());
    const std::vector<ChristmasSpinData> board = Board();
    EXPECT_TRUE(
        std::none_of(board.begin(), board.end(), [](const ChristmasSpinData& s) { return s.finish; }));
}

TEST_F(ChristmasSpinTest, ASpinWithOneSlotToWinPaysItAtOnceAndShowsANewBoard) {
    // Only the lucky puzzle can be won: the other types have no task.
    StoreBoard({{3, false}, {4, false}, {10, false}, {5, false}, {6, false}, {7, false}});
    Activity();
    ASSERT_TRUE(Click(Spin().btn_spin.get()));
    AnswerVideo(true);
    // With slot 2 as the sole candidate there is nothing to choose between, so the payment happens
    // as soon as the video is answered.
    EXPECT_FALSE(Activity().IsSpinning()) << "no highlight runs";
    ASSERT_EQ(rewardRequests.size(), 1u);
    EXPECT_FALSE(rewardRequests[0].has_value());
    const std::vector<ChristmasSpinData> board = Board();
    ASSERT_EQ(board.size(), 6u);
    // Slot 2 does not show as finished because its payment used up the last winnable slot and a
    // new board took over.
    EXPECT_TRUE(
        std::none_of(board.begin(), board.end(), [](const ChristmasSpinData& s) { return s.finish; }));
    EXPECT_TRUE(Spin().btn_spin->enabled());
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    // The popup shows the item drawn for the lucky puzzle, not type 10 itself.
    EXPECT_NE(rewardCtrl.screen()->task()->typeByVo, 10);
}

TEST_F(ChristmasSpinTest, ASpinWithNoSlotToWinIsPaidFromANewBoard) {
    // The winnable slots are finished; the unfinished ones have no task.
    StoreBoard({{3, false}, {4, false}, {10, true}, {5, false}, {9, true}, {7, false}});
    Activity();
    ASSERT_TRUE(Click(Spin().btn_spin.get()));
    AnswerVideo(true);
    // Longer than the slowest first spin, which takes 4.05 s when steps 0 to 29 are all lit.
    Advance(8.0f);
    EXPECT_FALSE(Activity().IsSpinning());
    EXPECT_EQ(rewardRequests.size(), 1u) << "the watched video pays a slot";
    const std::vector<ChristmasSpinData> board = Board();
    // The stored board had two finished slots, so a count of one shows that a new board replaced
    // it before the payment.
    EXPECT_EQ(std::count_if(board.begin(), board.end(), [](const ChristmasSpinData& s) { return s.finish; }),
              1);
    EXPECT_TRUE(
        std::any_of(board.begin(), board.end(), [](const ChristmasSpinData& s) { return s.type == 10; }));
}

TEST_F(ChristmasSpinTest, AWatchedSpinIsPaidWhenTheScreenClosesDuringTheSpinOrTheVideo) {
    const std::vector<ChristmasSpinData> start{{1, false}, {2, false},  {9, false},
                                               {3, false}, {10, false}, {4, false}};
    enum class ClosedDuring { Highlight, Video };
    for (const ClosedDuring when : {ClosedDuring::Highlight, ClosedDuring::Video}) {
        SCOPED_TRACE(when == ClosedDuring::Highlight ? "closed during the highlight"
                                                     : "closed during the video");
        StoreBoard(start);
        rewardRequests.clear();
        ASSERT_TRUE(Click(Spin().btn_spin.get()));
        if (when == ClosedDuring::Highlight) {
            AnswerVideo(true);
            // Half a second is well inside the highlight: with six unfinished slots even target 0
            // needs steps 0 to 24, about 3.05 s.
            Advance(0.5f);
            ASSERT_TRUE(Activity().IsSpinning());
            Post(UICtrlMsg::CloseChristmasActivity);
        } else {
            // The answer arrives when the screen is already gone, so the payment cannot depend on
            // it being open.
            Post(UICtrlMsg::CloseChristmasActivity);
            AnswerVideo(true);
        }
        EXPECT_EQ(activityCtrl.screen(), nullptr);
        const std::vector<ChristmasSpinData> board = Board();
        const int paid = FinishedSlot(start, board);
        ASSERT_NE(paid, -1) << "the slot of the watched video is paid";
        EXPECT_EQ(
            std::count_if(board.begin(), board.end(), [](const ChristmasSpinData& s) { return s.finish; }),
            1);
        EXPECT_NE(start[static_cast<size_t>(paid)].type, 3) << "a slot without a task is not a target";
        EXPECT_NE(start[static_cast<size_t>(paid)].type, 4);
        EXPECT_EQ(rewardRequests.size(), 1u);
        ASSERT_NE(rewardCtrl.screen(), nullptr) << "the piece pops up without the activity screen";
        // Collected with the activity screen closed, the piece flies to the top bar and is paid once.
        const int type = rewardCtrl.screen()->task()->typeByVo;
        // Counts are not reset between the passes, so the payment is measured as a rise from this
        // value.
        const float before = Task(type).curCount;
        rewardCtrl.screen()->Collect();
        Advance(3.0f);
        EXPECT_GT(Task(type).curCount, before);
        const float paidCount = Task(type).curCount;
        Advance(3.0f);
        EXPECT_EQ(Task(type).curCount, paidCount);
        EXPECT_EQ(rewardRequests.size(), 1u) << "nothing more is paid later";
    }
}

TEST_F(ChristmasSpinTest, FinishingASlotOutsideTheBoardOrTwicePaysNothing) {
    StoreBoard({{1, true}, {2, false}, {9, false}, {3, false}, {10, false}, {4, false}});
    // Valid slots are 0 to 5, so -1 and 6 fall just outside, while 0 is inside but already
    // finished.
    for (int index : {-1, 6, 0}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(ChristmasSpinBoard::FinishSlot(index));
    }
    EXPECT_TRUE(rewardRequests.empty());
    // Shows that the refusals above left the board usable: an unfinished slot is still paid, with
    // one request and no activity screen opened by the test.
    EXPECT_TRUE(ChristmasSpinBoard::FinishSlot(1));
    EXPECT_EQ(rewardRequests.size(), 1u);
}

}  // namespace
