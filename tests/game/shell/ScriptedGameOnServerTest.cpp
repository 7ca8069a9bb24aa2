// The whole game logged in to the development peer with the reward economy
// on, played by play scripts as a player's fingers would play it, and by
// clicks on the terminal's picture: a prop used and, once it has run out, got
// again from the prop window for a video; the settings window's help button
// opening the tutorial; the flight gift opening the four-card screen and
// cards opened through their videos, paying; a main card started from the
// title bar's cash counter, paying its cost and keeping no typed address;
// with its switch on, the PayPal trial and its invited friends opened from
// the top bar; with its switch on, the broadcast banner, and the wake-up
// screen and the activity list opened from the settings window; the sign-in
// met by a fresh game, its collect paid once and today shown taken at a second
// start, and its seven days paid as the peer's days turn; the raffle opened by the second start of the day,
// paying the day's free ticket once, with the start-up popups going on when it
// closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "PeerShellTest.h"
#include "engine/display/ScreenTouch.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/media/Texture.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/core/AppRoots.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/PropModel.h"
#include "game/board/PropSystem.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/maincard/MainCardRedeemUICtrl.h"
#include "game/features/cashout/maincard/MainCardnputEmailUICtrl.h"
#include "game/features/cashout/specialcoin/PPRedeemUI.h"
#include "game/features/cashout/specialcoin/PPRedeemUICtrl.h"
#include "game/features/cashout/trial/PayPalTrialModel.h"
#include "game/features/engagement/broadcast/BroadcastUICtrl.h"
#include "game/features/engagement/wakeup/WakeUpUICtrl.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/net/CommonInitCtrl.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/PlayView.h"
#include "game/shell/play/ScriptRunner.h"
#include "game/ui/bindings/C502_wakeUp.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/ui/rewards/PassLevelRewardUI.h"
#include "game/ui/rewards/PassLevelRewardUICtrl.h"
#include "platform/BuildType.h"

namespace {

using namespace ProjectApp;

class ScriptedGameOnServerTest : public qxtest::PeerShellTest {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // Frames a script may take; bounds a broken run only.
    static constexpr int kFrameLimit = 60 * 600;

    ScriptedGameOnServerTest() {
        // A development build with the developer's ad switch on: videos are granted at once.
        buildType = ZendricPlugin::BuildType::Debug;
        serverOptions = {"--gifts-on"};
    }

    // The board is dealt at random, so a move's fall may merge into a reward
    // popup: its plain choice is taken, as a player would.
    static constexpr const char* kTakeRewardPopup =
        "tap-button-if-shown \"Collect\"\n"
        "tap-if-shown Animation/CommonCongratulationUI/btn_second\n"
        "tap-if-shown Animation/CongratulationRewardUI/btn_second\n"
        "wait 1\n";

    // The day's tutorial put away, and then the sign-in that a new day opens, as a player closes them.
    static constexpr const char* kPutAwayStartScreens =
        "tap-if-shown Highest/TutorialUI/btn_close\nwait 1\ntap-if-shown FullScreen/SignInUI/btn_close\n"
        "tap-button-if-shown \"YES\"\nwait 1\n";

    // Logs in, enters the board and puts the start's screens away.
    void Enter() {
        StartGame(true);
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        ASSERT_NE(World(), nullptr) << "the game start enters the board";
        KVLocalDataCtrl::Instance()->SetAdState(true);
        Advance(2.0f);
        ASSERT_EQ(Play(kPutAwayStartScreens), ScriptRunner::State::Finished) << error;
    }

    // Runs the script frame by frame, as the client does, to its end.
    ScriptRunner::State Play(const std::string& text, double idleBound = 120) {
        const ScriptParseResult parsed = PlayScripts::ParseScript(text);
        EXPECT_FALSE(parsed.error) << parsed.error->Text();
        ScriptRunOptions options;
        options.maxIdleWaitSeconds = idleBound;
        ScriptRunner runner(*host, parsed.script, std::move(options));
        for (int frame = 0; frame < kFrameLimit && runner.Update() == ScriptRunner::State::Running; ++frame)
            Frame(kFrameSeconds);
        error = runner.error();
        return runner.state();
    }

