// The reconnect screen and its controller: what opens and closes it, the
// gates that keep it closed, the slow-race timer, the server's login wait
// countdown, the status text with its analytics report, and the retry button.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/GuiEvents.h"
#include "engine/gui/GuiPackage.h"
#include "framework/core/AppConst.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/net/WSClient.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/defs/CommonUIConst.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/LoginCtrl.h"
#include "game/net/WSNetMgr.h"
#include "game/net/WeakNetworkCtrl.h"
#include "game/net/screens/ReconnectUICtrl.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::LoginCtrl;
using ProjectApp::ReconnectUI;
using ProjectApp::ReconnectUICtrl;
using ProjectApp::UICtrlMsg;
using ProjectApp::WeakNetworkCtrl;
using ProjectApp::WSNetMgr;
namespace CommonUIConst = ProjectApp::CommonUIConst;

using Events = std::vector<std::pair<std::string, std::string>>;

// Records the analytics events the channel is given.
class EventChannel : public ZendricPlugin::BaseChannel {
public:
    // Points at the fixture's list without owning it; the fixture disposes the channel in its
    // destructor, before the list is destroyed.
    explicit EventChannel(Events* events) : events_(events) {}
    void onEventParam(const std::string& key, const std::string& value) override {
        events_->emplace_back(key, value);
    }

private:
    Events* events_;
};

// Stands in for the start-up loading screen, which lives above this layer:
// only its name matters to the reconnect screen.
class StandInLoadingScreen : public BaseUI {
protected:
    void SetUIInfo(UIInfo& info) override {
        // Borrows a component from the package that the reconnect screen also uses. The name the
        // test looks for is set on the object, not here.
        info.packageName = "CS603_gameWindows";
        info.componentName = "com_gameLoading";
    }
};

