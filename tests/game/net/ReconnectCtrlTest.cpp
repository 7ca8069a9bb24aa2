/*
 * Drives the reconnection controller through dispatched socket, network, resume and scene
 * messages, and reads back its attempt count, delay and flags. Time moves only when a test runs
 * frames, so delays of up to a minute pass at once and exactly. An attempt travels from the
 * controller to the login controller and on to the connection, whose address race stays open until
 * the test ends it. The run flags and the launch step are static state shared with other tests, so
 * the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/LaunchFlow.h"
#include "framework/core/AppRunFlags.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/LoginCtrl.h"
#include "game/net/ReconnectCtrl.h"
#include "WSNetTest.h"

using namespace ZendricCore;
using ProjectApp::LoginCtrl;
using ProjectApp::ReconnectCtrl;

namespace {

class ReconnectCtrlTest : public qxtest::WSNetMgrTest {
protected:
    // The login controller is started before the reconnection controller that leads to its logins,
    // and the destructor takes them down in the reverse order.
    ReconnectCtrlTest() {
        login.Construct();
        login.Init();
        ctrl.Construct();
        ctrl.Init();
    }
    ~ReconnectCtrlTest() override {
        ctrl.Dispose();
        login.Dispose();
        AppRunFlags::Reset();
        LaunchFlow::SetCurrentStep(LaunchStep::Unstart);
    }

    // Attempts are read from the log line of the login controller, so a refused login counts as
    // well as one that starts a race.
    int Attempts() const { return log.Count(engine::LogType::Info, "[LoginCtrl]ConnectLogin"); }
    // Steps of half a second have an exact float value, so sums of them can be compared with whole
    // seconds without a tolerance. The last step may overshoot when the time asked for is no
    // multiple of the step.
    void Seconds(float seconds, float step = 0.5f) {
        for (float t = 0.0f; t < seconds; t += step) {
            Frame(step);
            elapsed += step;
        }
    }
    // A race that never ends makes every later login refuse, so the delays grow.
    void KeepARaceRunning() { net().Connect(); }
    // A won race leaves a connected socket that nothing logs in on.
    void Connected() {
        ConnectAndWin();
        Frame(0.0f);
    }
    // The zero-length frame lets work that waits for a frame run without using up any of the delay
    // being measured.
    void Post(uint32_t id) {
        AppDispatcher::Instance().Dispatch(id, Payload{});
        Frame(0.0f);
    }

    LoginCtrl login;
    ReconnectCtrl ctrl;
    // Grows only in Seconds; the zero-length frames elsewhere leave it alone.
    float elapsed = 0.0f;
};

TEST_F(ReconnectCtrlTest, RefusedAttemptsBackOffOneTwoFourUpToSixtySeconds) {
    KeepARaceRunning();
    std::vector<float> delays;
    std::vector<float> attemptTimes;
    int seenCount = 0;
    Post(AppMsg::SocketClosed);
    // The limit of 400 seconds ends the loop if the controller stops scheduling; the eight delays
    // are in hand after 1+2+4+8+16+32+60 = 123 seconds.
    while (delays.size() < 8 && elapsed < 400.0f) {
        if (ctrl.reconnectCount() != seenCount) {
            seenCount = ctrl.reconnectCount();
            delays.push_back(ctrl.reconnectDelay());
            attemptTimes.push_back(elapsed);
        }
        Seconds(0.5f);
    }
    EXPECT_EQ(delays, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60}));
    // Each scheduling happens when the previous, refused, attempt was due.
    std::vector<float> gaps;
    for (size_t i = 1; i < attemptTimes.size(); ++i) gaps.push_back(attemptTimes[i] - attemptTimes[i - 1]);
    EXPECT_EQ(gaps, (std::vector<float>{1, 2, 4, 8, 16, 32, 60}));
    // Seven and not eight: the eighth delay is scheduled at 123 s, but its attempt is not yet due.
    EXPECT_EQ(Attempts(), 7);
}

TEST_F(ReconnectCtrlTest, AResetStartsOverAtOneSecond) {
    KeepARaceRunning();
    Post(AppMsg::SocketClosed);
    Seconds(8.0f);  // attempts at 1, 3 and 7 s
    // The count is one for the closed socket plus one for each of the three refused attempts; the
    // fourth attempt would be due at 15 s.
    EXPECT_EQ(ctrl.reconnectCount(), 4);
    EXPECT_FLOAT_EQ(ctrl.reconnectDelay(), 8.0f);
    ctrl.ResetReconnect();
    EXPECT_FALSE(ctrl.isAutoReConnecting());
    EXPECT_EQ(ctrl.reconnectCount(), 0);
    EXPECT_FLOAT_EQ(ctrl.reconnectDelay(), 1.0f);
}

TEST_F(ReconnectCtrlTest, AnAcceptedAttemptHoldsFurtherOnesUntilAReset) {
    Post(AppMsg::SocketClosed);
    EXPECT_TRUE(ctrl.isAutoReConnecting());
    Seconds(1.0f);
    EXPECT_EQ(Attempts(), 1);
    EXPECT_TRUE(net().isConnecting());
    // The race fails; the socket error asks again but the first attempt still holds.
    pendingResult(nullptr);
    Post(AppMsg::SocketError);
    Seconds(5.0f);
    EXPECT_EQ(Attempts(), 1);
    // The count is still 1, so the socket error did not schedule anything on top of the accepted
    // attempt.
    EXPECT_EQ(ctrl.reconnectCount(), 1);
}

TEST_F(ReconnectCtrlTest, WithoutNetworkALostSocketLogsOutAndSchedulesNothing) {
    networkUp = false;
    // The flag has to be up beforehand, or the check that the lost socket clears it would prove
    // nothing.
    AppRunFlags::SetLoggedIn(true);
    Post(AppMsg::SocketClosed);
    EXPECT_FALSE(ctrl.isAutoReConnecting());
    EXPECT_FALSE(AppRunFlags::IsLoggedIn);
    Seconds(3.0f);
    EXPECT_EQ(Attempts(), 0);
}

TEST_F(ReconnectCtrlTest, TheNetworkComingBackRetriesOnlyAfterAConnectWasAsked) {
    ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetConnected, Payload{true});
    Frame(0.0f);
    EXPECT_FALSE(ctrl.isAutoReConnecting());  // nothing was ever asked to connect

    KeepARaceRunning();
    Post(AppMsg::SocketClosed);
    Seconds(4.0f);
    // The attempts at 1 s and 3 s were refused, so the third one is waiting out its four seconds.
    // The returning network throws that wait away and schedules anew with one second.
    EXPECT_EQ(ctrl.reconnectCount(), 3);
    ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetConnected, Payload{true});
    Frame(0.0f);
    EXPECT_EQ(ctrl.reconnectCount(), 1);
    EXPECT_FLOAT_EQ(ctrl.reconnectDelay(), 1.0f);
    EXPECT_TRUE(ctrl.isAutoReConnecting());
}

TEST_F(ReconnectCtrlTest, TheNetworkComingBackWhileConnectedKeepsTheLogin) {
    Connected();
    AppRunFlags::SetLoggedIn(true);
    ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetConnected, Payload{true});
    Frame(0.0f);
    // Three seconds would be enough for a first attempt after one second, so none at all means
    // that none was scheduled.
    Seconds(3.0f);
    EXPECT_TRUE(AppRunFlags::IsLoggedIn);
    EXPECT_FALSE(ctrl.isAutoReConnecting());
    EXPECT_EQ(ctrl.reconnectCount(), 0);
    EXPECT_EQ(Attempts(), 0);
    EXPECT_TRUE(net().isConnected());
}

TEST_F(ReconnectCtrlTest, AResumeRetriesOnlyFromTheConnectLoginStepOn) {
    KeepARaceRunning();
    Post(AppMsg::SocketClosed);
    Seconds(4.0f);
    ASSERT_EQ(ctrl.reconnectCount(), 3);
    // An earlier launch step must leave the running back-off as it is: count 3 stays 3. The same
    // message at the ConnectLogin step starts over at count 1.
    LaunchFlow::SetCurrentStep(LaunchStep::Unstart);
    MainThreadDispatcher::Instance()->Dispatch(MainThreadMsg::ApplicationResume, Payload{false});
    Frame(0.0f);
    EXPECT_EQ(ctrl.reconnectCount(), 3);
    LaunchFlow::SetCurrentStep(LaunchStep::ConnectLogin);
    MainThreadDispatcher::Instance()->Dispatch(MainThreadMsg::ApplicationResume, Payload{false});
    Frame(0.0f);
    EXPECT_EQ(ctrl.reconnectCount(), 1);
    EXPECT_FLOAT_EQ(ctrl.reconnectDelay(), 1.0f);
}

TEST_F(ReconnectCtrlTest, TheWatchdogRetriesEveryTenSecondsOnceTheSceneIsShown) {
    Seconds(25.0f);
    EXPECT_EQ(Attempts(), 0);  // no watchdog before the main scene
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::SceneShownAfter, Payload{});
    Frame(0.0f);
    EXPECT_TRUE(ctrl.watchdogRunning());
    Seconds(10.0f);  // tick at 10 s schedules, the attempt runs 1 s later
    EXPECT_TRUE(ctrl.isAutoReConnecting());
    Seconds(1.0f);
    EXPECT_EQ(Attempts(), 1);
    // A running race is left alone; a failed one is retried at the next tick.
    Seconds(9.0f);
    EXPECT_EQ(Attempts(), 1);
    pendingResult(nullptr);
    // The clock goes from 20 s to 31 s here: the tick at 30 s finds the race failed and schedules,
    // and the attempt follows at 31 s. A tick thus gets past the hold that an accepted attempt
    // puts on socket errors.
    Seconds(11.0f);
    EXPECT_EQ(Attempts(), 2);
}

}  // namespace

namespace {

// A server that sends without pause fills the server queue to its bound of
// 1000 messages; the connection is then closed with one warning, the flood's
// backlog dropped, and the ordinary reconnection brings a fresh connection
// whose replies come on the next frame.
TEST_F(ReconnectCtrlTest, AFloodingServerIsCutOffAndTheReconnectionTakesOver) {
    WSChannel* flooding = ConnectAndWin();
    Frame(0.0f);
    AppRunFlags::SetLoggedIn(true);
    events.clear();
    // The handler is copied because one of the calls closes the connection; the running function
    // must not depend on what happens to the channel's own member then.
    auto text = flooding->OnText;
    const std::string beat = R"({"type":"S2C_heartbeat","data":{"time":1}})";
    size_t largestQueue = 0;
    int sent = 0;
    // The upper limit keeps the test finite if the connection is never cut.
    while (net().isConnected() && sent < 100000) {
        text(flooding, beat);
        ++sent;
        largestQueue = std::max(largestQueue, WSNetDispatcher::Instance()->QueuedCount());
    }
    // Messages 1 to 1000 are queued and the next one trips the bound, so the queue is seen at 1000
    // and then at 0.
    EXPECT_EQ(sent, 1001);
    EXPECT_EQ(largestQueue, 1000u);
    EXPECT_EQ(WSNetDispatcher::Instance()->QueuedCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[WSNetMgr]The server sends faster than the game reads"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Closed", "Close"}));
    EXPECT_EQ(net().webSocket(), nullptr);
    EXPECT_TRUE(ctrl.isAutoReConnecting());

    // The first delay is one second, so this is just long enough for one attempt.
    Seconds(1.0f);
    EXPECT_EQ(Attempts(), 1);
    ASSERT_TRUE(net().isConnecting());
    WSChannel* fresh = Win();
    std::vector<int> replies;
    WSNetDispatcher::Instance()->AddListener("S2C_heartbeat", [&](const WSNetDispatcher::Message& m) {
        replies.push_back(static_cast<ProjectApp::Protocol::S2C_heartbeat&>(*m).data->time);
    });
    auto freshText = fresh->OnText;
    freshText(fresh, R"({"type":"S2C_heartbeat","data":{"time":2}})");
    Frame(0.0f);
    // Only the value 2 of the fresh connection arrives; a leftover of the flood would show up as a
    // 1.
    EXPECT_EQ(replies, (std::vector<int>{2}));
}

}  // namespace