    // The object at the path from the UI root, or null.
    static engine::GuiObject* Find(std::initializer_list<const char*> path) {
        engine::GuiObject* object = &engine::GuiStage::Instance().root();
        for (const char* name : path) {
            auto* holder = dynamic_cast<engine::GuiComponent*>(object);
            object = holder ? holder->GetChild(name) : nullptr;
        }
        return object;
    }
    // A click on the object's entry in the terminal's picture, as the player's
    // mouse gives it: pressed in one frame, released in the next.
    bool ClickEntry(const engine::GuiObject* object) {
        constexpr int kCols = 100, kRows = 40;
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                const engine::TouchPlace place = PlayView::TouchAt({col, row}, kCols, kRows);
                if (!object || place.object() != object) continue;
                engine::ScreenTouch touch;
                touch.Press(place);
                Frame(kFrameSeconds);
                touch.Release(PlayView::TouchAt({col, row}, kCols, kRows));
                Frame(kFrameSeconds);
                return true;
            }
        }
        return false;
    }

    GamePlayWorld* World() const {
        engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
        return root ? root->GetComponent<GamePlayWorld>() : nullptr;
    }
    static bool IsOpen(const std::string& screen) { return ZendricCore::UIMgr::Instance()->IsExistUI(screen); }
    // The phone's screen as the terminal draws it.
    static std::string Picture() {
        std::string all;
        for (const auto& row : engine::TextScreen(100, 40).Render(engine::GuiStage::Instance().root()))
            all += row + "\n";
        return all;
    }
    static int Hammers() {
        return ZendricCore::ModuleMgr::Instance().GetModel<PropModel>("PropModel")->GetCount(PropType::Hammer);
    }
    // The balance a reward of the type goes to.
    static double Balance(GameRewardType type) {
        const GpCardCtrl* cards = GpCardCtrl::Instance();
        switch (type) {
            case GameRewardType::rewardMain: return cards->GetMainReward();
            case GameRewardType::rewardAmazon: return cards->GetAmazon();
            case GameRewardType::rewardGold:
            case GameRewardType::iphone: break;
        }
        return cards->GetGold();
    }

    std::string error;
};

