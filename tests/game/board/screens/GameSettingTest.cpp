// The in-game settings window: its two switches, the five hidden taps that
// open the developer tools, help, tasks, and the restart bought with a confirmation
// and a rewarded video.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "InGameScreenTest.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/board/screens/GameSettingUI.h"
#include "game/board/screens/GameSettingUICtrl.h"
#include "game/data/LanguageVOModel.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/LanguageCtrl.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "support/ConfigFiles.h"

namespace {

using namespace ProjectApp;

class GameSettingTest : public screentest::InGameScreenTest {
protected:
    GameSettingTest() {
        ctrl.Init();
        // The restart question appears in the common window, so its controller has to listen as
        // well.
        confirm.Init();
        CountMessage(Bus::UICtrl, UICtrlMsg::OpenKvTools);
        CountMessage(Bus::UICtrl, UICtrlMsg::OpenTutorial);
    }
    ~GameSettingTest() override {
        // Windows close first, while both controllers are still initialised; the controllers then
        // go in the reverse order of their Init calls.
        mgr().CloseAllUI();
        confirm.Dispose();
        ctrl.Dispose();
    }

    // The reference belongs to the window open now. After a close, call this again instead of
    // keeping the old one.
    G006_gameSetting::com_setting& Open() {
        Post(UICtrlMsg::OpenGameSetting);
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding();
    }
    // Looks the screen up again for each tap, so the window must be open for every one of them.
    // The fifth tap closes it, so a count may end on that tap but not run past it.
    void TapHidden(int times) {
        for (int i = 0; i < times; ++i) Click(ctrl.screen()->binding()->btn_toolsTrigger.get());
    }
    // Null while no confirmation is open, which lets a test assert that the dialog appeared.
    KV304_commonWindow::com_commonWindow* ConfirmView() const {
        return confirm.window() ? confirm.window()->binding() : nullptr;
    }