// Runs the real login controller, network manager and reconnect controller together. What a case
// controls is the edges: whether there is a network, how a connection race ends, and how much time
// passes.
class ReconnectUITest : public qxtest::FrameworkTest {
protected:
    ReconnectUITest() {
        ZendricPlugin::Channel::Init(std::make_unique<EventChannel>(&analytics));
        // The channel brings its own network query; the case decides instead.
        NetConst::NetAvailableQuery = [this] { return networkUp; };
        // A race the case decides: it ends only when the case calls pendingResult.
        savedServerUrls = AppConst::ServerUrls;
        // A single address, so the screen's message about an unreachable server has one known
        // text.
        AppConst::ServerUrls = {"wss://one.example/"};
        // Stores the callback instead of dialling, so Connect returns with the race still open.
        // Each new race replaces the stored callback.
        net().SetEndpointConnector([this](const std::vector<std::string>&, WSNetMgr::ConnectResult result) {
            pendingResult = std::move(result);
        });
        net().Init();
        engine::GuiObjectFactory::Clear();
        UIMgr::Instance()->Init();
        // Without animations a case can check a screen right after the message that opens or
        // closes it.
        UIMgr::Instance()->SetTweenEnabled(false);
        ProjectApp::UIPackageRegister::BindAllPackages();
        login.Construct();
        login.Init();
        ctrl.Construct();
        ctrl.Init();
        // The recorders are the two callback members, kept so that the destructor can hand the
        // same ones to RemoveListener.
        UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenGameLoading, openGameLoading);
        UICtrlDispatcher::Instance().AddListener(UICtrlMsg::CloseGameLoading, closeGameLoading);
    }
    ~ReconnectUITest() override {
        UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::OpenGameLoading, openGameLoading);
        UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::CloseGameLoading, closeGameLoading);
        // Disposed before the update prompt's flag is cleared below, since clearing that flag can
        // be a reason to open the screen.
        ctrl.Dispose();
        // Exists only in cases that called UseWeakLogin.
        if (weak) weak->Dispose();
        login.Dispose();
        // These settings are static and outlast the fixture, so they are put back for the next
        // test.
        AppConst::IsWeakLogin = false;
        AppConst::ServerUrls = savedServerUrls;
        CommonUIConst::SetUpdateScreenShown(false);
        net().Dispose();
        ZendricPlugin::Channel::Dispose();
        // The query captures this fixture and would point at a destroyed object if it were left in
        // place.
        NetConst::NetAvailableQuery = nullptr;
        engine::GuiPackage::RemoveAllPackages();
        engine::GuiObjectFactory::Clear();
    }

    static WSNetMgr& net() { return WSNetMgr::Instance(); }
    // Wins a race with a channel that never touches the network: the socket counts as connected.
    void ConnectAndWin() {
        ASSERT_TRUE(net().Connect());
        // Moved out before it is called, so that a race started from inside the callback can store
        // its own result without destroying the one that is running.
        auto result = std::move(pendingResult);
        result(std::make_unique<WSChannel>(0, "wss://one.example//8006/"));
        // A frame of no length lets waiting work run without moving any timer.
        Frame(0.0f);
        ASSERT_TRUE(net().isConnected());
    }

    // The three shortcuts send through three separate dispatchers, so a message number means
    // something only together with its shortcut.
    static void Ui(uint32_t id, Payload payload = {}) { UICtrlDispatcher::Instance().Dispatch(id, payload); }
    static void Ctrl(uint32_t id, Payload payload = {}) { CtrlDispatcher::Instance().Dispatch(id, payload); }
    static void App(uint32_t id) { AppDispatcher::Instance().Dispatch(id, Payload{}); }
    void NetworkLost() {
        // Enters as the channel's raw message, so the path from there to the controller is tested
        // as well.
        ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetDisconnected, Payload{false});
        Frame(0.0f);
    }
    static int OpenCount() {
        int count = 0;
        // Counts instead of stopping at the first match, so a second copy of the screen would be
        // noticed.
        for (const auto& ui : UIMgr::Instance()->openUIs()) count += ui->uiName == "ReconnectUI" ? 1 : 0;
        return count;
    }
    static bool Showing() { return OpenCount() > 0; }
    // Frames of 1/32 s, exact in binary, so long cases do not drift.
    void Advance(float seconds) {
        // Rounds to whole frames: 9.875 s gives 316 frames and 0.25 s gives 8. Times in the cases
        // are best kept to multiples of 1/32 s.
        const long frames = std::lround(seconds * 32.0f);
        for (long i = 0; i < frames; ++i) Frame(1.0f / 32.0f);
    }
    // Login attempts are recognised by their log line, so a change to that text breaks the retry
    // case.
    int Attempts() const { return log.Count(engine::LogType::Info, "[LoginCtrl]ConnectLogin"); }
    // Needs an open screen: with none, ctrl.screen() is null and this dereferences it. The text
    // and click helpers below go through here and share the condition.
    ProjectApp::CS603_gameWindows::com_retry& View() { return *ctrl.screen()->binding(); }
    std::string StatusText() { return View().txt_status->text(); }
    std::string CountdownText() { return View().txt_countdown->text(); }
    // The two message texts, '|' between them.
    std::string Words() { return View().txt2->text() + "|" + View().txt3->text(); }
    float CountdownAlpha() { return View().txt_countdown->alpha(); }
    // Sends the event straight to the button, so the stage's own handling of a click is not part
    // of these cases.
    void ClickRetry() { View().btn_retry->DispatchEvent(engine::GuiEventType::Click); }
    int NetworkErrorReports() const {
        int count = 0;
        // Counts by key alone; the value is compared where a case cares about it.
        for (const auto& [key, value] : analytics) count += key == "network_error" ? 1 : 0;
        return count;
    }
    // Weak login on, with an offline login possible (or not).
    void UseWeakLogin(bool offlinePossible) {
        // Set before the controller is built, so that it starts up with weak login already on.
        AppConst::IsWeakLogin = true;
        weak = std::make_unique<WeakNetworkCtrl>();
        weak->Construct();
        weak->Init();
        weak->SetWeakMode(offlinePossible);
        weak->CheckOfflineReady();
    }

    // The game-loading requests in order, each noting whether the reconnect screen showed then.
    UICtrlDispatcher::Callback GameLoadingRecorder(const std::string& request) {
        return [this, request](const Payload&) {
            // Showing is asked when the message arrives, not when the list is checked. That makes
            // the entry a record of order: "close" without the suffix means that the screen was
            // not up at that moment.
            gameLoading.push_back(request + (Showing() ? " over the screen" : ""));
        };
    }

    // The network query reads this at each call, so a case can change it at any point.
    bool networkUp = true;
    WSNetMgr::ConnectResult pendingResult;
    decltype(AppConst::ServerUrls) savedServerUrls;
    Events analytics;
    std::vector<std::string> gameLoading;
    // Built as member initialisers, so they exist before the constructor body adds them as
    // listeners.
    UICtrlDispatcher::Callback openGameLoading = GameLoadingRecorder("open");
    UICtrlDispatcher::Callback closeGameLoading = GameLoadingRecorder("close");
    LoginCtrl login;
    ReconnectUICtrl ctrl;
    std::unique_ptr<WeakNetworkCtrl> weak;
};

