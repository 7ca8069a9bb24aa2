// The PayPal redeem screen in the whole game logged in to the development
// peer with the reward economy on, played as a player's fingers play it: the
// top bar's button opens it, a gold exchange flies its gift cards onto the
// balance, a card's request is made with an account typed twice, and the
// account never reaches the log.

#include <gtest/gtest.h>

#include <string>

#include "PeerShellTest.h"
#include "framework/core/AppRoots.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/paypal/PaypalInputGameIDUICtrl.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/ScriptRunner.h"
#include "platform/BuildType.h"

namespace {

using namespace ProjectApp;

class PaypalRedeemOnServerTest : public qxtest::PeerShellTest {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFrameLimit = 60 * 600;

    PaypalRedeemOnServerTest() {
        buildType = ZendricPlugin::BuildType::Debug;
        serverOptions = {"--gifts-on"};
    }

    void Enter() {
        StartGame(true);
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
        ASSERT_TRUE(root && root->GetComponent<GamePlayWorld>()) << "the game start enters the board";
        Advance(2.0f);
        // The day's tutorial and the sign-in a new day opens are closed, as a player closes them.
        ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\nwait 1\ntap-if-shown FullScreen/SignInUI/btn_close\n"
                       "tap-button-if-shown \"YES\"\nwait 1\n"),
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

    std::string error;
};

TEST_F(PaypalRedeemOnServerTest, TheTopBarOpensTheScreenAnExchangeLandsAndARequestIsMadeWithoutLoggingTheAccount) {
    Enter();
    GpCardCtrl& cards = *GpCardCtrl::Instance();
    // Not the price itself: the balance counter would read as the offer's button.
    cards.SetGold(12500000);
    cards.SetAmazon(460);
    ASSERT_EQ(Play("tap-button \"PAYPAL\"\nexpect-screen PaypalRedeemUI\nwait 1\n"
                   "tap-button \"12,000,000 gold\"\nwait 4\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(cards.GetGold(), 500000);
    EXPECT_EQ(cards.GetAmazon(), 510) << "the exchange's gift cards did not land";

    ASSERT_EQ(Play("tap-button \"REDEEM\"\nexpect-screen PaypalInputGameIDUI\nwait 1\n"), ScriptRunner::State::Finished)
        << error;
    auto entryCtrl =
        ZendricCore::ModuleMgr::Instance().GetUICtrl<PaypalInputGameIDUICtrl>("PaypalInputGameIDUICtrl");
    ASSERT_TRUE(entryCtrl && entryCtrl->screen());
    const std::string account = "player.paypal@example.org";
    entryCtrl->screen()->binding()->input_accountId->SimulateTyping(account);
    entryCtrl->screen()->binding()->input_accountIdAgain->SimulateTyping(account);
    ASSERT_EQ(Play("tap-button \"SUBMIT\"\nwait 1\nexpect-screen PaypalCongratulationsUI\n"
                   "tap Top/PaypalCongratulationsUI/btn_close\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;

    const std::vector<RedeemData>& records = KVLocalDataCtrl::Instance()->RedeemDataList();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().finishState, 1);
    EXPECT_EQ(records.front().gameID.value, account);
    EXPECT_EQ(cards.GetAmazon(), 10) << "the card's price of 500 gift cards";
    EXPECT_FALSE(log.Contains(account)) << "the account reached the log";
    EXPECT_FALSE(log.Contains("player.paypal"));
}

}  // namespace
