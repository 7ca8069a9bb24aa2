/*
 * Runs the client side of the countdown timers: it decides who counts each timer, counts the local
 * ones and announces the ones that end. Once the player record is ready, a sync request goes out
 * and a one-second tick starts. The first good sync reply fills the store with the server's
 * timers, restores the local ones and allows net timers from then on. Endings come either from the
 * tick or from a server notice, and both go through CompleteTimer. Sync callbacks wait in a queue
 * matched to replies by order alone, so an entry may be queued only for a request that was sent.
 */
#include "game/data/player/NetTimerCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/time/TimeUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/player/NetTimerDataConvert.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {
constexpr const char* kModelName = "NetTimerModel";
// NetTimerData::elapsed grows by one per tick and is compared with a timeout in seconds, so
// another period here would make timers run fast or slow.
constexpr float kTickSeconds = 1.0f;
}  // namespace

// The listeners are members bound once, so the remove calls pass the same objects that the add
// calls registered.
NetTimerCtrl::NetTimerCtrl()
    : preferencesReadyListener_(this, &NetTimerCtrl::OnPreferencesReady),
      loginListener_(this, &NetTimerCtrl::OnLogin),
      syncListener_(this, &NetTimerCtrl::OnTimerSync),
      outListener_(this, &NetTimerCtrl::OnTimerOut),
      addListener_(this, &NetTimerCtrl::OnTimerAdd),
      delListener_(this, &NetTimerCtrl::OnTimerDel) {}

void NetTimerCtrl::OnInit() {
    instance_ = this;
    model_ = ModuleMgr::Instance().GetModel<NetTimerModel>(kModelName);
    // With model_ left null, the methods that need the store return early instead of failing.
    if (!model_) LogUtil::LogError("[NetTimerCtrl] no NetTimerModel registered; timers are off");
}

void NetTimerCtrl::OnDispose() {
    // The tick is stopped first, before the store and lists it works on are let go.
    if (tickTask_) tickTask_->Dispose();
    tickTask_.reset();
    pendingSyncs_.clear();
    dueTimers_.clear();
    model_.reset();
    // The pointer is cleared only if it is still this object's, so a controller initialised later
    // stays reachable.
    if (instance_ == this) instance_ = nullptr;
}

void NetTimerCtrl::AddListener() {
    CtrlDispatcher::Instance().AddPriorityListener(CtrlMsg::PreferencesReady, preferencesReadyListener_);
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginSucceed, loginListener_);
    CtrlDispatcher::Instance().AddListener(CtrlMsg::ReloginSucceed, loginListener_);
}

void NetTimerCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemovePriorityListener(CtrlMsg::PreferencesReady, preferencesReadyListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginSucceed, loginListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::ReloginSucceed, loginListener_);
}

void NetTimerCtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) {
        net->AddListener("S2C_timer_add", addListener_);
        net->AddListener("S2C_timer_del", delListener_);
        net->AddListener("S2C_timer_out", outListener_);
        net->AddListener("S2C_timer_sync", syncListener_);
    }
}

void NetTimerCtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) {
        net->RemoveListener("S2C_timer_add", addListener_);
        net->RemoveListener("S2C_timer_del", delListener_);
        net->RemoveListener("S2C_timer_out", outListener_);
        net->RemoveListener("S2C_timer_sync", syncListener_);
    }
}

NetTimerCtrl::TimerPtr NetTimerCtrl::CreateTimerData(TimerPlace place, TimerRun run, int32_t timeout,
                                                     const Protocol::TimerCallBackData& data) const {
    const TimeMgr& clock = TimeMgr::Instance();
    // The server's clock as it stands now (the last server time carried
    // forward by the local clock), or the local clock when the two agree.
    const int64_t local = clock.GetLocalTimestamp();
    int64_t start = clock.GetServerTimestamp();
    // Example: local 1000 and server 980 differ by 20, within the tolerance of 29, so the start is
    // 1000; with server 960 the gap is 40 and the start is 960.
    if (std::llabs(local - start) <= kLocalClockTolerance) start = local;

    auto timer = std::make_shared<NetTimerData>();
    timer->id = FileNameUtil::MakeUniqueName(kIdTag);
    timer->isLocal = place == TimerPlace::Local;
    timer->outlineRun = run == TimerRun::AlsoWhileClosed;
    timer->startTimeStamp = start;
    timer->timeout = timeout;
    timer->elapsed = 0;
    timer->data = data;
    return timer;
}

