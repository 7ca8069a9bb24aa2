/*
 * Stands between the login controller, the preferences manager and the cache files. A live login
 * reply passes through MergePreferences, which picks one of two records and leaves the server's
 * known state in lastServerPreferences_. Later saves come in through SyncPreferences and are
 * diffed against that state, so it may only move forward when an upload has succeeded. The offline
 * side answers from the cache files and from weakMode_, and hands out a cached reply in place of a
 * live one. Other code reaches these methods mostly through callbacks that capture the controller,
 * so they are installed in OnInit and taken away in OnDispose.
 */
#include "game/net/WeakNetworkCtrl.h"

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelNames.h"
#include "game/net/LoginCtrl.h"
#include "game/net/ReconnectCtrl.h"
#include "game/net/LoginLocalData.h"
#include "game/net/LoginObsoleteConfig.h"
#include "game/net/LoginWssConfig.h"
#include "game/net/NetworkErrorModel.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

constexpr const char* kTag = "WeakNetworkCtrl";

// Gates caching, merging and the offline login. SyncPreferences and the upload path do not ask it,
// so preferences are still saved and sent when it is off.
bool WeakLoginEnabled() { return AppConst::IsWeakLogin; }

// The stored game settings of the connection's way are usable; none stored
// at all is fine, the built-in ones serve.
bool GameSettingsUsable() {
    // The connection mode picks which of the two stores is tested; the other one is not looked at.
    // CanReadLocalConfig runs only after HasLocalConfig has said yes.
    if (AppRunFlags::IsConnectionTextMode()) {
        return !LoginWssConfig::HasLocalConfig() || LoginWssConfig::CanReadLocalConfig();
    }
    return !LoginObsoleteConfig::HasLocalConfig() || LoginObsoleteConfig::CanReadLocalConfig();
}

// Every cache an offline login is made from exists and reads back. All the
// existence tests come first, so that no missing file is opened.
bool OfflineCachesComplete() {
    return LoginLocalData::HasOperationConfig() && LoginLocalData::HasS2CLoginMsgLocalCache() &&
           LoginLocalData::HasServerPreferencesCache() && LoginLocalData::HasLocalPreferencesCache() &&
           LoginLocalData::CanReadOperationConfig() && LoginLocalData::CanReadS2CLoginMsgLocalCache() &&
           LoginLocalData::CanReadServerPreferencesCache() && LoginLocalData::CanReadLocalPreferencesCache();
}

// Settings come first: when they are unusable, none of the login caches is touched.
bool OfflineDataComplete() { return GameSettingsUsable() && OfflineCachesComplete(); }

// The reply's record; an empty one (version 0) when it has none, so that a
// device copy wins and is uploaded whole. A received reply whose record does
// not read never gets here: it is refused as it arrives (LoginReplyRecords).
Preferences ServerRecordOf(const Protocol::S2C_reg_login_data& data) {
    if (data.preferences.IsNull()) return Preferences{};
    std::string reason;
    std::optional<Preferences> record = JsonUtil::FromJObject<Preferences>(data.preferences, &reason);
    if (!record) {
        // The reason names the member that did not fit, never its value.
        LogUtil::LogErrorFormat("[{0}]login preferences unreadable, merged as empty: {1}", kTag, reason);
        return Preferences{};
    }
    return std::move(*record);
}

}  // namespace

// The listener is a member bound once to this object, so AddListener and RemoveListener pass the
// dispatcher the same one.
WeakNetworkCtrl::WeakNetworkCtrl() : retryListener_(this, &WeakNetworkCtrl::OnRetryChanged) {}

WeakNetworkCtrl::~WeakNetworkCtrl() {
    // Cleared only when it still points here; a controller initialised later has already put
    // itself in instance_ and must stay reachable.
    if (instance_ == this) instance_ = nullptr;
}

void WeakNetworkCtrl::OnInit() {
    instance_ = this;
    // Gives the reused upload message its map up front; UploadPreferencesDiff makes a new one if
    // the payload is ever gone.
    preferencesMessage_.data.emplace();
    InstallHooks();
}

