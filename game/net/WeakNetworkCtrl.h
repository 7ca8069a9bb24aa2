#pragma once
// The weak-network road: lets the game start and be played without a server
// when the device holds a complete set of login caches, and keeps the player
// record consistent between the device and the server.
//
// Two copies of the record live on the device: the last one known to be on
// the server and the device's own. At every login (and at the first live
// reply after a start that logged in offline) the copy with the higher
// `data_ver` wins (a tie goes to the device, whose changes may not have been
// uploaded yet); the device's changes are uploaded as the top-level members
// that differ from the last known server copy. An upload that fails (not
// logged in, or refused) leaves that copy as it was, so the same differences
// go out with the next sync.
//
// At initialisation the controller installs the login controller's
// weak-network hooks (LoginCtrl must be initialised first) and the player
// record manager's sync and network-prompt hooks; it clears them at disposal.
// The main scene's login timeout uses CanOfflineLogin / StartOfflineLogin and
// the reconnect screen asks AllowReconnectScreen. Record contents and account
// ids are never logged; only versions and member counts. Main thread only.

#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/util/json/JsonValue.h"
#include "game/data/player/Preferences.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"

namespace ProjectApp {

class WeakNetworkCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "WeakNetworkCtrl";

    using ReplyPtr = std::shared_ptr<Protocol::S2C_reg_login>;

    WeakNetworkCtrl();
    ~WeakNetworkCtrl() override;

    static WeakNetworkCtrl* Instance() { return instance_; }

    // Set by every login request: true for the offline one.
    void SetWeakMode(bool offline);
    bool weakMode() const { return weakMode_; }
    bool offlineReady() const { return offlineReady_; }

    // Stores the reply as the offline-login cache (weak login only).
    void CacheLoginReply(const Protocol::S2C_reg_login& reply);
    // Sets the reply's `data.preferences` to the winning record (weak login only).
    void MergePreferences(Protocol::S2C_reg_login& reply);
    // After a first login that ended offline, a live reply's record against
    // the device's: the device's members that differ are uploaded when its
    // version is not behind (the run keeps the record it loaded either way).
    void UploadOfflineRecord(const Protocol::S2C_reg_login& reply);
    // The cached reply carrying the server copy of the record; null when weak
    // login is off or nothing readable is cached.
    ReplyPtr GetCachedLoginReply() const;

    // The login timeout's decision and action.
    bool CanOfflineLogin() const;
    void StartOfflineLogin();
    // Recomputes whether an offline login could run now (ignores the logged-in state).
    bool CheckOfflineReady();
    // False only while weak login is on and the offline data is complete: the
    // game then goes on offline instead of showing the reconnect screen.
    bool AllowReconnectScreen() const;

    // The record manager's flush: stores the record as the device copy, then pushes it.
    void SyncPreferences(const Preferences& record);
    void PushPreferences(const Preferences& record);
    // Uploads the members of `local` that differ from `server` (members only
    // `server` has are neither sent nor deleted). True when the server now
    // holds `local`: nothing differed or the upload was written.
    bool UploadPreferencesDiff(ZendricCore::JsonView server, ZendricCore::JsonView local);
    // True when not logged in, after asking for the network-error screen (or
    // for a new login when the screen was shown and retrying is on).
    bool CheckLoginOrPrompt();
    void Reconnect();

    // Null until the first login merge of the run.
    const ZendricCore::JsonValue& lastServerPreferences() const { return lastServerPreferences_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnRetryChanged(const ZendricCore::Payload& payload);
    void InstallHooks();
    void ClearHooks();
    void StoreServerCopy(const Preferences& record, ZendricCore::JsonValue tree);

    static inline WeakNetworkCtrl* instance_ = nullptr;

    bool weakMode_ = false;
    bool offlineReady_ = false;
    ZendricCore::JsonValue lastServerPreferences_;
    // Reused for every upload; its map is emptied before each one.
    Protocol::C2S_preferences preferencesMessage_;
    ZendricCore::Action<const ZendricCore::Payload&> retryListener_;
};

}  // namespace ProjectApp
