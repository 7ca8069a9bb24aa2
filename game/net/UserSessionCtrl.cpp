/*
 * Takes reports about the player through static calls and sends them by one of two routes, picked
 * per call from the shared mode. The direct route hands a status or event to the core SDK at once
 * and leaves the two pending maps alone. The collecting route gathers them in the maps of the
 * initialised controller, reached through a static pointer, and an upload that goes out clears its
 * map. Showing the main scene starts the upload timers, binds the login model and takes parked
 * reports back; a pause or disposal uploads what is pending or parks it in the store.
 */
#include "game/net/UserSessionCtrl.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimerMgr.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/LoginModel.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "platform/BaseCoreSDK.h"
#include "platform/CoreSDK.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

constexpr const char* kTag = "[UserSessionCtrl]";

template <typename Map>
void Park(const char* key, const Map& pending) {
    // An empty map writes nothing, so parking never creates an entry without reports in it.
    if (!pending.empty()) PrefsUtil::WriteObject(key, pending);
}

// The stored map under the key, deleted from the store; a text that does not
// read as a map gives an empty map.
template <typename Map>
std::optional<Map> TakeParked(const char* key) {
    // No value means nothing was parked, which leaves the caller's pending map untouched; an empty
    // map would replace it.
    if (!PrefsUtil::HasKey(key)) return std::nullopt;
    std::optional<Map> stored = PrefsUtil::ReadObject<Map>(key);
    // The key is deleted whether or not the text could be read, so an unreadable text is met once
    // and not again at each scene.
    PrefsUtil::DeleteKey(key);
    if (!stored) LogUtil::LogWarning(std::string(kTag) + "a parked report did not read as a map; dropped");
    return stored ? std::move(stored) : Map{};
}

}  // namespace

UserSessionCtrl::UserSessionCtrl()
    : sceneShownListener_(this, &UserSessionCtrl::OnSceneShown), pauseListener_(this, &UserSessionCtrl::OnPause) {}

void UserSessionCtrl::OnInit() { instance_ = this; }

void UserSessionCtrl::OnDispose() {
    // The timers stop first, so no tick can run an upload while the controller is being taken
    // down.
    StopTimers();
    ParkOrUpload();
    // Cleared only when it still points here, so a controller initialised in the meantime stays
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

void UserSessionCtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, sceneShownListener_);
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationPause, pauseListener_);
}

void UserSessionCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, sceneShownListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationPause, pauseListener_);
}

// ---- reports ----

UserSessionCtrl* UserSessionCtrl::Collector(const std::string& name) {
    if (!instance_) LogUtil::LogWarning(std::string(kTag) + "no session to collect " + name + "; dropped");
    return instance_;
}

void UserSessionCtrl::SetUserStatus(const std::string& name, const std::string& value) {
    if (mode_ == ReportMode::Collecting) {
        if (UserSessionCtrl* session = Collector(name)) session->pendingStatus_[name] = value;
        return;
    }
    if (ZendricPlugin::BaseCoreSDK* core = ZendricPlugin::CoreSDK::Current()) core->logUserStatus(name, value);
}

void UserSessionCtrl::SetUserStatus(const std::string& name, int32_t value) {
    // Statuses travel as text in both modes: 1 is reported as "1".
    SetUserStatus(name, std::to_string(value));
}

void UserSessionCtrl::LogUserEvent(const std::string& name) {
    if (mode_ == ReportMode::Collecting) {
        // An absent name starts at 0, so three calls with the same name leave one entry with the
        // count 3.
        if (UserSessionCtrl* session = Collector(name)) ++session->pendingEvents_[name];
        return;
    }
    if (ZendricPlugin::BaseCoreSDK* core = ZendricPlugin::CoreSDK::Current()) core->logUserEvent(name, 1);
}

void UserSessionCtrl::SendJsonEvent(const std::string& name, const std::string& mapJson) {
    if (ZendricPlugin::BaseCoreSDK* core = ZendricPlugin::CoreSDK::Current()) core->logNormalForJson(name, mapJson);
}

// ---- the collecting mode ----

