/*
 * Socket, network, resume and watchdog events all end in AutoReConnectLogin, which decides whether
 * an attempt is allowed and schedules OnReconnectTimer, which in turn asks LoginCtrl to connect.
 * `isAutoReConnecting_` is set when an attempt is scheduled and stays set while it runs, so
 * further triggers are dropped until ResetReconnect or a failed start clears it. The count and the
 * delay carry the growing wait from one attempt to the next. Socket close and error keep that
 * growth, while the other triggers reset it first.
 */
#include "game/net/ReconnectCtrl.h"

#include <algorithm>

#include "framework/app/LaunchFlow.h"
#include "framework/app/ZCApplication.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/LoginCtrl.h"
#include "game/net/WSNetMgr.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// Without an application object the answer is "not paused", so a missing object does not block a
// re-login.
bool IsAppPaused() {
    const ZCApplication* app = LaunchFlow::Application();
    return app && app->IsAppPause();
}

bool IsDelayLogin() {
    const LoginCtrl* login = LoginCtrl::Instance();
    return login && login->isDelayLogin();
}

}  // namespace

ReconnectCtrl::ReconnectCtrl()
    : reconnectTimer_(this, &ReconnectCtrl::OnReconnectTimer),
      networkConnectedListener_(this, &ReconnectCtrl::OnNetworkConnected),
      appResumeListener_(this, &ReconnectCtrl::OnAppResume),
      socketCloseListener_(this, &ReconnectCtrl::OnSocketClose),
      socketErrorListener_(this, &ReconnectCtrl::OnSocketError),
      sceneShownListener_(this, &ReconnectCtrl::StartWatchdog) {}

ReconnectCtrl::~ReconnectCtrl() {
    // Compared first, so destroying an older controller does not clear the pointer of a newer one.
    if (instance_ == this) instance_ = nullptr;
}

void ReconnectCtrl::OnInit() { instance_ = this; }

// The watchdog and the scheduled attempt both call back into this object, so both are stopped
// here.
void ReconnectCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    StopWatchdog();
    CancelPendingAttempt();
}

void ReconnectCtrl::AddListener() {
    if (ChannelDispatcher* channel = ChannelDispatcher::Instance()) {
        channel->AddPriorityListener(ChannelRawMsg::NetConnected, networkConnectedListener_);
    }
    if (MainThreadDispatcher* mainThread = MainThreadDispatcher::Instance()) {
        mainThread->AddPriorityListener(MainThreadMsg::ApplicationResume, appResumeListener_);
    }
    AppDispatcher::Instance().AddPriorityListener(AppMsg::SocketClosed, socketCloseListener_);
    AppDispatcher::Instance().AddPriorityListener(AppMsg::SocketError, socketErrorListener_);
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, sceneShownListener_);
}

// Mirrors AddListener message by message with the same Action members; a listener added there
// needs its counterpart here.
void ReconnectCtrl::RemoveListener() {
    if (ChannelDispatcher* channel = ChannelDispatcher::Existing()) {
        channel->RemovePriorityListener(ChannelRawMsg::NetConnected, networkConnectedListener_);
    }
    if (MainThreadDispatcher* mainThread = MainThreadDispatcher::Existing()) {
        mainThread->RemovePriorityListener(MainThreadMsg::ApplicationResume, appResumeListener_);
    }
    AppDispatcher::Instance().RemovePriorityListener(AppMsg::SocketClosed, socketCloseListener_);
    AppDispatcher::Instance().RemovePriorityListener(AppMsg::SocketError, socketErrorListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, sceneShownListener_);
}

// Resets the state only: a timer that is already scheduled stays, and CancelPendingAttempt is what
// removes it.
void ReconnectCtrl::ResetReconnect() {
    isAutoReConnecting_ = false;
    reconnectCount_ = 0;
    reconnectDelay_ = kFirstDelay;
}

