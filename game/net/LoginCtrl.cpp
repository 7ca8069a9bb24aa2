#include "game/net/LoginCtrl.h"

#include <algorithm>
#include <cmath>

#include "framework/app/LaunchFlow.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/AppEventNames.h"
#include "game/net/AppUpdatePrompt.h"
#include "game/net/HeartBeatCtrl.h"
#include "game/net/InfoCtrl.h"
#include "game/net/LoginLocalData.h"
#include "game/net/LoginRequestBuilder.h"
#include "game/net/LoginWssConfig.h"
#include "game/net/WSNetMgr.h"
#include "game/defs/StatisticEventNames.h"
#include "platform/BaseChannel.h"
#include "platform/BaseCoreSDK.h"
#include "platform/Channel.h"
#include "platform/CoreSDK.h"
#include "platform/ChannelMgr.h"
#include "platform/NativeTextLog.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

constexpr const char* kReplyMessage = "S2C_reg_login";
constexpr int64_t kSecondsPerDay = 86400;
// A wait of 0 would reconnect at once into the same answer, a loop as fast as
// the network; the shortest wait keeps it to one attempt a second.
constexpr int kShortestDelaySeconds = 1;
// The login timing events count up to two minutes.
constexpr double kLoginSucceedLimitMs = 120000.0;

// A JSON setting the reply left out is not handed to the channel at all.
bool IsSet(const JsonValue& value) {
    return value.exists() && !value.IsNull();
}

}  // namespace

LoginCtrl::LoginCtrl()
    : mustDelayOver_(this, &LoginCtrl::OnMustDelayOver),
      onSocketOpen_(this, &LoginCtrl::SendOnlineLogin),
      sceneShownListener_(this, &LoginCtrl::OnSceneShown),
      replyListener_(this, &LoginCtrl::OnLoginReply) {}

LoginCtrl::~LoginCtrl() {
    if (instance_ == this) instance_ = nullptr;
}

void LoginCtrl::OnInit() {
    instance_ = this;
    ModuleMgr& modules = ModuleMgr::Instance();
    loginModel_ = modules.GetModel<LoginModel>(LoginModel::kModelName);
    infoModel_ = modules.GetModel<InfoModel>(InfoModel::kModelName);
}

void LoginCtrl::OnDispose() {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) timer->RemoveTimer(mustDelayOver_);
    promptHeldReply_.reset();
    if (instance_ == this) instance_ = nullptr;
}

void LoginCtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShown, sceneShownListener_);
}

void LoginCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShown, sceneShownListener_);
}

void LoginCtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance())
        net->AddPriorityListener(kReplyMessage, replyListener_);
}

void LoginCtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing())
        net->RemovePriorityListener(kReplyMessage, replyListener_);
}

void LoginCtrl::OnSceneShown(const Payload&) {
    sceneShown_ = true;
}

void LoginCtrl::CheckLocalDataVersion() {
    LoginLocalData::CheckVersion();
}

bool LoginCtrl::ConnectLogin() {
    if (isDelayLogin_) {
        LogUtil::Log("[LoginCtrl]ConnectLogin Fail: Need DelayLogin");
        return false;
    }
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    AppRunFlags::SetLoggedIn(false);
    WSNetMgr& net = WSNetMgr::Instance();
    const bool started = net.Connect(onSocketOpen_);
    if (started || NetConst::IsNetAvailable() || net.isConnected()) {
        ZendricPlugin::ChannelMgr::Instance().BeginTimedEvent(StatisticEventNames::NetworkAvailableConnectDelay);
        return started;
    }
    // With weak login on, the main scene's timeout decides between the offline
    // login and the reconnect screen.
    if (!AppConst::IsWeakLogin) {
        LogUtil::LogWarning("[LoginCtrl]ConnectLogin: no network");
        AppDispatcher::Instance().Dispatch(AppMsg::NetworkUnavailable, Payload{});
    }
    return false;
}

void LoginCtrl::SendLogin(LoginRoad road) {
    const bool offline = road == LoginRoad::Offline;
    ZendricPlugin::ChannelMgr& channelMgr = ZendricPlugin::ChannelMgr::Instance();
    channelMgr.OnEventParam("ws_best_url", WSNetMgr::Instance().CurrentUrl());
    channelMgr.EndTimedEvent(StatisticEventNames::NetworkAvailableConnectDelay, ZendricPlugin::ChannelMgr::kNoPracticalLimitMs, true);
    if (hooks_.setWeakMode) hooks_.setWeakMode(offline);

    // Built on both roads: building loads the cached operation configuration
    // that the offline road needs as well.
    Protocol::C2S_reg_login request;
    Protocol::C2S_reg_login_data& payload = request.data.emplace();
    LoginRequestBuilder::BuildOptions options;
    options.extraInfoFields = extraInfoFields_;
    LoginRequestBuilder::Build(payload, options);

    if (offline) {
        ReplyPtr cached = hooks_.getCachedLoginReply ? hooks_.getCachedLoginReply() : nullptr;
        if (!cached) {
            LogUtil::LogError("[LoginCtrl]OfflineLogin Fail: no cached login reply");
            return;
        }
        OnLoginReply(cached);
        return;
    }

    if (hooks_.resetReconnect) hooks_.resetReconnect();
    payload.relogin = replyCount_ > 0;
    WSNetMgr& net = WSNetMgr::Instance();
    net.SetLoginStatus(LoginStatus::Logining);
    // A lost request is left to the reconnect routine.
    net.ImmediateSend(request);
}

