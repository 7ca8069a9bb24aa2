#pragma once
// Drives the login to the game server: asks the connection manager for a
// connection whose opening sends "C2S_reg_login", handles "S2C_reg_login" and,
// on success, fills the login and info models, hands the account and the
// advertising settings to the platform channel, refreshes the game settings
// and posts the message that lets the start-up go on (CtrlMsg LoginSucceed for
// the first login of the run, ReloginSucceed with the reply count later,
// WeakNetworkLogin for an offline login). The server may ask for a wait
// ("RELOGIN MUST DELAY": LoginMustDelay, then LoginDelayOver; new connections
// are refused meanwhile) or for an application update ("MUST UPDATE" and the
// reply's update record: the forced prompt stops the login, the optional one
// holds it until the prompt closes). Main thread only. Uids, device ids and
// invite codes are only ever logged masked.
//
// The offline road and the reply cache belong to the weak-network controller,
// reached through WeakNetworkHooks; until it is set those calls answer
// "online, nothing cached" and do nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/LoginObsoleteConfig.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

class LoginCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "LoginCtrl";
    static constexpr const char* kMustDelayError = "RELOGIN MUST DELAY";
    static constexpr const char* kMustUpdateError = "MUST UPDATE";
    static constexpr const char* kServerErrorAlert = "Login server error!";

    // Whether the login reply's update record is looked at; on in this game.
    static inline bool UpdateCheckEnabled = true;

    using ReplyPtr = std::shared_ptr<Protocol::S2C_reg_login>;

    // The calls into the weak-network and reconnect controllers. Each one may
    // be left empty: the login then behaves as online with nothing cached.
    struct WeakNetworkHooks {
        std::function<void(bool offline)> setWeakMode;
        std::function<bool()> weakMode;
        std::function<ReplyPtr()> getCachedLoginReply;
        std::function<void(const Protocol::S2C_reg_login&)> cacheLoginReply;
        std::function<void(Protocol::S2C_reg_login&)> mergePreferences;
        // A live reply after a first login that ended offline.
        std::function<void(const Protocol::S2C_reg_login&)> uploadOfflineRecord;
        std::function<bool()> checkOfflineReady;
        std::function<void()> resetReconnect;
    };

    enum class LoginRoad { Online, Offline };

    LoginCtrl();
    ~LoginCtrl() override;

    static LoginCtrl* Instance() { return instance_; }

    void SetWeakNetworkHooks(WeakNetworkHooks hooks) { hooks_ = std::move(hooks); }

    void CheckLocalDataVersion();
    // False when refused (a server-asked wait runs) or nothing started.
    bool ConnectLogin();
    void SendLogin(LoginRoad road);
    void SendOnlineLogin() { SendLogin(LoginRoad::Online); }
    void OfflineLogin() { SendLogin(LoginRoad::Offline); }

    void OnLoginReply(const ZendricCore::WSNetDispatcher::Message& message);
    bool CheckAppUpdate(const ReplyPtr& reply);
    void ProceedLogin(const ReplyPtr& reply);
    void FillModels(const Protocol::S2C_reg_login& reply);
    void FinishLogin(const ReplyPtr& reply);
    void OnMustDelayOver();

    int32_t replyCount() const { return replyCount_; }
    bool firstLoginDone() const { return firstLoginDone_; }
    bool isUpdatePrompting() const { return isUpdatePrompting_; }
    bool isDelayLogin() const { return isDelayLogin_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnMustDelay(const Protocol::S2C_reg_login& reply);
    void HandOverToChannel(const Protocol::S2C_reg_login& reply);
    void ApplyGameSettings(const ReplyPtr& reply);
    void OnSceneShown(const ZendricCore::Payload& payload);
    bool InWeakMode() const { return hooks_.weakMode && hooks_.weakMode(); }

    static inline LoginCtrl* instance_ = nullptr;

    std::weak_ptr<LoginModel> loginModel_;
    std::weak_ptr<InfoModel> infoModel_;
    WeakNetworkHooks hooks_;
    LoginObsoleteConfig obsoleteConfig_;
    int32_t replyCount_ = 0;
    bool firstLoginDone_ = false;
    // The first login of the run ended on the offline road.
    bool firstLoginOffline_ = false;
    bool isUpdatePrompting_ = false;
    bool isDelayLogin_ = false;
    bool sceneShown_ = false;
    // The reply an optional prompt holds; its continue action proceeds only
    // while this is still the held reply, so a second close changes nothing.
    ReplyPtr promptHeldReply_;
    std::vector<std::string> extraInfoFields_;

    ZendricCore::Action<> mustDelayOver_;
    ZendricCore::Action<> onSocketOpen_;
    ZendricCore::Action<const ZendricCore::Payload&> sceneShownListener_;
    ZendricCore::WSNetDispatcher::Callback replyListener_;
};

}  // namespace ProjectApp