bool UserSessionCtrl::UploadStatus() {
    // Nothing pending counts as success and sends no message, so a tick without reports costs no
    // traffic.
    if (pendingStatus_.empty()) return true;
    Protocol::C2S_user_status message;
    auto& status = message.data->status.emplace();
    for (const auto& [name, value] : pendingStatus_) status.push_back(Protocol::UserStatus{name, value});
    // A refused send keeps the map whole; later reports join it and the next upload sends them
    // together.
    if (!message.Send()) return false;
    pendingStatus_.clear();
    return true;
}

bool UserSessionCtrl::UploadEvents() {
    if (pendingEvents_.empty()) return true;
    Protocol::C2S_user_event message;
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    // The model is held weakly, so the session time is 0 once it is gone or while none is bound.
    message.data->session_time = login ? login->loginTime() : 0;
    auto& events = message.data->events.emplace();
    for (const auto& [name, times] : pendingEvents_) events.push_back(Protocol::UserEvent{name, times});
    if (!message.Send()) return false;
    pendingEvents_.clear();
    return true;
}

void UserSessionCtrl::OnSceneShown(const Payload&) {
    if (mode_ == ReportMode::Direct) return;
    StartTimers();
    // Must be bound before the restore below, whose event upload reads the session time from it.
    loginModel_ = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
    RestoreAndUpload();
}

void UserSessionCtrl::OnPause(const Payload&) { ParkOrUpload(); }

void UserSessionCtrl::ParkOrUpload() {
    // The two uploads are tried independently, so a refused status upload parks the statuses and
    // still lets the events go out.
    if (AppRunFlags::IsServerReady()) {
        if (!UploadStatus()) Park(kStatusKey, pendingStatus_);
        if (!UploadEvents()) Park(kEventsKey, pendingEvents_);
        return;
    }
    Park(kEventsKey, pendingEvents_);
    Park(kStatusKey, pendingStatus_);
}

void UserSessionCtrl::RestoreAndUpload() {
    if (auto parked = TakeParked<std::map<std::string, std::string>>(kStatusKey)) pendingStatus_ = std::move(*parked);
    if (auto parked = TakeParked<std::map<std::string, int32_t>>(kEventsKey)) pendingEvents_ = std::move(*parked);
    // Without a ready server the restored reports stay in the maps, where the timer ticks pick
    // them up later.
    if (!AppRunFlags::IsServerReady()) return;
    UploadStatus();
    UploadEvents();
}

void UserSessionCtrl::StartTimers() {
    // The main scene can be shown many times; a timer that still lives is kept, so the loops are
    // not doubled.
    if (Timer* timer = timer_.get(); timer && !timer->IsDestroyed()) return;
    TimerMgr* mgr = TimerMgr::Instance();
    Timer* timer = mgr ? mgr->CreateTimer(kCtrlName, TimerTimeSource::Time) : nullptr;
    if (!timer) {
        LogUtil::LogError(std::string(kTag) + "no timer: reports wait for the next pause or scene");
        return;
    }
    timer_ = timer->refAs<Timer>();
    statusTask_ = timer->AddLoopTimer(statusInterval, TimerTask::Callback(this, &UserSessionCtrl::OnStatusTick));
    eventTask_ = timer->AddLoopTimer(eventInterval, TimerTask::Callback(this, &UserSessionCtrl::OnEventTick));
}

void UserSessionCtrl::StopTimers() {
    // The timer may have been destroyed elsewhere already, so that is checked before it is
    // destroyed here; dropping the references afterwards lets StartTimers create a new one.
    if (Timer* timer = timer_.get(); timer && !timer->IsDestroyed()) timer->Destroy();
    timer_.reset();
    statusTask_.reset();
    eventTask_.reset();
}

void UserSessionCtrl::OnStatusTick(TimerTask&) {
    if (AppRunFlags::IsServerReady()) UploadStatus();
}

void UserSessionCtrl::OnEventTick(TimerTask&) {
    if (AppRunFlags::IsServerReady()) UploadEvents();
}

}  // namespace ProjectApp