void WeakNetworkCtrl::OnDispose() {
    // The hooks hold a raw pointer to this controller, so they go before it does; a login running
    // a leftover hook would call into a destroyed object.
    ClearHooks();
    if (instance_ == this) instance_ = nullptr;
}

void WeakNetworkCtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::NetworkRetryChanged, retryListener_);
}

void WeakNetworkCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::NetworkRetryChanged, retryListener_);
}

void WeakNetworkCtrl::InstallHooks() {
    if (LoginCtrl* login = LoginCtrl::Instance()) {
        LoginCtrl::WeakNetworkHooks hooks;
        hooks.setWeakMode = [this](bool offline) { SetWeakMode(offline); };
        hooks.weakMode = [this] { return weakMode_; };
        hooks.getCachedLoginReply = [this] { return GetCachedLoginReply(); };
        hooks.cacheLoginReply = [this](const Protocol::S2C_reg_login& reply) { CacheLoginReply(reply); };
        hooks.mergePreferences = [this](Protocol::S2C_reg_login& reply) { MergePreferences(reply); };
        hooks.uploadOfflineRecord = [this](const Protocol::S2C_reg_login& reply) { UploadOfflineRecord(reply); };
        hooks.checkOfflineReady = [this] { return CheckOfflineReady(); };
        // Looked up at each login, so it reaches whichever reconnect controller runs.
        hooks.resetReconnect = [] {
            if (ReconnectCtrl* reconnect = ReconnectCtrl::Instance()) reconnect->ResetReconnect();
        };
        // The set is handed over whole, so a hook added to WeakNetworkHooks has to be filled in
        // above before this call.
        login->SetWeakNetworkHooks(std::move(hooks));
    } else {
        LogUtil::LogErrorFormat("[{0}]no LoginCtrl: logins run online only, nothing is cached", kTag);
    }
    // Installed with or without a LoginCtrl, so record saves reach the device copy even when no
    // login hooks could be set.
    PreferencesMgrHooks::SyncRecord = [this](const Preferences& record) { SyncPreferences(record); };
    PreferencesMgrHooks::ShowNetworkPrompt = [this] { CheckLoginOrPrompt(); };
}

void WeakNetworkCtrl::ClearHooks() {
    if (LoginCtrl* login = LoginCtrl::Instance()) login->SetWeakNetworkHooks({});
    PreferencesMgrHooks::SyncRecord = nullptr;
    PreferencesMgrHooks::ShowNetworkPrompt = nullptr;
}

void WeakNetworkCtrl::SetWeakMode(bool offline) {
    // Besides being reported to the login, this flag lets CanOfflineLogin and CheckOfflineReady
    // answer true without testing the cache files again.
    weakMode_ = offline;
    LogUtil::Log(std::string("[WeakNetworkCtrl]IsInWeakNetworkMode: ") + (offline ? "True" : "False"));
}

void WeakNetworkCtrl::CacheLoginReply(const Protocol::S2C_reg_login& reply) {
    if (WeakLoginEnabled()) LoginLocalData::SaveS2CLoginMsgLocalCache(reply);
}

// Builds a fresh reply from two files on every call: the cached login message and, separately, the
// server copy of the record. A caller may change the result freely, since the files are not
// written here.
WeakNetworkCtrl::ReplyPtr WeakNetworkCtrl::GetCachedLoginReply() const {
    if (!WeakLoginEnabled()) return nullptr;
    std::optional<Protocol::S2C_reg_login> cached = LoginLocalData::ReadS2CLoginMsgLocalCache();
    if (!cached) return nullptr;
    auto reply = std::make_shared<Protocol::S2C_reg_login>(std::move(*cached));
    // A cached reply without a payload gets an empty one, so that the record has a place to go.
    Protocol::S2C_reg_login_data& data = reply->data ? *reply->data : reply->data.emplace();
    const std::optional<Preferences> server = LoginLocalData::ReadServerPreferencesCache();
    // Replaces whatever record was cached inside the message. StoreServerCopy may have run since
    // then, so its file is the later word; without a readable one the member becomes an empty
    // JsonValue.
    data.preferences = server ? JsonUtil::ToJObject(*server) : JsonValue{};
    return reply;
}

