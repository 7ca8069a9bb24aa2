// The launch loading screen and its controller: the bar that only moves
// forward, the server label by build mode, the reconnect requests and the
// login watchdog on the virtual clock.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Tween.h"
#include "engine/gui/GuiStage.h"
#include "framework/app/LaunchFlow.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/shell/screens/LoadingUICtrl.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "ScreenFixture.h"

namespace {

using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::LoadingUICtrl;
using ProjectApp::LoadingUISkin;
using ProjectApp::UICtrlMsg;
using ZendricPlugin::BuildMode;

void App(uint32_t id, Payload payload = {}) { AppDispatcher::Instance().Dispatch(id, payload); }

// Opens the loading screen through the dispatchers, as the launch does, and counts the requests
// for the reconnect screen. No reconnect screen is needed: the listener stands in for it, and
// reconnects goes up by one for each OpenReconnect message.
class LoadingUITest : public qxtest::ScreenFixture {
protected:
    LoadingUITest() {
        // Member initialisers run before this body, so onReconnect is already built when it is
        // registered.
        UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenReconnect, onReconnect);
    }
    // The callback captures this and writes to reconnects, so it has to leave the shared
    // dispatcher before the members are destroyed. The base destructor, which disposes the
    // controllers, runs only after that.
    ~LoadingUITest() override { UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::OpenReconnect, onReconnect); }

    LoadingUISkin& OpenScreen() {
        App(AppMsg::OpenLoading);
        LoadingUISkin* screen = ctrl.screen();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    engine::GuiProgressBar& Bar(LoadingUISkin& screen) { return *screen.binding()->pb_loading; }
    // Tweens are looked up by the address of the object they move, so this sees just the given
    // bar's tween.
    static bool Tweening(engine::GuiProgressBar& bar) { return engine::Tweens::Instance().IsTweening(&bar); }

    LoadingUICtrl& ctrl = Start<LoadingUICtrl>();
    int reconnects = 0;
    UICtrlDispatcher::Callback onReconnect = [this](const Payload&) { ++reconnects; };
};

TEST_F(LoadingUITest, OpensUnderItsNameOnItsLayerAndClosesByEitherMessage) {
    // Each row pairs an open id with the close id of the same dispatcher; viaApp picks the
    // dispatcher, since an id means something only to the one it belongs to.
    for (const auto& [openId, closeId, viaApp] : {std::tuple{AppMsg::OpenLoading, AppMsg::CloseLoading, true},
                                                  std::tuple{UICtrlMsg::OpenLoading, UICtrlMsg::CloseLoading, false}}) {
        SCOPED_TRACE(viaApp ? "AppMsg" : "UICtrlMsg");
        if (viaApp) App(openId); else UICtrlDispatcher::Instance().Dispatch(openId, Payload{});
        ASSERT_NE(ctrl.screen(), nullptr);
        EXPECT_TRUE(UIMgr::Instance()->IsExistUI("LoadingUI"));
        EXPECT_EQ(ctrl.screen()->uiInfo.layer, UILayer::Loading);
        // A second request while it shows opens nothing more.
        App(AppMsg::OpenLoading);
        EXPECT_EQ(OpenCount("LoadingUI"), 1);
        if (viaApp) App(closeId); else UICtrlDispatcher::Instance().Dispatch(closeId, Payload{});
        EXPECT_EQ(ctrl.screen(), nullptr);
        EXPECT_FALSE(UIMgr::Instance()->IsExistUI("LoadingUI"));
    }
}

TEST_F(LoadingUITest, TheBarOnlyMovesForward) {
    LoadingUISkin& screen = OpenScreen();
    engine::GuiProgressBar& bar = Bar(screen);
    App(AppMsg::LaunchProgressValue, 25);
    EXPECT_TRUE(Tweening(bar));
    // Longer than the 0.3 s tween, so the shown value has caught up with the target. It also
    // leaves no old tween running, so the Tweening() checks that follow can only see a newly
    // started one.
    Advance(0.5f);
    EXPECT_DOUBLE_EQ(bar.value(), 25);
    EXPECT_DOUBLE_EQ(bar.shownValue(), 25);

    App(AppMsg::LaunchProgressValue, 20);  // smaller: ignored
    EXPECT_FALSE(Tweening(bar));
    App(AppMsg::LaunchProgressValue, -10);  // the not-started step
    EXPECT_FALSE(Tweening(bar));
    EXPECT_DOUBLE_EQ(bar.value(), 25);
    EXPECT_EQ(screen.lastProgress(), 25);

    App(AppMsg::LaunchProgressValue, 100);
    EXPECT_TRUE(Tweening(bar));
    Advance(0.5f);
    EXPECT_DOUBLE_EQ(bar.shownValue(), 100);
    App(AppMsg::LaunchProgressValue, 100);  // repeated: no second tween
    EXPECT_FALSE(Tweening(bar));
    EXPECT_DOUBLE_EQ(bar.value(), 100);
}