// With the default limits of 60 and 30, a timeout of 60 with 29 net timers stored gives a net
// timer; a timeout of 59, or 30 stored timers, gives a local one. A negative maximum is raised to
// 0 before the cast, since as an unsigned size it would become a huge limit. The caller must have
// checked model_.
bool NetTimerCtrl::ChoosesNet(int32_t timeout, TimerRun run) const {
    return run == TimerRun::AlsoWhileClosed && synced_ && timeout >= minTimeout_ &&
           model_->NetCount() < static_cast<size_t>(std::max(maxCount_, 0));
}

NetTimerCtrl::TimerPtr NetTimerCtrl::AddTimer(int32_t timeout, const Protocol::TimerCallBackData& data, TimerRun run) {
    if (!model_) return nullptr;
    // Decided before the timer is stored, so the net count does not yet include it.
    const bool net = ChoosesNet(timeout, run);
    TimerPtr timer = CreateTimerData(net ? TimerPlace::Net : TimerPlace::Local, run, timeout, data);
    LogUtil::LogFormat(net ? "[NetTimerCtrl] Net Timer Add {0}" : "[NetTimerCtrl] Timer Add {0}",
                       NetTimerDataConvert::Describe(*timer));
    // KeptInRecord has an effect for local timers only; the model does not write a net timer to
    // the record.
    if (!model_->Add(timer, TimerPersistence::KeptInRecord)) {
        LogUtil::LogError("[NetTimerCtrl] Timer Error, id repeat!");
        return nullptr;
    }
    if (net && !SendTimerAdd(*timer)) {
        // The server never heard of it and would never end it: the client counts it instead.
        LogUtil::LogWarning("[NetTimerCtrl] TimerAdd not sent, counted locally: " + timer->id);
        model_->RemoveFrom(timer->id, TimerPlace::Net);
        // The flag is flipped between removal and the second Add because Add picks the map by it,
        // and only a local timer is written to the record.
        timer->isLocal = true;
        model_->Add(timer, TimerPersistence::KeptInRecord);
    }
    return timer;
}

NetTimerCtrl::TimerPtr NetTimerCtrl::AddLocalTimer(int32_t timeout, const Protocol::TimerCallBackData& data) {
    if (!model_) return nullptr;
    TimerPtr timer = CreateTimerData(TimerPlace::Local, TimerRun::WhileOpen, timeout, data);
    if (!model_->Add(timer, TimerPersistence::StoreOnly)) {
        LogUtil::LogError("[NetTimerCtrl] id repeat!");
        return nullptr;
    }
    return timer;
}

bool NetTimerCtrl::ChangeTimer(const std::string& id, int32_t delta) {
    if (delta == 0) return true;
    TimerPtr timer = GetTimer(id);
    // A net timer's shown count can reach its timeout before the server's notice arrives; it is
    // refused here as well.
    if (!timer || timer->elapsed >= timer->timeout) return false;
    timer->timeout += delta;
    // With a minimum of 60, a net timer of 90 changed by -40 becomes 50 and moves to the client. A
    // change of -100 would give -10, which is raised to 1, so the timer ends on the next tick. A
    // local timer stays local whatever its new length.
    if (timer->timeout <= minTimeout_) {
        if (timer->timeout <= 0) timer->timeout = 1;
        if (timer->isLocal) {
            PreferencesMgr::Instance().SaveNetTimers();
            return true;
        }
        // Too short for the server: the client counts it from here on, kept
        // in the record (which the move has saved and uploaded).
        model_->MoveToLocal(id, TimeMgr::Instance().GetServerTimestamp());
        SendTimerDel(id);
        return true;
    }
    // The request repeats the timer's existing id with the new timeout.
    if (!timer->isLocal) SendTimerAdd(*timer);
    PreferencesMgr::Instance().SaveNetTimers();
    return true;
}

NetTimerCtrl::TimerPtr NetTimerCtrl::GetTimer(const std::string& id) const {
    return model_ ? model_->Get(id) : nullptr;
}

NetTimerCtrl::TimerPtr NetTimerCtrl::RemoveTimer(const std::string& id) {
    if (!model_) return nullptr;
    TimerPtr timer = model_->Remove(id);
    // The removed object still carries its isLocal flag, which tells whether the server has to be
    // told.
    if (timer && !timer->isLocal) SendTimerDel(id);
    return timer;
}

