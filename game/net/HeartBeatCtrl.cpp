#include "game/net/HeartBeatCtrl.h"

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/StatisticEventNames.h"
#include "game/net/LoginModel.h"
#include "game/net/WSNetMgr.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// A heartbeat's round trip is reported up to a minute.
constexpr double kRoundTripLimitMs = 60000.0;

}  // namespace

HeartBeatCtrl::HeartBeatCtrl()
    : openListener_(this, &HeartBeatCtrl::OnSocketOpen),
      closeListener_(this, &HeartBeatCtrl::OnSocketClose),
      loginListener_(this, &HeartBeatCtrl::OnLoginSucceeded),
      heartbeatListener_(this, &HeartBeatCtrl::OnHeartbeat) {}

void HeartBeatCtrl::OnInit() {
    instance_ = this;
    loginModel_ = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
}

void HeartBeatCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    StopLoop();
}

void HeartBeatCtrl::AddListener() {
    AppDispatcher::Instance().AddLateListener(AppMsg::SocketOpened, openListener_);
    AppDispatcher::Instance().AddLateListener(AppMsg::SocketClosed, closeListener_);
    CtrlDispatcher::Instance().AddLateListener(CtrlMsg::LoginSucceed, loginListener_);
    CtrlDispatcher::Instance().AddLateListener(CtrlMsg::ReloginSucceed, loginListener_);
}

void HeartBeatCtrl::RemoveListener() {
    AppDispatcher::Instance().RemoveLateListener(AppMsg::SocketOpened, openListener_);
    AppDispatcher::Instance().RemoveLateListener(AppMsg::SocketClosed, closeListener_);
    CtrlDispatcher::Instance().RemoveLateListener(CtrlMsg::LoginSucceed, loginListener_);
    CtrlDispatcher::Instance().RemoveLateListener(CtrlMsg::ReloginSucceed, loginListener_);
}

void HeartBeatCtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) net->AddPriorityListener("S2C_heartbeat", heartbeatListener_);
}

void HeartBeatCtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) {
        net->RemovePriorityListener("S2C_heartbeat", heartbeatListener_);
    }
}

void HeartBeatCtrl::UpdateClock(int32_t serverUnixSeconds, ClockRule rule) {
    TimeMgr& time = TimeMgr::Instance();
    // A stale answer must not wind the clock back: timers and day changes read it.
    if (rule == ClockRule::TakeAsGiven || serverUnixSeconds >= time.ServerTime()) {
        time.SetServerTime(serverUnixSeconds);
    }
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerTimeSet, Payload{});
}

void HeartBeatCtrl::UpdateClockFromLogin(ClockRule rule) {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    if (login && login->loginData()) UpdateClock(login->loginData()->now, rule);
}

// The login controller stores the new reply before it posts the message.
void HeartBeatCtrl::OnLoginSucceeded(const Payload&) { UpdateClockFromLogin(ClockRule::TakeAsGiven); }

void HeartBeatCtrl::OnSocketOpen(const Payload&) {
    replySeen_ = true;
    // On a reconnection this is still the previous login's reply.
    UpdateClockFromLogin(ClockRule::NeverBack);
    StopLoop();
    WSNetMgr::Instance().ImmediateSend(heartbeat_);
    if (Timer* timer = TimerUtil::GetUnscaledTimer()) {
        loopTask_ = timer->AddLoopTimer(TimeMgr::Instance().heartBeatInterval(),
                                        TimerTask::Callback(this, &HeartBeatCtrl::Tick));
    }
}

void HeartBeatCtrl::OnSocketClose(const Payload&) { StopLoop(); }

void HeartBeatCtrl::Tick(TimerTask&) {
    if (!replySeen_) return;
    replySeen_ = false;
    if (WSNetMgr::Instance().ImmediateSend(heartbeat_)) {
        ZendricPlugin::ChannelMgr::Instance().BeginTimedEvent(StatisticEventNames::NetworkAvailableDelay);
    }
}

void HeartBeatCtrl::OnHeartbeat(const WSNetDispatcher::Message& message) {
    if (!message || !message->err.empty()) return;
    const auto* reply = dynamic_cast<const Protocol::S2C_heartbeat*>(message.get());
    if (!reply) return;
    ZendricPlugin::ChannelMgr::Instance().EndTimedEvent(StatisticEventNames::NetworkAvailableDelay, kRoundTripLimitMs, false);
    replySeen_ = true;
    if (reply->data) UpdateClock(reply->data->time);
}

void HeartBeatCtrl::StopLoop() {
    if (loopTask_) loopTask_->Dispose();
    loopTask_.reset();
}

}  // namespace ProjectApp