    GameSettingUICtrl ctrl;
    CommonWindowUICtrl confirm;
};

TEST_F(GameSettingTest, TheWindowDescribesItselfAndOpensOnce) {
    Open();
    // The second request meets an open window and must not add another.
    Post(UICtrlMsg::OpenGameSetting);
    EXPECT_EQ(OpenCount("GameSettingUI"), 1);
    const auto& info = ctrl.screen()->uiInfo;
    EXPECT_EQ(info.packageName, "G006_gameSetting");
    EXPECT_EQ(info.componentName, "com_setting");
    EXPECT_EQ(info.layer, ZendricCore::UILayer::Top);
    EXPECT_TRUE(info.isBlockWorldInput && info.isOpenAnim && info.isCloseAnim && info.isMask);

    Post(UICtrlMsg::CloseGameSetting);
    EXPECT_EQ(OpenCount("GameSettingUI"), 0);
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(GameSettingTest, EachSwitchShowsItsStoredSettingAndFlipsIt) {
    using View = G006_gameSetting::com_setting;
    // The button and the page are looked up through functions that take the view, because each
    // case closes its window and opens a new one halfway.
    struct Case {
        const char* name;
        const char* storeKey;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
        std::function<engine::GuiButton*(View&)> button;
        std::function<engine::GuiController*(View&)> page;
    };
    auto* audio = ZendricCore::AudioMgr::Instance();
    ASSERT_NE(audio, nullptr);
    const Case cases[] = {
        {"vibration", "Common_isOpenVibration", [] { return ZendricCore::VibrationUtil::IsOpen(); },
         [](bool on) { ZendricCore::VibrationUtil::SetOpen(on); },
         [](View& v) { return v.btn_vibrationSwitch.get(); },
         [](View& v) { return v.btn_vibrationSwitch->ctrl_switch; }},
        {"music", "AudioMgr_isOpenBGM", [audio] { return audio->IsOpenBGM(); },
         [audio](bool on) { audio->SetIsOpenBGM(on); }, [](View& v) { return v.btn_musicSwitch.get(); },
         [](View& v) { return v.btn_musicSwitch->ctrl_switch; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a known state, whatever an earlier case or the stored settings left.
        c.set(true);
        View* view = &Open();
        // Page 0 is the switch shown on, page 1 shown off.
        EXPECT_EQ(c.page(*view)->selectedIndex(), 0);
        Click(c.button(*view));
        EXPECT_FALSE(c.isOn());
        // Read with a default of true, so false proves that the key was really written and is not
        // just absent.
        EXPECT_FALSE(ZendricCore::PrefsUtil::ReadBool(c.storeKey, true));
        EXPECT_EQ(c.page(*view)->selectedIndex(), 1);
        EXPECT_EQ(OpenCount("GameSettingUI"), 1);  // a switch leaves the window open

        // A new window shows the stored setting.
        Post(UICtrlMsg::CloseGameSetting);
        // The old view went with its window, so the pointer is set to the new one before it is
        // used.
        view = &Open();
        EXPECT_EQ(c.page(*view)->selectedIndex(), 1);
        // The second flip covers the way from off to on and leaves the setting on for what
        // follows.
        Click(c.button(*view));
        EXPECT_TRUE(c.isOn());
        EXPECT_EQ(c.page(*view)->selectedIndex(), 0);
        Post(UICtrlMsg::CloseGameSetting);
    }
}

// The count belongs to a window, not to the controller. Four taps in the first window and one in
// the second make five in all, yet nothing opens; three more bring the second window to 4, and the
// next one opens the tools and closes the settings.
TEST_F(GameSettingTest, TheFifthHiddenTapOfOneWindowOpensTheTools) {
    Open();
    TapHidden(4);
    Post(UICtrlMsg::CloseGameSetting);
    Open();
    TapHidden(1);  // a new window counts from 0
    EXPECT_EQ(Count(Bus::UICtrl, UICtrlMsg::OpenKvTools), 0);
    TapHidden(3);
    EXPECT_EQ(Count(Bus::UICtrl, UICtrlMsg::OpenKvTools), 0);
    EXPECT_EQ(ctrl.screen()->toolsTapCount(), 4);
    TapHidden(1);
    EXPECT_EQ(Count(Bus::UICtrl, UICtrlMsg::OpenKvTools), 1);
    EXPECT_EQ(OpenCount("GameSettingUI"), 0);

    // Time does not reset the count; five more taps in a new window open the tools again.
    Open();
    TapHidden(2);
    // A long frame between tap 2 and tap 3: the count must still reach five, 2 + 3.
    Frame(30.0f);
    TapHidden(3);
    EXPECT_EQ(Count(Bus::UICtrl, UICtrlMsg::OpenKvTools), 2);
    EXPECT_EQ(OpenCount("GameSettingUI"), 0);
}

TEST_F(GameSettingTest, HelpOpensTheTutorialWhateverTheDailyFlagAndCloses) {
    // Sets the daily flag first, to show that it neither holds back the tutorial nor is changed by
    // the help button.
    local->SetIsShowTodayTutorial(true);
    Click(Open().btn_help.get());
    EXPECT_EQ(Count(Bus::UICtrl, UICtrlMsg::OpenTutorial), 1);
    EXPECT_EQ(OpenCount("GameSettingUI"), 0);
    EXPECT_TRUE(local->IsShowTodayTutorial());
}

TEST_F(GameSettingTest, TheFeatureButtonsOpenTheirScreensAndClose) {
    struct Case {
        const char* title;
        engine::GuiButton* (*button)(G006_gameSetting::com_setting&);
        // The id of the message that the button must send on the UI bus.
        uint32_t opens;
    };
    const Case cases[] = {
        {"TASKS", [](G006_gameSetting::com_setting& v) { return v.btn_tasks.get(); }, 10027},
        {"RAFFLE", [](G006_gameSetting::com_setting& v) { return v.btn_raffle.get(); }, 10019},
        {"WAKE UP", [](G006_gameSetting::com_setting& v) { return v.btn_wakeUp.get(); }, 10031},
        {"ACTIVITIES", [](G006_gameSetting::com_setting& v) { return v.btn_activities.get(); }, 10039},
        {"SIGN IN", [](G006_gameSetting::com_setting& v) { return v.btn_signIn.get(); }, 300021},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Counting starts before the click, since the message goes out while the click is handled.
        CountMessage(Bus::UICtrl, c.opens);
        // Every case needs its own window, because the click closes the one it was made in.
        engine::GuiButton* button = c.button(Open());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->title(), c.title);
        Click(button);
        EXPECT_EQ(Count(Bus::UICtrl, c.opens), 1);
        EXPECT_EQ(OpenCount("GameSettingUI"), 0);
    }
}

TEST_F(GameSettingTest, TheRestartAsksForConfirmationThenAVideo) {
    CountMessage(Bus::Game, GameWorldMsg::NewGame);
    // Starts at -1, a value no sum of open windows can give, so a listener that never ran cannot
    // pass for the expected 0.
    int windowsOpenAtRestart = -1;
    // Counts the windows at the moment the message arrives. A check after the click could not tell
    // whether they closed before or after the restart. The callback has a name so that the same
    // object can be given to RemoveListener.
    ZendricCore::GameDispatcher::Callback onNewGame = [&](const ZendricCore::Payload&) {
        windowsOpenAtRestart = OpenCount("GameSettingUI") + OpenCount("CommonWindowUI");
    };
    ZendricCore::GameDispatcher::Instance().AddListener(GameWorldMsg::NewGame, onNewGame);

    Click(Open().btn_restart.get());
    auto* dialog = ConfirmView();
    ASSERT_NE(dialog, nullptr);
    // The settings window stays open beneath the question until the restart goes through.
    EXPECT_EQ(OpenCount("GameSettingUI"), 1);
    EXPECT_EQ(dialog->txt_title->text(), "RESTART");
    EXPECT_EQ(dialog->txt_message->text(), "Are you sure to start over again?");
    EXPECT_TRUE(confirm.window()->IsTwoButtons());
    EXPECT_EQ(dialog->btn_second->icon(), "ui://A000_common/icon_ad");
    EXPECT_EQ(CommonWindowUI::layer, ZendricCore::UILayer::Top);

    // No video ready: both windows stay and the game goes on.
    Click(dialog->btn_second.get());
    // Without a video the press has no effect at all: no restart, no window closed, no video
    // recorded.
    EXPECT_EQ(Count(Bus::Game, GameWorldMsg::NewGame), 0);
    EXPECT_EQ(OpenCount("GameSettingUI"), 1);
    EXPECT_EQ(OpenCount("CommonWindowUI"), 1);
    EXPECT_TRUE(rewardedVideos.empty());

    // Pressed again with a video that pays: one restart, after both windows closed.
    videoSkips = true;
    // Still the dialog of the first press; it stayed open, so the player can try again without
    // asking anew.
    Click(ConfirmView()->btn_second.get());
    EXPECT_EQ(Count(Bus::Game, GameWorldMsg::NewGame), 1);
    // The listener saw 0 + 0 open windows, so both had closed before the new game began.
    EXPECT_EQ(windowsOpenAtRestart, 0);
    ASSERT_EQ(rewardedVideos.size(), 1u);
    EXPECT_EQ(rewardedVideos[0].kind, VideoRewardType::prop);
    EXPECT_TRUE(rewardedVideos[0].firstVideo);
    // The listener captures this test's locals by reference, so it must be gone before they are.
    ZendricCore::GameDispatcher::Instance().RemoveListener(GameWorldMsg::NewGame, onNewGame);
}

TEST_F(GameSettingTest, NoClosesOnlyTheConfirmationAndTheMessageAsksForItToo) {
    Open();
    // Asks by message instead of through the restart button, and must reach the same confirmation.
    Post(UICtrlMsg::ShowRestartConfirm);
    ASSERT_NE(ConfirmView(), nullptr);
    // The first button is NO and the second is YES, the one that leads to the video.
    Click(ConfirmView()->btn_first.get());
    EXPECT_EQ(OpenCount("CommonWindowUI"), 0);
    EXPECT_EQ(OpenCount("GameSettingUI"), 1);
    EXPECT_TRUE(rewardedVideos.empty());
}

// The confirmation's buttons are the player's language's words for YES and NO.
TEST_F(GameSettingTest, TheRestartConfirmationLabelsItsButtonsInThePlayersLanguage) {
    // The texts are this test's own; the UI packages stay the packaged ones.
    const std::filesystem::path packagedUI = host->app().packagedDataPath;
    const std::filesystem::path tables = temp.path() / "tables";
    std::filesystem::create_directories(tables);
    qxtest::WriteLocalConfig(tables, R"({"Language":[
        {"id":1,"key":"YES","en":"YES","fr":"OUI"},
        {"id":2,"key":"NO","en":"NO","fr":"NON"}
    ]})");
    // The redirect lasts just for the config manager's Init, which finds the small Language table
    // there. The path is put back before a window opens, since the UI packages are not in this
    // folder.
    host->app().packagedDataPath = tables;
    ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
    configs.RegisterConfig(LanguageVOModel::Instance().VOName(), LanguageVOModel::InstancePtr());
    configs.Init();
    host->app().packagedDataPath = packagedUI;
    // Stops here if the table was not parsed, so that a broken table is not taken for wrong button
    // labels.
    ASSERT_EQ(configs.LocalConfigState(), ZendricCore::ConfigGroupState::Parsed);
    LanguageCtrl language;
    language.Init();
    // Selects the fr column: the YES row then gives OUI and the NO row NON.
    language.SetLanguage("fr");

    Open();
    Post(UICtrlMsg::ShowRestartConfirm);
    auto* dialog = ConfirmView();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->btn_second->title(), "OUI");
    EXPECT_EQ(dialog->btn_first->title(), "NON");
    // The language controller is a local and ends before the fixture's destructor runs, so the
    // windows showing its words are closed here first.
    mgr().CloseAllUI();
    language.Dispose();
}

}  // namespace