bool WeakNetworkCtrl::CanOfflineLogin() const {
    // A live session rules out the offline login however complete the caches are.
    if (!WeakLoginEnabled() || AppRunFlags::IsServerReady()) return false;
    if (weakMode_) return true;
    return OfflineDataComplete();
}

void WeakNetworkCtrl::StartOfflineLogin() {
    LoginCtrl* login = LoginCtrl::Instance();
    if (!login) {
        LogUtil::LogErrorFormat("[{0}]no LoginCtrl: the offline login cannot start", kTag);
        return;
    }
    login->OfflineLogin();
}

bool WeakNetworkCtrl::CheckOfflineReady() {
    // The result is kept because AllowReconnectScreen only reads the flag and does not test the
    // files. Its answer is therefore as old as the last call here, and before the first call the
    // flag is false.
    offlineReady_ = WeakLoginEnabled() && (weakMode_ || OfflineDataComplete());
    return offlineReady_;
}

bool WeakNetworkCtrl::AllowReconnectScreen() const { return !WeakLoginEnabled() || !offlineReady_; }

// Both arguments must describe the same record: the file serves later starts, the tree is the base
// of the next diff in this run.
void WeakNetworkCtrl::StoreServerCopy(const Preferences& record, JsonValue tree) {
    LoginLocalData::SaveServerPreferencesCache(record);
    lastServerPreferences_ = std::move(tree);
}

void WeakNetworkCtrl::MergePreferences(Protocol::S2C_reg_login& reply) {
    if (!WeakLoginEnabled() || !reply.data) return;
    Protocol::S2C_reg_login_data& data = *reply.data;

    // Read before data.preferences is overwritten further down.
    const Preferences server = ServerRecordOf(data);
    JsonValue serverTree = JsonUtil::ToJObject(server);
    // Passed as a copy, because the branches below may still move serverTree into the reply.
    // Storing it before any upload means a failed upload leaves the server's own record as the
    // base.
    StoreServerCopy(server, serverTree);

    std::optional<Preferences> local;
    if (LoginLocalData::HasLocalPreferencesCache()) {
        local = LoginLocalData::ReadLocalPreferencesCache();
        // An unreadable device copy cannot stand against the server's; it is
        // replaced so the next login does not meet it again.
        if (!local) LogUtil::LogWarningFormat("[{0}]device preferences unreadable: the server's are used", kTag);
    }
    // First login on this device, or an unreadable copy: the server's record fills both the reply
    // and the device file, and nothing needs uploading.
    if (!local) {
        data.preferences = std::move(serverTree);
        LoginLocalData::SaveLocalPreferencesCache(server);
        LogUtil::LogFormat("[{0}]no device preferences: the server's are used", kTag);
        return;
    }

    LogUtil::LogFormat("[WeakNetworkCtrl]ServerPreferences.data_ver: {0} | ClientCachePreferences.data_ver: {1}",
                       server.data_ver, local->data_ver);
    // Strictly less: with server 5 and device 4 the device file is overwritten, while with 5 and 5
    // the device record is kept and its differences are uploaded.
    if (local->data_ver < server.data_ver) {
        data.preferences = std::move(serverTree);
        LoginLocalData::SaveLocalPreferencesCache(server);
        return;
    }
    JsonValue localTree = JsonUtil::ToJObject(*local);
    // Copied, not moved, since the tree is still needed for the diff and perhaps as the new base.
    data.preferences = localTree;
    if (UploadPreferencesDiff(lastServerPreferences_, localTree)) StoreServerCopy(*local, std::move(localTree));
}

// Leaves the reply and the device file alone, unlike MergePreferences. The early returns also
// leave the stored server copy as it was.
void WeakNetworkCtrl::UploadOfflineRecord(const Protocol::S2C_reg_login& reply) {
    if (!WeakLoginEnabled() || !reply.data) return;
    const Preferences server = ServerRecordOf(*reply.data);
    const std::optional<Preferences> local =
        LoginLocalData::HasLocalPreferencesCache() ? LoginLocalData::ReadLocalPreferencesCache() : std::nullopt;
    if (!local) {
        LogUtil::LogWarningFormat("[{0}]no readable device preferences: nothing to upload after the offline start", kTag);
        return;
    }
    LogUtil::LogFormat("[WeakNetworkCtrl]ServerPreferences.data_ver: {0} | ClientCachePreferences.data_ver: {1}",
                       server.data_ver, local->data_ver);
    if (local->data_ver < server.data_ver) {
        // This run plays on the record it loaded; the next start's merge takes the server's.
        LogUtil::LogWarningFormat("[{0}]the server's preferences are newer than the device's: not uploaded", kTag);
        return;
    }
    JsonValue serverTree = JsonUtil::ToJObject(server);
    StoreServerCopy(server, serverTree);
    JsonValue localTree = JsonUtil::ToJObject(*local);
    if (UploadPreferencesDiff(serverTree, localTree)) StoreServerCopy(*local, std::move(localTree));
}