void LoginCtrl::OnLoginReply(const WSNetDispatcher::Message& message) {
    const ReplyPtr reply = std::dynamic_pointer_cast<Protocol::S2C_reg_login>(message);
    if (!reply) return;

    if (!reply->err.empty()) {
        if (reply->err == kMustDelayError) {
            OnMustDelay(*reply);
            return;
        }
        if (reply->err == kMustUpdateError && UpdateCheckEnabled) {
            CheckAppUpdate(reply);
            return;
        }
        if (reply->err != kMustUpdateError) {
            LogUtil::LogErrorFormat("[LoginCtrl]Login Resp Error: {0}", reply->err);
            LaunchFlow::ShowAlert(kServerErrorAlert);
            return;
        }
    }

    LogUtil::Log("[LoginCtrl]LoginSucceed");
    AppRunFlags::SetLoggedIn(true);
    WSNetMgr::Instance().SetLoginStatus(LoginStatus::LoginSuccess);
    const int32_t previous = replyCount_;
    ++replyCount_;
    reply->sequenceNumber = replyCount_;
    // A cached reply carries the clock of an earlier day: only a live one sets it.
    if (reply->data && !InWeakMode()) HeartBeatCtrl::UpdateClock(reply->data->now, HeartBeatCtrl::ClockRule::TakeAsGiven);

    // After a first login that ended offline or is still held by a prompt, a
    // later reply only re-establishes the logged-in connection. What the player
    // changed offline still has to reach the server: the weak-network road
    // merges it against the live reply's record.
    if (previous > 0 && !firstLoginDone_) {
        if (firstLoginOffline_ && !InWeakMode() && hooks_.uploadOfflineRecord) hooks_.uploadOfflineRecord(*reply);
        return;
    }

    if (previous == 0) {
        // The start-up begins the new-user twin only for a new installation,
        // and ending a key that was never begun reports nothing.
        ZendricPlugin::ChannelMgr& channelMgr = ZendricPlugin::ChannelMgr::Instance();
        channelMgr.EndTimedEvent(StatisticEventNames::LoginSucceed, kLoginSucceedLimitMs, true);
        channelMgr.EndTimedEvent(StatisticEventNames::NewUserLoginSucceed, kLoginSucceedLimitMs, true);
    }

    if (!UpdateCheckEnabled || !CheckAppUpdate(reply)) ProceedLogin(reply);
}

void LoginCtrl::OnMustDelay(const Protocol::S2C_reg_login& reply) {
    const double wait = reply.data ? reply.data->must_delay : 0.0;
    LogUtil::LogFormat("[LoginCtrl]Login Must Delay: {0}", wait);
    isDelayLogin_ = true;
    WSNetMgr::Instance().SetLoginStatus(LoginStatus::LoginFailed_MustDelay);
    const int seconds =
        std::max(kShortestDelaySeconds, static_cast<int>(std::ceil(static_cast<float>(wait))));
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginMustDelay, Payload{seconds});
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(static_cast<float>(seconds), mustDelayOver_);
    } else {
        // No timer to wait on: refusing every login for good would be worse
        // than not waiting.
        LogUtil::LogError("[LoginCtrl]Login Must Delay: no timer, the wait is skipped");
        OnMustDelayOver();
    }
}

void LoginCtrl::OnMustDelayOver() {
    isDelayLogin_ = false;
    ConnectLogin();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDelayOver, Payload{});
}

bool LoginCtrl::CheckAppUpdate(const ReplyPtr& reply) {
    if (!reply->data || !reply->data->update) return false;
    const Protocol::Update& update = *reply->data->update;
    if (update.must) {
        LogUtil::Log("[LoginCtrl]Must Need Update Apk");
        isUpdatePrompting_ = true;
        AppUpdatePrompt::ShowForced(update);
        return true;
    }
    if (sceneShown_ || reply->sequenceNumber != 1) return false;

    LogUtil::Log("[LoginCtrl]Need Update Apk");
    isUpdatePrompting_ = true;
    promptHeldReply_ = reply;
    // The prompt may outlive this controller (a restart recreates it): the
    // action finds the running one and goes on only while it holds this reply.
    const std::weak_ptr<Protocol::S2C_reg_login> held = reply;
    AppUpdatePrompt::ShowOptional(update, Action<>([held] {
                                      LoginCtrl* self = LoginCtrl::Instance();
                                      const ReplyPtr reply = held.lock();
                                      if (!self || !reply || self->promptHeldReply_ != reply) return;
                                      self->promptHeldReply_.reset();
                                      self->ProceedLogin(reply);
                                  }));
    return true;
}