void ReconnectCtrl::AutoReConnectLogin() {
    const WSNetMgr& net = WSNetMgr::Instance();
    const bool paused = IsAppPaused();
    const bool connected = net.isConnected();
    const bool netAvailable = NetConst::IsNetAvailable();
    const bool delayLogin = IsDelayLogin();
    LogUtil::LogFormat(
        "[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} isDelayLogin:{3} "
        "isAutoReConnecting:{4}",
        paused, connected, netAvailable, delayLogin, isAutoReConnecting_);
    // A connected socket still carries its login; clearing the flag here would
    // make every send fail until the socket happened to drop.
    if (connected) return;
    // The socket is down from here on, so the login has ended even if the next line allows no
    // attempt. That is why the flag is cleared before that check.
    AppRunFlags::SetLoggedIn(false);
    // Leaving here changes neither count nor delay, so a dropped trigger does not lengthen the
    // next wait.
    if (paused || !netAvailable || delayLogin || isAutoReConnecting_) return;

    isAutoReConnecting_ = true;
    ++reconnectCount_;
    // The first attempt keeps the starting delay and each later one doubles it. The sixth waits 32
    // seconds; the seventh would wait 64 and is held at 60.
    if (reconnectCount_ >= 2) reconnectDelay_ = std::min(reconnectDelay_ * 2.0f, kMaxDelay);
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(reconnectDelay_, reconnectTimer_);
    } else {
        LogUtil::LogError("[LoginCtrl]AutoReConnectLogin: no timer, nothing scheduled");
        // No callback will come to end this attempt, so a flag left set would block the next
        // socket close or error.
        isAutoReConnecting_ = false;
    }
}

// Things may have changed during the delay, so connection and login wait are checked again.
void ReconnectCtrl::OnReconnectTimer() {
    const WSNetMgr& net = WSNetMgr::Instance();
    if (net.isConnected() || IsDelayLogin()) return;
    LoginCtrl* login = LoginCtrl::Instance();
    const bool started = login && login->ConnectLogin();
    // Only a start that failed with the network up and the socket still down goes on. The flag
    // must be cleared first, or AutoReConnectLogin would return at once; the count is kept, so the
    // next wait is longer.
    if (started || net.isConnected() || !NetConst::IsNetAvailable()) return;
    isAutoReConnecting_ = false;
    AutoReConnectLogin();
}

void ReconnectCtrl::OnNetworkConnected(const Payload&) {
    const WSNetMgr& net = WSNetMgr::Instance();
    // Before a connection has been requested, a returning network starts no login.
    if (!net.connectRequested() || net.isConnected()) return;
    ResetReconnect();
    AutoReConnectLogin();
}

void ReconnectCtrl::OnAppResume(const Payload&) {
    const WSNetMgr& net = WSNetMgr::Instance();
    if (!net.connectRequested()) return;
    // Steps are compared by their numeric order, so a resume before the ConnectLogin step starts
    // nothing.
    if (static_cast<int>(LaunchFlow::CurrentStep()) < static_cast<int>(LaunchStep::ConnectLogin)) return;
    if (net.isConnected() || !NetConst::IsNetAvailable()) return;
    ResetReconnect();
    AutoReConnectLogin();
}

// No reset here, so repeated drops keep lengthening the wait. An error and a close in a row
// schedule one attempt, because the second finds the flag set.
void ReconnectCtrl::OnSocketClose(const Payload&) { AutoReConnectLogin(); }

void ReconnectCtrl::OnSocketError(const Payload&) {
    if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) {
        ZendricPlugin::ChannelMgr::Instance().OnEventParam("networkavailable_connect_error", channel->network());
    }
    AutoReConnectLogin();
}

void ReconnectCtrl::StartWatchdog(const Payload&) {
    // One watchdog for the controller's life; a later scene shown keeps it.
    if (loopTask_) return;
    // Without a timer `loopTask_` stays null, and the next shown scene tries again.
    if (Timer* timer = TimerUtil::GetTimer()) {
        loopTask_ = timer->AddLoopTimer(loopInterval_, TimerTask::Callback(this, &ReconnectCtrl::WatchdogTick));
    }
}

void ReconnectCtrl::WatchdogTick(TimerTask&) {
    const WSNetMgr& net = WSNetMgr::Instance();
    // A socket that is still connecting is left alone; AutoReConnectLogin does not check for that
    // itself. The reset below also frees a flag left set by an attempt that came to nothing.
    if (net.isConnected() || net.isConnecting() || !NetConst::IsNetAvailable()) return;
    ResetReconnect();
    AutoReConnectLogin();
}

void ReconnectCtrl::StopWatchdog() {
    if (loopTask_) loopTask_->Dispose();
    // Dropping the pointer lets StartWatchdog create a new task later.
    loopTask_.reset();
}

void ReconnectCtrl::CancelPendingAttempt() {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) timer->RemoveTimer(reconnectTimer_);
}

}  // namespace ProjectApp