TEST_F(LoadingUITest, TheTweenTakesThreeTenthsOfASecondAndThenRunsTheCompletionOnce) {
    LoadingUISkin& screen = OpenScreen();
    int completed = 0;
    const Action<> onComplete = [&completed] { ++completed; };
    screen.SetProgress(50, 0.3f, onComplete);
    // If an equal value were accepted, the completion would run twice or start its 0.3 s anew; the
    // count of exactly 1 below rules out the first.
    screen.SetProgress(50, 0.3f, onComplete);  // not above 50: no tween, no completion
    // 8 frames, exactly 0.25 s; the 0.1 s step adds 3 more and reaches 0.34375 s, past the end of
    // the tween.
    Advance(0.25f);
    EXPECT_EQ(completed, 0);
    Advance(0.1f);
    EXPECT_EQ(completed, 1);

    screen.SetProgress(60);  // the skin's form: 0.3 s
    Advance(0.25f);
    EXPECT_LT(Bar(screen).shownValue(), 60);
    Advance(0.1f);
    EXPECT_DOUBLE_EQ(Bar(screen).shownValue(), 60);
}

TEST_F(LoadingUITest, ProgressWhileClosedDoesNothingAndANewScreenStartsFromZero) {
    // Progress sent without a screen is dropped, not kept for the next one: the screen opened
    // below starts at 0, not 30.
    App(AppMsg::LaunchProgressValue, 30);  // no screen yet
    LoadingUISkin& first = OpenScreen();
    EXPECT_EQ(first.lastProgress(), 0);
    App(AppMsg::LaunchProgressValue, 80);
    EXPECT_EQ(first.lastProgress(), 80);
    App(AppMsg::CloseLoading);
    App(AppMsg::LaunchProgressValue, 90);  // closed again

    LoadingUISkin& second = OpenScreen();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.lastProgress(), 0);
    // 30 is less than the 80 of the first screen and is accepted all the same, because the highest
    // value belongs to the screen and not to the controller.
    App(AppMsg::LaunchProgressValue, 30);
    EXPECT_EQ(second.lastProgress(), 30);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(LoadingUITest, AProgressPayloadOfAnotherTypeIsLoggedAndIgnored) {
    LoadingUISkin& screen = OpenScreen();
    // The payload must hold an int. Neither the text "50" nor the double 12.5 is converted, so
    // each logs one error and the progress stays at 0.
    App(AppMsg::LaunchProgressValue, std::string("50"));
    App(AppMsg::LaunchProgressValue, 12.5);
    EXPECT_EQ(screen.lastProgress(), 0);
    EXPECT_FALSE(Tweening(Bar(screen)));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[LoadingUICtrl]"), 2);
}

TEST_F(LoadingUITest, TheServerLabelFollowsTheBuildMode) {
    const struct {
        BuildMode mode;
        const char* label;
    } cases[] = {{BuildMode::LocalDebug, "TestServer"}, {BuildMode::NetRelease, ""}};
    // NetCheck has no row because UseChannel() refuses it. The channel is set before the screen
    // opens, as the label is already expected to be right on opening.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UseChannel(c.mode);
        LoadingUISkin& screen = OpenScreen();
        EXPECT_EQ(screen.binding()->txt_server->text(), c.label);
        // Whatever the label held, the build mode decides.
        screen.binding()->txt_server->SetText("stale");
        screen.ShowServerLabel();
        EXPECT_EQ(screen.binding()->txt_server->text(), c.label);
        App(AppMsg::CloseLoading);
    }
}

// The controller only asks for the reconnect screen; it does not close the loading screen itself.
TEST_F(LoadingUITest, ParseErrorsAskForTheReconnectScreenAndLeaveTheLoadingScreen) {
    OpenScreen();
    App(AppMsg::ConfigParseError);
    EXPECT_EQ(reconnects, 1);
    App(AppMsg::ProtoParseError);
    EXPECT_EQ(reconnects, 2);
    EXPECT_NE(ctrl.screen(), nullptr);
}

TEST_F(LoadingUITest, TheWatchdogFiresFiveSecondsAfterTheLastSettingsRequest) {
    // The watchdog belongs to the controller, so it is armed even though no screen is open.
    App(AppMsg::GameSettingsRequest);  // at 0 s, no screen open
    Advance(3.0f);
    App(AppMsg::GameSettingsRequest);  // at 3 s: re-armed, not a second call
    // Now about 7.9 s: the first request alone would have fired at 5 s, so the zero below shows
    // that the second one moved the deadline to 8 s.
    Advance(4.9f);
    EXPECT_EQ(reconnects, 0);
    Advance(0.2f);  // 8.1 s
    EXPECT_EQ(reconnects, 1);
    // Two more full periods without another call: the watchdog fires once per arming.
    Advance(10.0f);
    EXPECT_EQ(reconnects, 1);
}