bool NetTimerCtrl::SendTimerSync(std::optional<std::vector<std::string>> ids, SyncCallback callback) {
    // The message object is reused, so the ids are set on each call; nullopt must replace any list
    // left from an earlier request.
    syncMessage_.data->ids = std::move(ids);
    if (!syncMessage_.Send()) return false;
    // Queued only after a successful send: an entry without a request would take the answer meant
    // for the next one. When false is returned, the callback is never called.
    pendingSyncs_.push_back(std::move(callback));
    LogUtil::Log("[NetTimeCtrl]SendProto_TimerSync");
    return true;
}

bool NetTimerCtrl::SendTimerAdd(const NetTimerData& timer) {
    Protocol::C2S_timer_add_data& payload = *addMessage_.data;
    payload.id = timer.id;
    payload.timeout = timer.timeout;
    payload.data = timer.data;
    LogUtil::Log("[NetTimerCtrl]SendProto_TimerAdd");
    return addMessage_.Send();
}

bool NetTimerCtrl::SendTimerDel(const std::vector<std::string>& ids) {
    delMessage_.data->ids = ids;
    LogUtil::Log("[NetTimerCtrl]SendProto_TimeDel");
    return delMessage_.Send();
}

bool NetTimerCtrl::SendTimerDel(const std::string& id) {
    delIds_.assign(1, id);
    return SendTimerDel(delIds_);
}

// Shared end of both paths: Tick passes a converted local timer, OnTimerOut the server's notice.
// Removal from the store is left to those callers.
void NetTimerCtrl::CompleteTimer(const Protocol::TimerData& timer) {
    if (!timer.data) {
        LogUtil::LogFormat("[NetTimeCtrl] TimeData is not TimeCallBackData, data:{0}", "null");
        return;
    }
    NetTimerDispatcher::Instance().Dispatch(timer.data->tag.value_or(std::string()), Payload(*timer.data));
    LogUtil::LogFormat("[NetTimeCtrl] TimerComplete id={0} timeout={1}", timer.id.value_or(std::string()),
                       timer.timeout);
}

void NetTimerCtrl::Tick() {
    if (!model_) return;
    // Due timers are gathered first because removing them, or a listener adding one, would change
    // the map while it is being walked. The list's shared pointers keep them alive after removal.
    dueTimers_.clear();
    for (const auto& entry : model_->LocalTimers()) {
        NetTimerData& timer = *entry.second;
        ++timer.elapsed;
        // A timeout of 3 is due on the third tick. A timer restored with its count already past
        // the timeout is due on the first tick that sees it.
        if (timer.elapsed >= timer.timeout) dueTimers_.push_back(entry.second);
    }
    for (const TimerPtr& timer : dueTimers_) {
        // Removed before it is announced, so a listener looking up the id no longer finds it among
        // the local timers.
        model_->RemoveFrom(timer->id, TimerPlace::Local);
        CompleteTimer(NetTimerDataConvert::ToTimerData(*timer));
    }
    dueTimers_.clear();
    // Shown counts only: the server decides when a net timer ends.
    for (const auto& entry : model_->NetTimers()) ++entry.second->elapsed;
}

void NetTimerCtrl::OnTick(TimerTask&) { Tick(); }

void NetTimerCtrl::OnPreferencesReady(const Payload&) {
    // The running tick marks that this was done already; a second loop would count every timer
    // twice as fast.
    if (tickTask_) return;
    LogUtil::Log("[NetTimerCtrl]OnSyncTimer");
    SendTimerSync(std::nullopt, nullptr);
    if (Timer* timer = TimerUtil::GetTimer()) {
        tickTask_ = timer->AddLoopTimer(kTickSeconds, TimerTask::Callback(this, &NetTimerCtrl::OnTick));
    }
}

void NetTimerCtrl::OnLogin(const Payload&) {
    // Requests sent on an earlier connection are never answered on this one.
    while (!pendingSyncs_.empty()) AnswerOldestSync(TimerSyncResult::Failed);
    // The tick task shows that the record is ready, which a sync needs because its reply restores
    // timers from that record.
    if (tickTask_ && !synced_) SendTimerSync(std::nullopt, nullptr);
}