void LoginCtrl::ProceedLogin(const ReplyPtr& reply) {
    isUpdatePrompting_ = false;
    if (!reply->data) {
        LogUtil::LogError("[LoginCtrl]ProceedLogin: the reply has no data");
        return;
    }
    Protocol::S2C_reg_login_data& data = *reply->data;
    const std::string uid = data.uid.value_or("");
    LaunchFlow::SetAccount(LoginAccount{uid});
    if (hooks_.cacheLoginReply) hooks_.cacheLoginReply(*reply);
    if (hooks_.mergePreferences) hooks_.mergePreferences(*reply);
    if (!uid.empty()) LoginLocalData::SetLocalUid(uid);
    LoginLocalData::UpdateOperationConfig(*reply);
    FillModels(*reply);
    HandOverToChannel(*reply);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginReceived, Payload{});
    if (InWeakMode()) {
        FinishLogin(reply);
        return;
    }
    ApplyGameSettings(reply);
}

void LoginCtrl::ApplyGameSettings(const ReplyPtr& reply) {
    // The continue action may run later (a download), so it keeps the reply.
    auto finish = [this, reply] { FinishLogin(reply); };
    if (WSNetMgr::Instance().IsTextMode()) {
        LoginWssConfig::Apply(*reply, finish);
    } else {
        obsoleteConfig_.Apply(*reply, finish);
    }
}

void LoginCtrl::HandOverToChannel(const Protocol::S2C_reg_login& reply) {
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    if (!channel || !reply.data) return;
    const Protocol::S2C_reg_login_data& data = *reply.data;
    channel->sendUID(data.uid.value_or(""));
    channel->onProfileSignIn(data.invite_code.value_or(""));
    if (!data.conf) return;
    const Protocol::Conf& conf = *data.conf;
    if (conf.client) {
        if (IsSet(conf.client->ad_limit)) channel->setAdLimitConfig(conf.client->ad_limit.Dump());
        if (conf.client->interstitial_time_interval != 0) {
            channel->setIntstitlAdInterval(conf.client->interstitial_time_interval);
        }
    }
    if (IsSet(conf.ads)) channel->setAdConfig(conf.ads.Dump());
    if (IsSet(conf.ads_icon)) channel->setAdsIconConfig(conf.ads_icon.Dump());
    if (IsSet(conf.ads_new)) channel->setAdsNewConfig(conf.ads_new.Dump());
    if (IsSet(conf.adjust_event)) channel->setTrackEventTokenMap(conf.adjust_event.Dump());
}

void LoginCtrl::FillModels(const Protocol::S2C_reg_login& reply) {
    if (!reply.data) return;
    const Protocol::S2C_reg_login_data& data = *reply.data;
    if (const std::shared_ptr<LoginModel> login = loginModel_.lock()) {
        login->Apply(data, TimeMgr::Instance().GetLocalTimestamp());
    }
    if (InfoCtrl* info = InfoCtrl::Instance()) info->ApplyLoginInfo(reply);
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) {
        const int64_t days = (static_cast<int64_t>(data.now) - data.reg_time) / kSecondsPerDay + 1;
        local->SetRegDay(static_cast<int32_t>(days));
    }
}

void LoginCtrl::FinishLogin(const ReplyPtr& reply) {
    if (hooks_.checkOfflineReady && hooks_.checkOfflineReady()) LogUtil::Log("[LoginCtrl]Can Offline Mode");
    ZendricPlugin::ChannelMgr& channelMgr = ZendricPlugin::ChannelMgr::Instance();
    if (InWeakMode()) {
        if (reply->sequenceNumber == 1) firstLoginOffline_ = true;
        LogUtil::Log("[LoginCtrl]WeakNetworkLogin");
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::WeakNetworkLogin, Payload{});
    } else {
        const std::shared_ptr<LoginModel> login = loginModel_.lock();
        const std::string inviteCode = login ? login->GetInviteCode() : std::string();
        // The development server derives invite codes from the uid: logged masked.
        LogUtil::LogFormat("[LoginCtrl]InvitedCode: {0}", ZendricPlugin::NativeTextLog::Masked(inviteCode));
        channelMgr.OnSendAdwords();
        if (ZendricPlugin::BaseCoreSDK* sdk = ZendricPlugin::CoreSDK::Current()) {
            const LoginAccount* account = LaunchFlow::Account();
            sdk->onLoginSuccess(account ? account->uid : std::string(), WSNetMgr::Instance().CurrentUrl());
        }
        if (reply->sequenceNumber == 1) {
            firstLoginDone_ = true;
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSucceed, Payload{});
        } else {
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceed, Payload{replyCount_});
        }
    }
    // The app-activation event closes every login, the offline one included,
    // after the messages that let the start-up go on.
    channelMgr.SendFbEvent(AppEventNames::ActivatedApp);
}

}  // namespace ProjectApp