TEST_F(LoadingUITest, ALoginSuccessWithinFiveSecondsDisarmsTheWatchdog) {
    for (uint32_t login : {CtrlMsg::LoginSucceed, CtrlMsg::ReloginSucceed}) {
        SCOPED_TRACE(login);
        App(AppMsg::GameSettingsRequest);
        Advance(4.0f);
        CtrlDispatcher::Instance().Dispatch(login, Payload{});
        // Runs to 10 s, well past the 5 s deadline, so a watchdog left armed would have been
        // counted. The second round also shows that it can be armed again after a login.
        Advance(6.0f);
        EXPECT_EQ(reconnects, 0);
    }
}

TEST_F(LoadingUITest, DisposeDisarmsTheWatchdogAndStopsListening) {
    App(AppMsg::GameSettingsRequest);
    OpenScreen();
    // Called with the screen open and the watchdog armed, so it has to undo both. The open request
    // at the end must find no listener.
    ctrl.Dispose();
    EXPECT_FALSE(UIMgr::Instance()->IsExistUI("LoadingUI"));
    Advance(6.0f);
    EXPECT_EQ(reconnects, 0);
    App(AppMsg::OpenLoading);
    EXPECT_FALSE(UIMgr::Instance()->IsExistUI("LoadingUI"));
}

// The start-up's questions and texts: the content update asks whether to
// download through the common window, over which the loading screen would lie.
class LoadingConfirmTest : public LoadingUITest {
protected:
    // Started after the loading controller, because base class members are built first. The
    // question needs both: one shows the window, the other gives way to it.
    ProjectApp::CommonWindowUICtrl& windows = Start<ProjectApp::CommonWindowUICtrl>();

    // The callbacks hold references to the caller's counters, so the counters must outlive the
    // clicks on the window.
    void Ask(int& confirms, int& cancels) {
        LaunchFlow::ShowConfirm("检测到有2K资源更新，是否更新？", "更新", "退出", [&confirms] { ++confirms; },
                                [&cancels] { ++cancels; });
        Advance(1.0f);  // the window's open tween keeps its buttons locked
    }
    // Reads through the open window, so check windows.window() for null before calling it.
    ProjectApp::KV304_commonWindow::com_commonWindow& View() { return *windows.window()->binding(); }
    static void Click(engine::GuiObject* object) { engine::GuiStage::Instance().TapObject(object); }
};

TEST_F(LoadingConfirmTest, TheQuestionReplacesTheLoadingScreenAndConfirmingBringsItBack) {
    OpenScreen();
    int confirms = 0;
    int cancels = 0;
    Ask(confirms, cancels);
    EXPECT_EQ(ctrl.screen(), nullptr);
    ASSERT_NE(windows.window(), nullptr);
    // The content step asks in its own words; the player reads the game's.
    EXPECT_EQ(windows.window()->GetContent(), "A content update of 2K is ready. Update now?");
    EXPECT_TRUE(windows.window()->IsTwoButtons());
    EXPECT_FALSE(View().btn_close->visible());
    EXPECT_EQ(View().btn_first->title(), "UPDATE");
    EXPECT_EQ(View().btn_second->title(), "QUIT");

    Click(View().btn_first.get());  // the button closes its own window
    // Gives the window time to close before the checks expect it to be gone.
    Advance(1.0f);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(windows.window(), nullptr);
    EXPECT_NE(ctrl.screen(), nullptr);
}

TEST_F(LoadingConfirmTest, CancellingLeavesTheLoadingScreenClosed) {
    OpenScreen();
    int confirms = 0;
    int cancels = 0;
    Ask(confirms, cancels);
    ASSERT_NE(windows.window(), nullptr);
    Click(View().btn_second.get());
    Advance(1.0f);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(cancels, 1);
    // Only confirming brings the loading screen back; after a refusal the start-up does not go on
    // behind it.
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(LoadingConfirmTest, TheProgressTextShowsUnderTheBarInThePlayersWordsAndOnAScreenOpenedLater) {
    // Sent before any screen exists. Unlike the bar's progress, the text is kept and appears once
    // a screen opens.
    LaunchFlow::SetProgressText("资源更新中...");
    LoadingUISkin& screen = OpenScreen();
    EXPECT_EQ(screen.binding()->txt_progress->text(), "Updating the content...");
    // A known text is replaced whole, while a framed one keeps its value:
    // "shared/staticshared.bytes 2K" moves unchanged behind "Updating". A text that matches
    // nothing is shown as sent.
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"更新资源shared/staticshared.bytes 2K", "Updating shared/staticshared.bytes 2K"},
        {"下载失败，请检查网络状态。", "The download failed. Please check your network."},
        {"解压资源包...", "Unpacking the content package..."},
        {"a text of its own", "a text of its own"},
        {"ConnectLogin", "Connecting to the server..."},
        {"ShowScene", "Starting the game..."},
        {"更新资源", "更新资源"},  // the frame without a value is no known text
    };
    for (const auto& c : cases) {
        LaunchFlow::SetProgressText(c.sent);
        EXPECT_EQ(screen.binding()->txt_progress->text(), c.shown);
    }
}

}  // namespace