TEST_F(ScriptedGameOnServerTest, APropRunOutIsGotAgainFromThePropWindowForAVideo) {
    Enter();
    ASSERT_EQ(Hammers(), 1) << "a first start gives one of each prop";
    ASSERT_EQ(Play(std::string("prop hammer 2,2\nwait 2\n") + kTakeRewardPopup + "prop hammer\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(Hammers(), 0);
    ASSERT_TRUE(IsOpen("PropWindowUI")) << "a prop at 0 opens its window";

    // The window keeps the board from input: a prop waits for it, then says so.
    EXPECT_EQ(Play("prop hammer 2,2\n", 1), ScriptRunner::State::Failed);
    EXPECT_EQ(error, "line 1: the board took no input within 1 s: PropWindowUI covers it");

    ASSERT_EQ(Play("tap-button \"WATCH VIDEO\"\nwait 1\n"), ScriptRunner::State::Finished) << error;
    EXPECT_FALSE(IsOpen("PropWindowUI"));
    EXPECT_EQ(Hammers(), 3) << "the video adds three";
    EXPECT_TRUE(World()->propSys->IsUsingProp()) << "and picks the prop";
    ASSERT_EQ(Play("prop hammer 2,2\nwait 1\n"), ScriptRunner::State::Finished) << error;
    EXPECT_EQ(Hammers(), 2);
}

TEST_F(ScriptedGameOnServerTest, TheSettingsHelpButtonOpensTheTutorialAndClosesTheSettings) {
    Enter();
    ASSERT_FALSE(IsOpen("TutorialUI"));
    ASSERT_EQ(Play("tap Normal/TopBarUI/btn_settings\nexpect-screen GameSettingUI\ntap-button \"HELP\"\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_TRUE(IsOpen("TutorialUI"));
    EXPECT_FALSE(IsOpen("GameSettingUI"));
    EXPECT_FALSE(IsOpen("CommonWindowUI")) << "no restart confirmation";

    // The same from the terminal: a click on the help button's entry.
    ASSERT_EQ(Play("tap Highest/TutorialUI/btn_close\nwait 1\ntap Normal/TopBarUI/btn_settings\n"),
              ScriptRunner::State::Finished)
        << error;
    ASSERT_TRUE(ClickEntry(Find({"Top", "GameSettingUI", "btn_help"}))) << "the help button is drawn";
    Advance(1.0f);
    EXPECT_TRUE(IsOpen("TutorialUI"));
    EXPECT_FALSE(IsOpen("GameSettingUI"));
    EXPECT_FALSE(IsOpen("CommonWindowUI"));

    // The help button's neighbour still restarts, after its confirmation.
    ASSERT_EQ(Play("tap Highest/TutorialUI/btn_close\nwait 1\ntap Normal/TopBarUI/btn_settings\n"
                   "tap-button \"RESTART\"\nwait 1\nexpect-screen CommonWindowUI\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("TutorialUI"));
}

TEST_F(ScriptedGameOnServerTest, AFreshGameMeetsTheSignInWhoseCollectPaysOnceAndASecondStartFindsTodayTaken) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    Advance(2.0f);
    EXPECT_TRUE(IsOpen("SignInUI")) << "the first login day opens the sign-in";
    ASSERT_EQ(GpCardCtrl::Instance()->GetGold(), 0);
    // The shipped first day pays 500 gold at once, without an ad.
    ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\nwait 1\ntap-button \"COLLECT\"\nwait 3\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("SignInUI"));
    EXPECT_EQ(GpCardCtrl::Instance()->GetGold(), 500);

    // The same day started again: the sign-in stays away, and opened from the
    // settings it shows today taken and pays nothing.
    EndProcess();
    Launch();
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown again";
    Advance(2.0f);
    EXPECT_FALSE(IsOpen("SignInUI"));
    EXPECT_EQ(GpCardCtrl::Instance()->GetGold(), 500);
    // The day's second start offers the raffle (its rules, then the day's free
    // ticket) in front of the question whether to continue the saved game.
    ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\n"
                   "tap-if-shown Top/RaffleRulesUI/btn_close\nwait 1\ntap-button-if-shown \"OK\"\nwait 2\n"
                   "tap-if-shown Top/RaffleUI/btn_close\nwait 1\ntap-button-if-shown \"YES\"\nwait 1\n"
                   "tap Normal/TopBarUI/btn_settings\ntap-button \"SIGN IN\"\nwait 1\nexpect-screen SignInUI\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("GameSettingUI"));
    const std::string picture = Picture();
    EXPECT_NE(picture.find("(TAKEN TODAY)"), std::string::npos) << picture;
    EXPECT_NE(picture.find("TOMORROW"), std::string::npos) << picture;
    EXPECT_EQ(Play("tap-button \"TAKEN TODAY\"\n"), ScriptRunner::State::Failed) << "drawn unavailable";
    EXPECT_EQ(GpCardCtrl::Instance()->GetGold(), 500);
}

TEST_F(ScriptedGameOnServerTest, TheSignInPaysEachOfItsSevenDaysOnceAsThePeersDaysTurnAndThenStaysAway) {
    // The shipped week: 500, 800, 1,000, 1,500, 2,000, 2,500 and 5,000 gold, some
    // after an ad, which this build grants at once.
    const int goldAfter[] = {500, 1300, 2300, 3800, 5800, 8300, 13300};
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        if (day > 1) {
            EndProcess();
            ASSERT_TRUE(server.Stop());
        }
        // Each start a day later on the peer's clock, which the login's time and login days follow.
        serverOptions = {"--gifts-on", "--days-ahead", std::to_string(day - 1)};
        StartGame(true);
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        KVLocalDataCtrl::Instance()->SetAdState(true);
        Advance(2.0f);
        if (day == 8) break;
        ASSERT_TRUE(IsOpen("SignInUI"));
        ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\nwait 1\ntap FullScreen/SignInUI/btn_claim\nwait 3\n"),
                  ScriptRunner::State::Finished)
            << error;
        EXPECT_FALSE(IsOpen("SignInUI"));
        EXPECT_EQ(GpCardCtrl::Instance()->GetGold(), goldAfter[day - 1]);
        EXPECT_EQ(KVLocalDataCtrl::Instance()->CurSignDay(), day + 1);
    }
    // The eighth day: the finished cycle does not start again as shipped.
    EXPECT_FALSE(IsOpen("SignInUI"));
    EXPECT_EQ(GpCardCtrl::Instance()->GetGold(), 13300);
}

TEST_F(ScriptedGameOnServerTest, TheFlightGiftOpensTheFourCardScreenAndAnOpenedCardPays) {
    Enter();
    // The gift flies 50 s after the game start and stays on screen for its flight.
    engine::GuiObject* gift = nullptr;
    for (int step = 0; step < 240 && !(gift && gift->visibleOnStage()); ++step) {
        Advance(0.5f);
        gift = engine::GuiStage::Instance().root().GetChild("Popup");
        for (const char* name : {"FlightItemUI", "com_gift"}) {
            auto* holder = dynamic_cast<engine::GuiComponent*>(gift);
            gift = holder ? holder->GetChild(name) : nullptr;
        }
    }
    ASSERT_TRUE(gift && gift->visibleOnStage()) << "no flight gift within two minutes";
    ASSERT_EQ(Play("tap Popup/FlightItemUI/com_gift/btn_gift\nexpect-screen PassLevelRewardUI\n"),
              ScriptRunner::State::Finished)
        << error;
    const auto cards = ZendricCore::ModuleMgr::Instance().GetUICtrl<PassLevelRewardUICtrl>("PassLevelRewardUICtrl");
    ASSERT_NE(cards->screen(), nullptr);
    // Before the deal has turned the cards face down they take no tap.
    EXPECT_EQ(Play("tap Top/PassLevelRewardUI/btn_firstCard\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(error, "line 1: tap: Top/PassLevelRewardUI/btn_firstCard takes no touch now");
    ASSERT_EQ(Play("wait 3\n"), ScriptRunner::State::Finished) << error;
    // Each opening pays the next reward of the order the deal drew, whichever card it is.
    ASSERT_NE(cards->screen(), nullptr);
    const std::deque<PassItemData> order = cards->screen()->revealOrder();
    ASSERT_EQ(order.size(), 4u);
    const GameRewardType type = GameRewardTypeOf(order[0].type);
    const double before = Balance(type);
    ASSERT_EQ(Play("tap Top/PassLevelRewardUI/btn_firstCard\nwait 4\n"), ScriptRunner::State::Finished) << error;
    ASSERT_NE(cards->screen(), nullptr);
    EXPECT_EQ(cards->screen()->openedCount(), 1);
    EXPECT_TRUE(cards->screen()->IsOpened(0));
    EXPECT_GT(order[0].reward, 0);
    EXPECT_NEAR(Balance(type) - before, order[0].reward, 0.01) << "the first opening pays the order's first reward";

    // The same from the terminal: a click on the second card's entry.
    const GameRewardType secondType = GameRewardTypeOf(order[1].type);
    const double secondBefore = Balance(secondType);
    ASSERT_TRUE(ClickEntry(cards->screen()->Card(1))) << "the second card is drawn";
    Advance(4.0f);
    ASSERT_NE(cards->screen(), nullptr);
    EXPECT_EQ(cards->screen()->openedCount(), 2);
    EXPECT_TRUE(cards->screen()->IsOpened(1));
    EXPECT_NEAR(Balance(secondType) - secondBefore, order[1].reward, 0.01);
}

TEST_F(ScriptedGameOnServerTest, AMainCardStartedFromTheTitleBarPaysItsCostAndKeepsNoAddress) {
    Enter();
    // The table's first gold card, the block number it asks for, and gold
    // for it and seven more.
    const std::vector<MainCardData>& list = KVLocalDataCtrl::Instance()->MainRedeemDataList();
    int goldCard = -1;
    int cost = 0;
    for (size_t i = 0; i < list.size() && goldCard < 0; ++i) {
        const PpCardVOModel::VOPtr row = PpCardVOModel::Instance().GetCardAt(static_cast<int>(i));
        if (row && row->consumeType == PpCardVO::ConsumeGold) {
            goldCard = static_cast<int>(i);
            cost = row->consumeValue;
            KVLocalDataCtrl::Instance()->SetHighestNumber(std::max(row->levelTask, row->levelCount));
        }
    }
    ASSERT_GE(goldCard, 0) << "the table has a gold card";
    ASSERT_EQ(list[static_cast<size_t>(goldCard)].redeemState, 0);
    GpCardCtrl::Instance()->SetGold(cost + 7);

    ASSERT_EQ(Play("tap Top/TitleBarUI/com_balances/com_mainCash\nwait 1\nexpect-screen MainCardRedeemUI\n"),
              ScriptRunner::State::Finished)
        << error;
    const auto redeem = ZendricCore::ModuleMgr::Instance().GetUICtrl<MainCardRedeemUICtrl>("MainCardRedeemUICtrl");
    ASSERT_NE(redeem->screen(), nullptr);
    MainCardRedeemRow* shown = nullptr;
    for (MainCardRedeemRow* row : redeem->screen()->ShownRows()) {
        if (row->cardIndex() == goldCard) shown = row;
    }
    ASSERT_NE(shown, nullptr) << "a gold card is always listed";
    ASSERT_TRUE(engine::GuiStage::Instance().TapObject(shown->group()->btn_redeem.get()));
    Advance(0.5f);
    const auto email =
        ZendricCore::ModuleMgr::Instance().GetUICtrl<MainCardnputEmailUICtrl>("MainCardnputEmailUICtrl");
    ASSERT_NE(email->screen(), nullptr) << "an affordable card opens the e-mail screen";

    const std::string address = "shell.player@example.org";
    email->screen()->binding()->input_email->SimulateTyping(address);
    email->screen()->binding()->input_emailAgain->SimulateTyping(address);
    // The game-loading overlay runs its step 5.5 s after it opened.
    ASSERT_EQ(Play("tap-button \"SUBMIT\"\nwait 6\n"), ScriptRunner::State::Finished) << error;
    EXPECT_EQ(email->screen(), nullptr) << "the loading step closes the e-mail screen";
    EXPECT_EQ(list[static_cast<size_t>(goldCard)].redeemState, 2) << "a card without a task goes to the queue";
    EXPECT_EQ(GpCardCtrl::Instance()->GetGold(), 7);
    EXPECT_FALSE(log.Contains("shell.player")) << "the address is never logged";
    ASSERT_NE(redeem->screen(), nullptr);
    ASSERT_EQ(Play("tap Tips/MainCardRedeemUI/btn_close\nwait 1\n"), ScriptRunner::State::Finished) << error;
    EXPECT_FALSE(IsOpen("MainCardRedeemUI"));
}

// The phone verification from the top bar against the peer: a wrong code
// refused with the peer's tip, the right one handed on as the phone's
// confirmation, the waiting screen never left up, and no number in the log.
TEST_F(ScriptedGameOnServerTest, APhoneNumberIsVerifiedWithThePeersCodeAndNeverLoggedInTheClear) {
    Enter();
    std::vector<std::string> confirmed;
    ZendricCore::Action<const ZendricCore::Payload&> onConfirmed([&confirmed](const ZendricCore::Payload& p) {
        if (const auto* number = std::any_cast<std::string>(&p)) confirmed.push_back(*number);
    });
    ZendricCore::ChannelDispatcher::Instance()->AddListener(ZendricCore::ChannelRawMsg::AccountKitMobile, onConfirmed);
    const std::string askCode =
        "tap-button \"PHONE\"\nexpect-screen GetVerifyCodeUI\n"
        "type \"Phone number\" \"+8613812345678\"\ntap-button \"SEND CODE\"\nwait 2\n"
        "expect-screen VerifyCodeUI\n";
    ASSERT_EQ(Play(askCode + "type \"Code\" \"111111\"\ntap-button \"CONFIRM\"\nwait 0.5\n"
                   "expect-screen TipsUI\nwait 2\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("VerifyCodeUI")) << "a refused code closes the code screen";
    EXPECT_TRUE(confirmed.empty());
    ASSERT_EQ(Play(askCode + "type \"Code\" \"123456\"\ntap-button \"CONFIRM\"\nwait 2\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(confirmed, std::vector<std::string>{"+8613812345678"});
    for (const char* screen : {"GetVerifyCodeUI", "VerifyCodeUI", "GameLoadingUI"}) EXPECT_FALSE(IsOpen(screen)) << screen;
    for (const engine::LogEntry& line : log.Lines())
        EXPECT_EQ(line.message.find("13812345678"), std::string::npos) << line.message;
    ZendricCore::ChannelDispatcher::Instance()->RemoveListener(ZendricCore::ChannelRawMsg::AccountKitMobile,
                                                               onConfirmed);
}

// A reply without an error text whose status is not a success hides the
// waiting screen and leaves the number screen for another try.
class PhoneStatusOnServerTest : public ScriptedGameOnServerTest {
protected:
    PhoneStatusOnServerTest() { serverOptions = {"--gifts-on", "--code-sent-status", "500"}; }
};

TEST_F(PhoneStatusOnServerTest, AnUnsentCodeLeavesTheNumberScreenAndNoWaitingScreen) {
    Enter();
    ASSERT_EQ(Play("tap-button \"PHONE\"\ntype \"Phone number\" \"+8613812345678\"\n"
                   "tap-button \"SEND CODE\"\nwait 2\nexpect-screen GetVerifyCodeUI\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("VerifyCodeUI"));
    EXPECT_FALSE(IsOpen("GameLoadingUI"));
}

// The special-coin screen, off as shipped, turned on in a running game: its
// sections come from the peer, a switch the balance cannot pay is refused
// with the peer's tip and takes nothing, and one it can pay moves the balance
// once and counts the day's redeem.
TEST_F(ScriptedGameOnServerTest, ASpecialCoinSwitchIsPaidOnceFromThePeersBalanceWithTheScreenOn) {
    Enter();
    auto coins = ZendricCore::ModuleMgr::Instance().GetUICtrl<PPRedeemUICtrl>("PPRedeemUICtrl");
    ASSERT_TRUE(coins);
    ASSERT_FALSE(coins->isEnabled()) << "off as shipped";
    coins->SetEnabledFlag(true);
    coins->Init();
    std::vector<std::string> tips;
    ZendricCore::Action<const ZendricCore::Payload&> onTip([&tips](const ZendricCore::Payload& p) {
        if (const auto* text = std::any_cast<std::string>(&p)) tips.push_back(*text);
    });
    ZendricCore::UICtrlDispatcher::Instance().AddListener(10051, onTip);
    const auto panel = [&] { return coins->screen()->binding()->com_redeemPanel.get(); };

    ZendricCore::UICtrlDispatcher::Instance().Dispatch(10074, ZendricCore::Payload{});
    ASSERT_TRUE(Pump([&] { return coins->screen() && coins->Records() && coins->screen()->friendTiles().size() == 16; }))
        << "the peer's sections reach the screen";
    EXPECT_EQ(panel()->txt_balance->text(), "$0");
    EXPECT_EQ(panel()->txt_redeemMax2->text(), "$1");
    ASSERT_TRUE(panel()->btn_redeem->enabled()) << "16 counted friends pay for a switch of 3";

    ASSERT_EQ(Play("tap-button \"REDEEM\"\n"), ScriptRunner::State::Finished) << error;
    ASSERT_TRUE(Pump([&] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"NOT ENOUGH COINS"});
    EXPECT_EQ(PreferencesMgr::Instance().SpecCoinRedeemTimes(), 0);

    Protocol::C2S_update_spec_coin grant;
    grant.data->type = std::string("PP");
    grant.data->change = 2;
    ASSERT_TRUE(grant.Send());
    ASSERT_EQ(Play("tap-button \"REDEEM\"\n"), ScriptRunner::State::Finished) << error;
    ASSERT_TRUE(Pump([&] { return coins->screen() && panel()->txt_balance->text() == "$1"; }))
        << "the switch took $1 of $2: " << panel()->txt_balance->text();
    EXPECT_EQ(PreferencesMgr::Instance().SpecCoinRedeemTimes(), 1);
    EXPECT_EQ(coins->Records()->switch_cnt, 1);
    EXPECT_EQ(tips, std::vector<std::string>{"NOT ENOUGH COINS"}) << "no tip for a switch done";
    // The friends are other players: their ids and nicks stay out of the log.
    for (const engine::LogEntry& line : log.Lines()) {
        EXPECT_EQ(line.message.find("dev-friend-"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("Invited 1"), std::string::npos) << line.message;
    }
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(10051, onTip);
}

// The same with the PayPal trial's controllers switched on (as shipped they
// are off): the launch has initialised the modules, so the two are started
// here, before the game is shown and its top bar made.
class PayPalTrialOnServerTest : public ScriptedGameOnServerTest {
protected:
    void OnLaunched() override {
        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        for (const char* name : {"PayPalTrialUICtrl", "PayPalTrialFriendsUICtrl"}) {
            const auto ctrl = modules.GetUICtrl(name);
            ASSERT_NE(ctrl, nullptr) << name;
            ctrl->SetEnabledFlag(true);
            ctrl->Construct();
            ctrl->Init();
        }
    }
};

// The top bar opens the trial, whose state and invited friends come from the
// peer; a video shortens the online time; the friends list opens, a friend is
// woken up and both screens close.
// No friend's uid or nick reaches the log.
TEST_F(PayPalTrialOnServerTest, TheTopBarOpensTheTrialAndItsFriendsFromThePeersState) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    ASSERT_TRUE(ZendricCore::UICtrlDispatcher::Instance().HasAnyListener(UICtrlMsg::OpenPayPalTrial))
        << "the trial's controller does not run";
    ASSERT_EQ(Play(kPutAwayStartScreens), ScriptRunner::State::Finished) << error;

    // The state and the invited friends came with the game start.
    const auto trial = ZendricCore::ModuleMgr::Instance().GetModel<PayPalTrialModel>("PayPalTrialModel");
    ASSERT_NE(trial, nullptr);
    ASSERT_TRUE(Pump([&] { return trial->RequireOnlineSeconds == 3 * 3600 && trial->OnlineDoneTime > 0; }));

    ASSERT_EQ(Play("tap-button \"PAYPAL TRIAL\"\nexpect-screen PayPalTrialUI\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    ASSERT_TRUE(Pump([&] { return trial->GetFriendCount() == 2; })) << "the peer's friends did not arrive";
    EXPECT_EQ(trial->ChooseState().page, PayPalTrialModel::kPageVideo);

    // A video (granted at once in this build) takes half an hour off at the peer and starts the cooldown.
    ASSERT_EQ(Play("tap-button \"-0.5H Time\"\nwait 1\n"), ScriptRunner::State::Finished) << error;
    ASSERT_TRUE(Pump([&] { return trial->ValidOnlineSeconds >= 1800; })) << "the reduction did not come back";
    EXPECT_EQ(trial->TodayAdCount, 1);
    EXPECT_EQ(trial->ChooseState().page, PayPalTrialModel::kPageCooldown);

    ASSERT_EQ(Play("tap-button \"FRIENDS\"\nexpect-screen PayPalTrialFriendsUI\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    // Both screens stand on the Normal layer: the friends' close is named by its path.
    ASSERT_EQ(Play("tap-button \"WAKE UP\"\nwait 1\ntap Normal/PayPalTrialFriendsUI/btn_close\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("PayPalTrialFriendsUI"));
    EXPECT_TRUE(IsOpen("PayPalTrialUI"));
    ASSERT_EQ(Play("tap-button \"CLOSE\"\nwait 1\n"), ScriptRunner::State::Finished) << error;
    EXPECT_FALSE(IsOpen("PayPalTrialUI"));

    for (const engine::LogEntry& line : log.Lines()) {
        for (const char* personal : {"DEVFRIEND", "Player DEV"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
    }
}

// With the broadcast banner switched on (as shipped it is off) and a peer
// that broadcasts a check-in after the login: the banner scrolls the
// congratulation; the settings window opens the wake-up screen with the
// peer's summary and ranking, a wake-up wakes every friend and collects the
// pending commission; the activity list opens a network's page.
class SocialOnServerTest : public ScriptedGameOnServerTest {
protected:
    SocialOnServerTest() {
        serverOptions.push_back("--broadcast");
        serverOptions.push_back("Check In/Dev Friend One");
    }
    void OnLaunched() override {
        const auto ctrl = ZendricCore::ModuleMgr::Instance().GetUICtrl("BroadcastUICtrl");
        ASSERT_NE(ctrl, nullptr);
        ctrl->SetEnabledFlag(true);
        ctrl->Construct();
        ctrl->Init();
    }
    static std::vector<std::string> SummaryTexts(const WakeUpUI& screen) {
        return {screen.friendsText->text(), screen.inactiveFriendsText->text(), screen.totalCommissionText->text(),
                screen.pendingCommissionText->text()};
    }
};

TEST_F(SocialOnServerTest, TheBannerTheWakeUpAndTheActivitiesPlayAgainstThePeer) {
    Enter();
    const auto broadcast = ZendricCore::ModuleMgr::Instance().GetUICtrl<BroadcastUICtrl>("BroadcastUICtrl");
    ASSERT_NE(broadcast, nullptr);
    ASSERT_TRUE(Pump([&] {
        const BroadcastUI* banner = broadcast->screen();
        return banner && !banner->activeFields().empty();
    })) << "the peer's broadcast was not shown";
    EXPECT_EQ(broadcast->screen()->activeFields().front()->text(),
              "Congratulations on Dev Friend One get $1 cash gift");

    ASSERT_EQ(Play("tap Normal/TopBarUI/btn_settings\nexpect-screen GameSettingUI\ntap-button \"WAKE UP\"\n"
                   "wait 1\nexpect-screen WakeUpUI\n"),
              ScriptRunner::State::Finished)
        << error;
    const auto wakeUp = ZendricCore::ModuleMgr::Instance().GetUICtrl<WakeUpUICtrl>("WakeUpUICtrl");
    ASSERT_NE(wakeUp, nullptr);
    ASSERT_NE(wakeUp->screen(), nullptr);
    EXPECT_EQ(SummaryTexts(*wakeUp->screen()), (std::vector<std::string>{"3", "2", "40", "25"}));
    EXPECT_TRUE(wakeUp->screen()->wakeUpButton->enabled());
    ASSERT_TRUE(Pump([&] { return wakeUp->screen()->commissionList->numItems() == 3; }))
        << "the peer's ranking did not arrive";
    // Each friend's row shows the avatar the peer serves, 16 by 16 pixels.
    engine::GuiList& rows = *wakeUp->screen()->commissionList;
    for (int row = 0; row < 3; ++row) {
        auto* item = dynamic_cast<ProjectApp::C502_wakeUp::com_wakeUpItem*>(rows.GetChildAt(row));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(Pump([&] { return item->ldr_avatar->texture() != nullptr; })) << "row " << row;
        EXPECT_EQ(item->ldr_avatar->texture()->width(), 16);
        EXPECT_EQ(item->ldr_avatar->texture()->height(), 16);
    }

    ASSERT_EQ(Play("tap-button \"WAKE UP\"\nwait 1\n"), ScriptRunner::State::Finished) << error;
    ASSERT_TRUE(Pump([&] { return wakeUp->screen()->pendingCommissionText->text() == "0"; }))
        << "the collect did not come back";
    EXPECT_EQ(SummaryTexts(*wakeUp->screen()), (std::vector<std::string>{"3", "0", "65", "0"}));
    EXPECT_FALSE(wakeUp->screen()->wakeUpButton->enabled()) << "nobody to wake, nothing pending";
    ASSERT_EQ(Play("tap-button \"RULES\"\nwait 1\nexpect-screen WakeUpRuleUI\ntap Top/WakeUpRuleUI/btn_close\n"
                   "wait 1\ntap Top/WakeUpUI/btn_close\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("WakeUpUI"));

    ASSERT_EQ(Play("tap Normal/TopBarUI/btn_settings\nexpect-screen GameSettingUI\ntap-button \"ACTIVITIES\"\n"
                   "wait 1\nexpect-screen ActivityUI\ntap-button \"GO\"\nwait 1\ntap Top/ActivityUI/btn_close\n"
                   "wait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_EQ(host->openedUrls(), std::vector<std::string>{"https://www.facebook.com/"});
    EXPECT_FALSE(IsOpen("ActivityUI"));

    for (const engine::LogEntry& line : log.Lines()) {
        for (const char* personal : {"DEVFRIEND", "Dev Friend"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
    }
}

// The start-up popups start when the game is first shown.
TEST_F(ScriptedGameOnServerTest, ASecondStartOfTheDayOpensTheRaffleAndTheStartUpPopupsGoOnWhenItCloses) {
    Enter();
    Advance(1.0f);
    EXPECT_FALSE(IsOpen("RaffleUI")) << "the day's first start";
    EXPECT_EQ(log.Count(engine::LogType::Info, CommonInitCtrl::sequenceEndLog), 1);

    EndProcess();
    Launch();
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown again";
    const int endsBefore = log.Count(engine::LogType::Info, CommonInitCtrl::sequenceEndLog);
    ASSERT_TRUE(IsOpen("RaffleUI")) << "the second start opens the raffle";
    EXPECT_EQ(log.Count(engine::LogType::Info, CommonInitCtrl::sequenceEndLog), endsBefore) << "the popups wait for it";
    // The sign-in of the login day, not taken at the first start, comes
    // first; then the raffle's rules, and the day's free ticket waits in the
    // result popup. The raffle stands in front of the question whether to
    // continue the saved game.
    ASSERT_EQ(Play("tap-if-shown FullScreen/SignInUI/btn_close\nwait 1\n"
                   "expect-screen RaffleRulesUI\n"
                   "tap Top/RaffleRulesUI/btn_close\n"
                   "wait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    // The free ticket's popup waits for the server's answer, which a loaded
    // machine may deliver after the script's second of virtual time.
    ASSERT_TRUE(Pump([&] { return IsOpen("RaffleRewardPopUI"); })) << "the free ticket's popup";
    ASSERT_EQ(Play("tap-button \"OK\"\nwait 2\n"), ScriptRunner::State::Finished) << error;
    const auto raffle = ZendricCore::ModuleMgr::Instance().GetModel<RaffleModel>(RaffleModel::kModelName);
    ASSERT_TRUE(raffle && raffle->extraInfo);
    EXPECT_EQ(raffle->extraInfo->ticket, 1);
    EXPECT_EQ(raffle->extraInfo->is_free, 0);
    // The refreshes of the next ten seconds offer the taken ticket no more.
    Advance(12.0f);
    EXPECT_FALSE(IsOpen("RaffleRewardPopUI"));
    EXPECT_EQ(raffle->extraInfo->ticket, 1);

    ASSERT_EQ(Play("tap Top/RaffleUI/btn_close\nwait 1\ntap-button-if-shown \"YES\"\nwait 1\n"),
              ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("RaffleUI"));
    EXPECT_EQ(log.Count(engine::LogType::Info, CommonInitCtrl::sequenceEndLog), endsBefore + 1)
        << "the popups went on";
}

}  // namespace