TEST_F(ReconnectUITest, EveryTriggerOpensOneBlockingSystemScreenUntilClosed) {
    struct Row {
        const char* name;
        std::function<void()> fire;
    };
    const std::vector<Row> rows = {
        {"ShowReconnect", [] { Ui(UICtrlMsg::ShowReconnect); }},
        {"OpenReconnect", [] { Ui(UICtrlMsg::OpenReconnect); }},
        {"EnableReconnect", [] { Ui(UICtrlMsg::EnableReconnect); }},
        {"network lost", [this] { NetworkLost(); }},
        {"no network to connect", [] { App(AppMsg::NetworkUnavailable); }},
        {"socket closed", [] { App(AppMsg::SocketClosed); }},
        {"socket error", [] { App(AppMsg::SocketError); }},
        {"login wait", [] { Ctrl(CtrlMsg::LoginMustDelay, Payload{30}); }},
        {"login wait over", [] { Ctrl(CtrlMsg::LoginDelayOver); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.fire();
        // The second firing comes with the screen already up, where it must be ignored.
        row.fire();
        ASSERT_EQ(OpenCount(), 1) << "a second request while it shows opens nothing new";
        // Refers into the open screen, so it may be read only until the close request below.
        const UIInfo& info = ctrl.screen()->uiInfo;
        EXPECT_EQ(info.packageName, "CS603_gameWindows");
        EXPECT_EQ(info.componentName, "com_retry");
        EXPECT_EQ(info.layer, UILayer::System);
        EXPECT_TRUE(info.isUpdate);
        EXPECT_TRUE(info.isMask);
        EXPECT_TRUE(info.isBlockWorldInput);
        // Leaves the next trigger an empty start; otherwise its check would pass on this one's
        // screen.
        Ui(UICtrlMsg::CloseReconnect);
        EXPECT_EQ(OpenCount(), 0);
        EXPECT_EQ(ctrl.screen(), nullptr);
    }
}

TEST_F(ReconnectUITest, TheUpdatePromptClosingOpensItOnlyWithoutNetworkOrSocket) {
    struct Row {
        const char* name;
        bool socketConnected;
        bool networkAvailable;
        bool opens;
    };
    // Both must be missing for the screen to open: a network without a socket keeps it closed, and
    // so does a socket without a network.
    const Row rows[] = {
        {"network up", false, true, false},
        {"no network, no socket", false, false, true},
        // Last: the socket stays connected.
        {"no network, socket still connected", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.socketConnected) {
            // The race is won with the network up, and the network is taken away afterwards, which
            // leaves a live socket without a network.
            networkUp = true;
            ConnectAndWin();
        }
        networkUp = row.networkAvailable;
        // Weak login is off, so clearing the prompt's flag announces it.
        CommonUIConst::SetUpdateScreenShown(true);
        CommonUIConst::SetUpdateScreenShown(false);
        EXPECT_EQ(Showing(), row.opens);
        // Also sent for the rows where nothing opened; it then has no screen to close.
        Ui(UICtrlMsg::CloseReconnect);
    }
}

TEST_F(ReconnectUITest, GatesKeepItClosed) {
    // With weak login on and an offline login possible, the game goes on offline.
    UseWeakLogin(true);
    // Makes sure that the gate is really shut, since the checks below would otherwise blame the
    // wrong part.
    ASSERT_FALSE(weak->AllowReconnectScreen());
    Ui(UICtrlMsg::ShowReconnect);
    Ui(UICtrlMsg::EnableReconnect);
    NetworkLost();
    App(AppMsg::SocketClosed);
    Ctrl(CtrlMsg::LoginMustDelay, Payload{30});
    Ctrl(CtrlMsg::LoginDelayOver);
    App(AppMsg::SocketConnecting);
    // Longer than the ten seconds after which a slow race opens the screen, so that way in is
    // covered by the gate too.
    Advance(11.0f);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(ctrl.screen(), nullptr);

    // Offline login impossible: the screen is the only way on.
    weak->SetWeakMode(false);
    // Repeats the check after the mode has changed, in the same order as UseWeakLogin does it.
    ASSERT_FALSE(weak->CheckOfflineReady());
    Ui(UICtrlMsg::ShowReconnect);
    EXPECT_EQ(OpenCount(), 1);
    // The next block expects a count of 0, so this screen has to go first.
    Ui(UICtrlMsg::CloseReconnect);

    // The update prompt keeps it closed while it shows.
    CommonUIConst::SetUpdateScreenShown(true);
    Ui(UICtrlMsg::ShowReconnect);
    App(AppMsg::SocketClosed);
    EXPECT_EQ(OpenCount(), 0);
    CommonUIConst::SetUpdateScreenShown(false);
    Ui(UICtrlMsg::ShowReconnect);
    EXPECT_EQ(OpenCount(), 1);
}

TEST_F(ReconnectUITest, DisabledItStaysClosedUntilARaceRunsTenSecondsWithoutASocket) {
    Ui(UICtrlMsg::DisableReconnect);
    // Checks the switch itself, so that the closed screen below is known to come from it.
    EXPECT_FALSE(ctrl.screenEnabled());
    Ui(UICtrlMsg::ShowReconnect);
    App(AppMsg::SocketClosed);
    NetworkLost();
    // Handlers that reach for the open screen find none and change nothing.
    Ctrl(CtrlMsg::LoginMustDelay, Payload{30});
    Ctrl(CtrlMsg::LoginDelayOver);
    Ctrl(CtrlMsg::LoginSucceed);
    EXPECT_EQ(OpenCount(), 0);

    // A real race that the test never lets end.
    net().Connect();
    // 316 frames bring the race to 9.875 s, just short of ten seconds; the 8 frames after that
    // bring it to 10.125 s.
    Advance(9.875f);
    EXPECT_EQ(OpenCount(), 0);
    Advance(0.25f);
    EXPECT_EQ(OpenCount(), 1) << "the slow race opens it despite DisableReconnect";
    // The slow race does more than open the screen once: it lifts the earlier disabling.
    EXPECT_TRUE(ctrl.screenEnabled());
}

TEST_F(ReconnectUITest, TheSlowRaceTimerRestartsPerRaceAndStopsWhenTheSocketOpens) {
    struct Row {
        const char* name;
        LoginStatus status;
        bool secondRaceAtSixSeconds;
        bool socketOpensAtFiveSeconds;
        float opensAfter;  // 0: it never opens
    };
    // The second race starts at 6 s and waits a full ten seconds of its own, hence 16 s. Had the
    // first timer kept running, the screen would have opened at 10 s.
    const Row rows[] = {
        {"one race", LoginStatus::Connecting, false, false, 10.0f},
        {"a second race restarts the wait", LoginStatus::Connecting, true, false, 16.0f},
        {"the socket opened", LoginStatus::Connecting, false, true, 0.0f},
        {"already logged in", LoginStatus::LoginSuccess, false, false, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // With ordinary requests shut off, the slow-race timer is the one way left for the screen
        // to open.
        Ui(UICtrlMsg::DisableReconnect);
        net().SetLoginStatus(row.status);
        float openedAt = 0.0f;
        App(AppMsg::SocketConnecting);
        // 25 s is 800 ticks, well past the latest expected opening at 16 s. The loop ends early
        // once the screen is up.
        for (int tick = 1; tick <= 25 * 32 && openedAt == 0.0f; ++tick) {
            Frame(1.0f / 32.0f);
            const float now = static_cast<float>(tick) / 32.0f;
            // Sent after the frame of tick 192, so exactly six seconds have gone by.
            if (row.secondRaceAtSixSeconds && tick == 6 * 32) App(AppMsg::SocketConnecting);
            if (row.socketOpensAtFiveSeconds && tick == 5 * 32) App(AppMsg::SocketOpened);
            if (Showing()) openedAt = now;
        }
        if (row.opensAfter == 0.0f) {
            // An exact comparison is fine here, because 0 is the starting value and not a computed
            // time.
            EXPECT_EQ(openedAt, 0.0f);
            EXPECT_FALSE(ctrl.screenEnabled());
        } else {
            // Allows one frame either way, as the screen can appear only on a frame.
            EXPECT_NEAR(openedAt, row.opensAfter, 1.0f / 32.0f);
        }
        Ui(UICtrlMsg::CloseReconnect);
    }
}

TEST_F(ReconnectUITest, ADisposedControllerIgnoresItsPendingSlowRaceTimer) {
    App(AppMsg::SocketConnecting);
    // The fixture's destructor disposes the controller again, so Dispose has to bear a second
    // call.
    ctrl.Dispose();
    // Runs past the moment at which the ten-second timer would have fired.
    Advance(11.0f);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(ReconnectUITest, TheLoginWaitCountsDownWholeSecondsAndHidesWhenOver) {
    Ui(UICtrlMsg::ShowReconnect);
    ASSERT_TRUE(Showing());
    // The countdown is hidden through its alpha, so its text can still be read and checked while
    // it is invisible.
    EXPECT_EQ(CountdownAlpha(), 0.0f) << "no countdown shows before a wait";
    Frame(1.0f / 32.0f);
    EXPECT_EQ(CountdownText(), "Please wait 0s...");

    Ctrl(CtrlMsg::LoginMustDelay, Payload{30});
    EXPECT_EQ(CountdownAlpha(), 1.0f);
    // No frame has run since the message, so the handler itself must write the first text.
    EXPECT_EQ(CountdownText(), "Please wait 30s...");
    std::vector<std::string> seen{CountdownText()};
    float zeroAt = 0.0f;
    // Runs 1024 ticks, two seconds longer than the wait, to catch a countdown that goes on below
    // 0.
    for (int tick = 1; tick <= 32 * 32; ++tick) {
        Frame(1.0f / 32.0f);
        // Keeps a text only when it differs from the last one, so a skipped second or a jump back
        // would show up in the list.
        if (CountdownText() != seen.back()) seen.push_back(CountdownText());
        if (zeroAt == 0.0f && CountdownText() == "Please wait 0s...")
            zeroAt = static_cast<float>(tick) / 32.0f;
    }
    std::vector<std::string> expected;
    for (int s = 30; s >= 0; --s) expected.push_back("Please wait " + std::to_string(s) + "s...");
    EXPECT_EQ(seen, expected) << "every whole second once, in order, ending at 0";
    // Zero is reached on tick 960, and 960 / 32 is exactly 30.
    EXPECT_FLOAT_EQ(zeroAt, 30.0f);
    EXPECT_EQ(CountdownAlpha(), 1.0f) << "it stays shown at 0 until the wait is over";

    Ctrl(CtrlMsg::LoginDelayOver);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(CountdownAlpha(), 0.0f);

    // A long frame that overshoots the end of a wait never reads below 0.
    Ctrl(CtrlMsg::LoginMustDelay, Payload{1});
    Frame(0.5f);
    // Half a second is left of the one-second wait, so taking off 2 s would give -1.5 without a
    // lower limit.
    Frame(2.0f);
    EXPECT_EQ(CountdownText(), "Please wait 0s...");
}

TEST_F(ReconnectUITest, RetryLogsInAgainExceptWhileANewLoginCannotSucceed) {
    struct Row {
        LoginStatus status;
        bool attempts;
    };
    // The first three are states in which a retry must do nothing; the last two stand for those
    // where it starts a login.
    const Row rows[] = {
        {LoginStatus::LoginFailed_MustDelay, false},
        {LoginStatus::PreferencesParseError, false},
        {LoginStatus::ConfigParseError, false},
        {LoginStatus::SendLoginError, true},
        {LoginStatus::Closed, true},
    };
    Ui(UICtrlMsg::ShowReconnect);
    ASSERT_TRUE(Showing());
    for (const Row& row : rows) {
        SCOPED_TRACE(LoginStatusName(row.status));
        // Comes before the status is set, because losing a race changes the status itself and
        // would overwrite the row's value.
        if (net().isConnecting()) pendingResult(nullptr);  // end the last retry's race
        net().SetLoginStatus(row.status);
        // The log keeps the attempts of earlier rows, so each row looks at the difference.
        const int attemptsBefore = Attempts();
        gameLoading.clear();
        ClickRetry();
        EXPECT_EQ(Attempts() - attemptsBefore, row.attempts ? 1 : 0);
        // The suffix shows that the overlay was requested while the reconnect screen was still up.
        EXPECT_EQ(gameLoading, row.attempts ? std::vector<std::string>{"open over the screen"}
                                            : std::vector<std::string>{});
        EXPECT_TRUE(Showing()) << "the screen waits for a login message";
    }
}

TEST_F(ReconnectUITest, TheStatusTextNamesEachStatus) {
    const std::pair<LoginStatus, const char*> rows[] = {
        {LoginStatus::NoNetwork, "Status :NoNetwork"},
        {LoginStatus::Connecting, "Status :Connecting"},
        {LoginStatus::Connected, "Status :Connected"},
        {LoginStatus::Closed, "Status :Closed"},
        {LoginStatus::Exception, "Status :Exception"},
        {LoginStatus::Logining, "Status :Logining"},
        {LoginStatus::LoginSuccess, "Status :LoginSuccess"},
        {LoginStatus::LoginFailed_MustDelay, "Status :LoginFailed_MustDelay"},
        {LoginStatus::SendLoginError, "Status :SendLoginError"},
        {LoginStatus::PreferencesParseError, "Status :PreferencesParseError"},
        {LoginStatus::ConfigParseError, "Status :ConfigParseError"},
        {LoginStatus::None, "Status :None"},
    };
    Ui(UICtrlMsg::ShowReconnect);
    ASSERT_TRUE(Showing());
    Frame(1.0f / 32.0f);
    // None counts as no change for a screen that has just opened. The table ends with None to show
    // that the same status is written once another has come before it.
    EXPECT_EQ(StatusText(), "Status :") << "opened in status None, the package's text stays";
    for (const auto& [status, text] : rows) {
        net().SetLoginStatus(status);
        // The text is brought up to date on a frame, not at the moment the status is set.
        Frame(1.0f / 32.0f);
        EXPECT_EQ(StatusText(), text);
    }
}

TEST_F(ReconnectUITest, AServerThatCannotBeReachedIsNamedOnTheScreenUntilARaceIsWon) {
    ASSERT_TRUE(net().Connect());
    auto lost = std::move(pendingResult);
    // A null channel means that no server was reached, which ends the race as lost.
    lost(nullptr);
    Ui(UICtrlMsg::ShowReconnect);
    Frame(1.0f / 32.0f);
    // The sentence and the address are two separate texts; the '|' comes from Words.
    EXPECT_EQ(Words(), "cannot reach the game server at|wss://one.example/");
    EXPECT_EQ(StatusText(), "Status :Exception");

    // The retry's race is still out: the words stay until one is won.
    ClickRetry();
    Frame(1.0f / 32.0f);
    EXPECT_EQ(StatusText(), "Status :Connecting");
    EXPECT_EQ(Words(), "cannot reach the game server at|wss://one.example/");
    // This is the callback of the race that the retry click started; the lost one was moved out
    // above.
    auto won = std::move(pendingResult);
    won(std::make_unique<WSChannel>(0, "wss://one.example//8006/"));
    Frame(1.0f / 32.0f);
    // Both texts are empty, which leaves just the separator.
    EXPECT_EQ(Words(), "|");
}

TEST_F(ReconnectUITest, AStatusHeldFiveSecondsIsReportedOncePerChange) {
    Ui(UICtrlMsg::ShowReconnect);
    net().SetLoginStatus(LoginStatus::Connecting);
    // 4.875 s in each status makes 9.75 s altogether, yet neither has been held for five, so
    // nothing may be reported.
    Advance(4.875f);
    net().SetLoginStatus(LoginStatus::Closed);  // a change restarts the wait
    Advance(4.875f);
    EXPECT_EQ(NetworkErrorReports(), 0);
    Advance(0.25f);
    // Closed has now been held for 5.125 s. The value joins the status name and a flag, which is
    // True while no start-up loading screen shows.
    EXPECT_EQ(analytics, (Events{{"network_error", "Closed,True"}}));
    // Enough time for two more reports if the timer were to repeat.
    Advance(12.0f);
    EXPECT_EQ(NetworkErrorReports(), 1) << "once per change, not once per 5 s";

    // While the start-up loading screen shows, the report says so.
    auto loading = BaseUI::Create<StandInLoadingScreen>(&ctrl);
    // Set before Open, because the screen is looked up by this name.
    loading->uiName = "LoadingUI";
    loading->Open();
    ASSERT_TRUE(UIMgr::Instance()->IsExistUI("LoadingUI"));
    net().SetLoginStatus(LoginStatus::Logining);
    Advance(5.25f);
    ASSERT_EQ(NetworkErrorReports(), 2);
    EXPECT_EQ(analytics.back(), (std::pair<std::string, std::string>{"network_error", "Logining,False"}));
    // With the loading screen gone, the last report below reads True again.
    loading->Close();

    // Closing cancels the pending report; reopened, the same status shows and reports afresh.
    net().SetLoginStatus(LoginStatus::NoNetwork);
    // Three seconds into the wait, and the six after the close would carry it past five if the
    // report were still pending.
    Advance(3.0f);
    Ui(UICtrlMsg::CloseReconnect);
    Advance(6.0f);
    EXPECT_EQ(NetworkErrorReports(), 2);
    Ui(UICtrlMsg::ShowReconnect);
    Frame(1.0f / 32.0f);
    // The status has not changed since before the close, so a new screen must start afresh and not
    // compare with what the old one last showed.
    EXPECT_EQ(StatusText(), "Status :NoNetwork");
    Advance(5.25f);
    EXPECT_EQ(analytics.back(), (std::pair<std::string, std::string>{"network_error", "NoNetwork,True"}));
    EXPECT_EQ(NetworkErrorReports(), 3);
}

TEST_F(ReconnectUITest, ALoginClosesItAndTheGameLoadingOverlay) {
    for (uint32_t loggedIn : {CtrlMsg::LoginSucceed, CtrlMsg::ReloginSucceed, CtrlMsg::WeakNetworkLogin}) {
        SCOPED_TRACE(loggedIn);
        gameLoading.clear();
        Ctrl(loggedIn);
        // The controller itself was closed here, so a login must not send a stray close to an
        // overlay that something else opened.
        EXPECT_TRUE(gameLoading.empty()) << "nothing to close without the screen";
        Ui(UICtrlMsg::ShowReconnect);
        ASSERT_TRUE(Showing());
        Ctrl(loggedIn);
        EXPECT_FALSE(Showing());
        EXPECT_EQ(ctrl.screen(), nullptr);
        // The entry lacks "over the screen", which proves that the reconnect screen was gone
        // before the overlay was told to close.
        EXPECT_EQ(gameLoading, std::vector<std::string>{"close"}) << "after the screen";
    }
}

// The overlay the retry button opened waits for the screen's close, which
// comes also when the screen manager has closed the screen on its own.
TEST_F(ReconnectUITest, AScreenTheScreenManagerClosedStillEndsTheGameLoadingOverlay) {
    for (const char* closing : {"login", "close request"}) {
        SCOPED_TRACE(closing);
        Ui(UICtrlMsg::ShowReconnect);
        ASSERT_TRUE(Showing());
        // Goes around the controller, which is not asked to close and still holds the screen.
        UIMgr::Instance()->CloseAllUI();
        ASSERT_FALSE(Showing());
        gameLoading.clear();
        const auto close = [closing] {
            // Made into a std::string because == on two char pointers would compare addresses, not
            // text.
            if (std::string(closing) == "login") {
                Ctrl(CtrlMsg::LoginSucceed);
            } else {
                Ui(UICtrlMsg::CloseReconnect);
            }
        };
        close();
        EXPECT_EQ(gameLoading, std::vector<std::string>{"close"});
        // A second close would add another entry if the controller still held on to the screen.
        close();
        EXPECT_EQ(gameLoading, std::vector<std::string>{"close"}) << "the screen is let go at the first close";
    }
}

TEST_F(ReconnectUITest, AFailedConnectionClosesTheGameLoadingOverlayFirst) {
    struct Row {
        const char* name;
        std::function<void()> fail;
    };
    const std::vector<Row> rows = {
        {"no network to connect", [] { App(AppMsg::NetworkUnavailable); }},
        {"socket error", [] { App(AppMsg::SocketError); }},
        {"a connected socket closes",
         [this] {
             // A socket has to be connected before its closing can count as a lost connection, so
             // this row wins a race first.
             ConnectAndWin();
             // Winning the race must not open the screen, or the check after the close would prove
             // nothing.
             ASSERT_FALSE(Showing());
             net().Close();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gameLoading.clear();
        row.fail();
        // One entry without the suffix covers both points: the overlay was closed once, and the
        // screen was not yet up.
        EXPECT_EQ(gameLoading, std::vector<std::string>{"close"})
            << "the overlay goes before the screen opens";
        EXPECT_TRUE(Showing());
        // The next row needs the screen closed, or its entry would carry the suffix.
        Ui(UICtrlMsg::CloseReconnect);
    }
}

}  // namespace
