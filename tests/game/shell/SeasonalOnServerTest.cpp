// The seasonal activity in the whole game logged in to the development peer
// with the reward economy on, played as a player's fingers play it: the top
// bar's button opens it, a spin pays the slot it stops on, a spin cut short
// by closing the screen pays its slot all the same, each collected piece
// lands on its task once, and a piece not yet collected when the game ends
// is offered at the next start and paid once.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "PeerShellTest.h"
#include "framework/core/AppRoots.h"
#include "framework/ui/UIMgr.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/ScriptRunner.h"
#include "platform/BuildType.h"

namespace {

using namespace ProjectApp;

class SeasonalOnServerTest : public qxtest::PeerShellTest {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFrameLimit = 60 * 600;

    SeasonalOnServerTest() {
        // A development build with the developer's ad switch on: videos are granted at once.
        buildType = ZendricPlugin::BuildType::Debug;
        serverOptions = {"--gifts-on"};
    }

    void Enter() {
        StartGame(true);
        WaitUntilShown();
        CloseStartPrompts();
    }
    // The next run of the game on the same device, logged in to the same peer,
    // up to the screen the player sees first (the start's prompts still open).
    void EnterAgain() {
        EndProcess();
        Launch();
        WaitUntilShown();
    }
    void WaitUntilShown() {
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
        ASSERT_TRUE(root && root->GetComponent<GamePlayWorld>()) << "the game start enters the board";
        KVLocalDataCtrl::Instance()->SetAdState(true);
        Advance(2.0f);
    }
    // The prompts of a start, closed as a player closes them when they show:
    // the day's tutorial, the sign-in a new login day opens, the raffle the
    // day's second start offers (its rules and the day's free ticket), and
    // the question whether to go on with the last game.
    void CloseStartPrompts() {
        ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\nwait 1\ntap-if-shown FullScreen/SignInUI/btn_close\n"
                       "tap-if-shown Top/RaffleRulesUI/btn_close\nwait 1\ntap-button-if-shown \"OK\"\nwait 2\n"
                       "tap-if-shown Top/RaffleUI/btn_close\nwait 1\ntap-button-if-shown \"YES\"\nwait 1\n"),
                  ScriptRunner::State::Finished)
            << error;
    }

    ScriptRunner::State Play(const std::string& text) {
        const ScriptParseResult parsed = PlayScripts::ParseScript(text);
        EXPECT_FALSE(parsed.error) << parsed.error->Text();
        ScriptRunner runner(*host, parsed.script, ScriptRunOptions{});
        for (int frame = 0; frame < kFrameLimit && runner.Update() == ScriptRunner::State::Running; ++frame)
            Frame(kFrameSeconds);
        error = runner.error();
        return runner.state();
    }

    static long FinishedSlots() {
        const std::vector<ChristmasSpinData>& board = KVLocalDataCtrl::Instance()->ChristmasSpinArray();
        return std::count_if(board.begin(), board.end(),
                             [](const ChristmasSpinData& slot) { return slot.finish; });
    }
    static float CollectedPieces() {
        const std::vector<ChristmasTaskDate>& tasks = KVLocalDataCtrl::Instance()->ChristmasTaskList();
        return std::accumulate(tasks.begin(), tasks.end(), 0.0f,
                               [](float sum, const ChristmasTaskDate& task) { return sum + task.curCount; });
    }

    static bool RewardPopupOpen() { return ZendricCore::UIMgr::Instance()->IsExistUI("ChristmasRewardUI"); }

    std::string error;
};

TEST_F(SeasonalOnServerTest, ASpinPaysItsSlotAlsoWhenTheScreenClosesBeforeTheHighlightStops) {
    Enter();
    ASSERT_EQ(Play("tap-button \"SEASONAL\"\nexpect-screen ChristmasActivityUI\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(FinishedSlots(), 0);
    EXPECT_EQ(CollectedPieces(), 0);

    // A whole spin: the highlight stops, the piece pops up and lands on its task when collected.
    ASSERT_EQ(Play("tap-button \"SPIN\"\nwait 8\nexpect-screen ChristmasRewardUI\nwait 1\n"
                   "tap-button \"COLLECT\"\nwait 4\nexpect-screen ChristmasActivityUI\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(FinishedSlots(), 1);
    const float afterFirst = CollectedPieces();
    EXPECT_GT(afterFirst, 0);

    // A spin whose screen is closed while the highlight runs.
    ASSERT_EQ(Play("tap-button \"SPIN\"\nwait 0.5\ntap Popup/ChristmasActivityUI/btn_close\nwait 1\n"
                   "expect-screen ChristmasRewardUI\nwait 1\ntap-button \"COLLECT\"\nwait 4\n"
                   "expect-screen TopBarUI\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(FinishedSlots(), 2) << "the watched video's slot is paid";
    const float afterSecond = CollectedPieces();
    EXPECT_GT(afterSecond, afterFirst) << "its piece lands without the activity screen";
    ASSERT_EQ(Play("wait 5\n"), ScriptRunner::State::Finished) << error;
    EXPECT_EQ(CollectedPieces(), afterSecond) << "each piece is paid once";
}

TEST_F(SeasonalOnServerTest, APieceNotCollectedWhenTheGameEndsIsOfferedAtTheNextStartAndPaidOnce) {
    Enter();
    ASSERT_EQ(Play("tap-button \"SEASONAL\"\nexpect-screen ChristmasActivityUI\nwait 1\n"
                   "tap-button \"SPIN\"\nwait 8\nexpect-screen ChristmasRewardUI\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(FinishedSlots(), 1);

    EnterAgain();
    EXPECT_EQ(FinishedSlots(), 1) << "the slot stays won";
    EXPECT_EQ(CollectedPieces(), 0);
    // The piece is offered in front of the start's prompts.
    ASSERT_EQ(Play("expect-screen ChristmasRewardUI\ntap-button \"COLLECT\"\nwait 4\n"),
              ScriptRunner::State::Finished)
        << error;
    const float paid = CollectedPieces();
    EXPECT_GT(paid, 0) << "the piece won in the last run lands on its task";
    EXPECT_FALSE(RewardPopupOpen());
    CloseStartPrompts();

    EnterAgain();
    CloseStartPrompts();
    ASSERT_EQ(Play("wait 2\n"), ScriptRunner::State::Finished) << error;
    EXPECT_FALSE(RewardPopupOpen()) << "a paid piece is not offered again";
    EXPECT_EQ(CollectedPieces(), paid);
}

}  // namespace