void NetTimerCtrl::AnswerOldestSync(TimerSyncResult result) {
    SyncCallback callback;
    if (!pendingSyncs_.empty()) {
        // Taken out of the queue before it is called, so a callback may send another sync without
        // disturbing its own entry.
        callback = std::move(pendingSyncs_.front());
        pendingSyncs_.pop_front();
    }
    if (result == TimerSyncResult::Synced) LogUtil::Log("[NetTimeCtrl]NetTimer Sync");
    if (callback) callback(result);
}

void NetTimerCtrl::OnTimerSync(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_timer_sync*>(message.get());
    if (!reply) {
        LogUtil::LogError("[NetTimeCtrl]pack is not S2C_timer_sync");
        return;
    }
    // The server refusing a sync is an answer, not a fault of the client: an info line.
    if (!reply->err.empty()) {
        LogUtil::Log("[NetTimeCtrl] Sync Err:" + reply->err);
        AnswerOldestSync(TimerSyncResult::Failed);
        return;
    }
    if (!reply->data) {
        LogUtil::LogError("[NetTimeCtrl] Sync reply without data");
        AnswerOldestSync(TimerSyncResult::Failed);
        return;
    }
    if (!model_) return;
    const Protocol::S2C_timer_sync_data& data = *reply->data;
    // The new limits apply to later AddTimer and ChangeTimer calls; timers already stored are not
    // re-sorted by them.
    minTimeout_ = data.min_timeout;
    maxCount_ = data.max_count;
    if (data.timers) {
        for (size_t i = 0; i < data.timers->size(); ++i) {
            const Protocol::TimerData& entry = (*data.timers)[i];
            if (!entry.id || entry.id->empty()) {
                LogUtil::LogError("[NetTimerCtrl] pack error,timers null cnt:" + std::to_string(i));
                continue;
            }
            TimerPtr timer = NetTimerDataConvert::FromTimerData(entry, TimerPlace::Net, TimerRun::AlsoWhileClosed);
            // After the first sync only timers still in the store are refreshed, so a reply cannot
            // bring back one that was removed meanwhile.
            if (synced_) {
                model_->ReplaceNet(timer);
            } else {
                model_->Add(timer, TimerPersistence::StoreOnly);
            }
        }
    }
    if (!synced_) {
        model_->RestoreLocalTimers(TimeMgr::Instance().GetServerTimestamp());
        // Set before the dispatch, so a listener that adds a timer on NetTimersReady can already
        // get a net one.
        synced_ = true;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::NetTimersReady, Payload{});
    }
    AnswerOldestSync(TimerSyncResult::Synced);
}

void NetTimerCtrl::OnTimerOut(const WSNetDispatcher::Message& message) {
    const auto* notice = dynamic_cast<const Protocol::S2C_timer_out*>(message.get());
    if (!notice) {
        LogUtil::LogError("[NetTimeCtrl]pack data is not S2C_timer_out");
        return;
    }
    if (!notice->data || !model_) return;
    const Protocol::S2C_timer_out_data& data = *notice->data;
    model_->RemoveFrom(data.id.value_or(std::string()), TimerPlace::Net);
    outTimer_.id = data.id;
    outTimer_.timeout = data.timeout;
    // The notice has no count of its own to copy, so the timer is shown as fully counted.
    outTimer_.elapsed = data.timeout;
    outTimer_.data = data.data;
    CompleteTimer(outTimer_);
}

void NetTimerCtrl::OnTimerAdd(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_timer_add*>(message.get());
    if (!reply) {
        LogUtil::LogError("[NetTimeCtrl]pack is not SC2_timer_add");
        return;
    }
    // Only logged: AddTimer stored the timer before sending the request.
    LogUtil::LogFormat("[NetTimeCtrl]time add, Current Time Cnt {0}", reply->data ? reply->data->timer_cnt : 0);
}

void NetTimerCtrl::OnTimerDel(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_timer_del*>(message.get());
    if (!reply) {
        LogUtil::LogError("[NetTimeCtrl]pack is not S2C_timer_del");
        return;
    }
    if (!reply->err.empty()) {
        LogUtil::LogError("[NetTimeCtrl] del err:" + reply->err);
        return;
    }
    LogUtil::LogFormat("[NetTimeCtrl]time del,Current Time Cnt {0}", reply->data ? reply->data->timer_cnt : 0);
}

}  // namespace ProjectApp