void WeakNetworkCtrl::SyncPreferences(const Preferences& record) {
    // Saved before the push, so a change made without a connection is on the device for the next
    // merge.
    LoginLocalData::SaveLocalPreferencesCache(record);
    PushPreferences(record);
}

void WeakNetworkCtrl::PushPreferences(const Preferences& record) {
    JsonValue tree = JsonUtil::ToJObject(record);
    // On failure the base stays, and the next push finds the same differences plus any newer ones.
    if (!UploadPreferencesDiff(lastServerPreferences_, tree)) return;
    LogUtil::LogFormat("[{0}]server preferences updated to data_ver {1}", kTag, record.data_ver);
    StoreServerCopy(record, std::move(tree));
}

// With server {a:1, b:2, c:3} and local {a:1, b:5, d:4}, b and d are sent; a is equal and c is
// ignored. Matching is by name, so the order of top-level members does not matter.
bool WeakNetworkCtrl::UploadPreferencesDiff(JsonView server, JsonView local) {
    if (!AppRunFlags::IsServerReady()) return false;
    Protocol::FieldValues& changed = preferencesMessage_.data ? *preferencesMessage_.data
                                                              : preferencesMessage_.data.emplace();
    // Without this, members from the previous upload would be sent again.
    changed.clear();
    for (size_t i = 0; i < local.size(); ++i) {
        const std::string_view name = local.KeyAt(i);
        const JsonView value = local[i];
        const JsonView before = server.Find(name);
        // Values are compared as serialised text, so a change deep inside a member sends that
        // whole member.
        if (before.exists() && before.Dump() == value.Dump()) continue;
        changed[std::string(name)] = JsonValue(value);
    }
    // Nothing to send counts as success, which lets the callers store the local record as the
    // server copy.
    if (changed.empty()) return true;
    LogUtil::LogFormat("[{0}]uploading {1} changed preferences members", kTag, changed.size());
    return preferencesMessage_.Send();
}

bool WeakNetworkCtrl::CheckLoginOrPrompt() {
    // Read once, so the result reports the state on entry even if the dispatch or reconnect below
    // changes it.
    const bool loggedOut = !AppRunFlags::IsServerReady();
    if (!loggedOut) return false;
    const std::shared_ptr<NetworkErrorModel> model =
        ModuleMgr::Instance().GetModel<NetworkErrorModel>(ModelNames::NetworkErrorModel);
    // Without the model the screen is asked for: the player must learn why nothing is saved.
    if (!model) LogUtil::LogWarningFormat("[{0}]no NetworkErrorModel: the network-error screen is asked for", kTag);
    // Not shown: the screen is opened. Shown with retry on: a new login starts. Shown with retry
    // off: nothing happens, so repeated saves do not reopen the screen.
    if (!model || !model->shown) {
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkError, Payload{});
    } else if (model->retry) {
        Reconnect();
    }
    return loggedOut;
}

void WeakNetworkCtrl::Reconnect() {
    if (LoginCtrl* login = LoginCtrl::Instance()) {
        login->ConnectLogin();
    } else {
        LogUtil::LogErrorFormat("[{0}]no LoginCtrl: cannot reconnect", kTag);
    }
}

void WeakNetworkCtrl::OnRetryChanged(const Payload& payload) {
    // The pointer form yields null for a payload of another type instead of throwing, so such a
    // message is ignored.
    const bool* retry = std::any_cast<bool>(&payload);
    if (retry && *retry && !AppRunFlags::IsServerReady()) Reconnect();
}

}  // namespace ProjectApp
