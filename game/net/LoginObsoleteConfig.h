#pragma once
// The server's game settings by download: the login reply names the URL of a
// settings file, which is fetched over HTTP when the device does not hold it
// yet. The stored settings are the file "ObsoleteConfig/<name>.bytes" (the
// bytes as received; name is the URL's last path segment without ".json") and
// the key "LoginCtrl_configLocalUrl" (the URL enciphered with the text cipher
// and Base64-encoded, as the store logs its values and a URL may carry a
// token); at most one such file exists.
//
// Apply is the login's game-settings step. It runs the continue action it is
// given exactly once: at once when nothing needs downloading, after the
// download when it succeeds, and after the last failed attempt in every case,
// with the network up or down; the login then goes on with the settings held
// before (or the built-in client configuration when none are held), never
// with a file that did not arrive. Each attempt first posts
// AppMsg.GameSettingsRequest. A run makes at most two attempts for the login;
// after they fail, one more download is made later, only to store the file for
// the next run: 10 seconds later when the network is up, or as soon as the
// platform reports the network back (ChannelRawMsg.NetConnected) when it
// was down.
//
// Downloaded bytes are stored only when they decipher (with the URL as extra
// text) to a JSON object and, when the reply names a settings hash, have that
// digest; a name that is not a plain file name is refused. Logs show the URL
// in its logged form (scheme and host) only.
//
// Analytics: "game_settings_url_request" with the attempt count, and the
// timed events "game_settings_url_success" / "game_settings_url_fail", both
// begun by each attempt: its outcome ends one (its milliseconds reported by
// the channel manager) and cancels the other.
//
// The object owns its HTTP requests, timer and listener; destroying it cancels
// them without calling anything. Main thread only.

#include <functional>
#include <string>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "game/net/HttpMgr.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

class LoginObsoleteConfig {
public:
    static constexpr const char* tag = "LoginObsoleteConfig";
    static constexpr int maxAttempts = 2;
    static constexpr int kDownloadTimeoutSeconds = 5;
    static constexpr float kRetryDelaySeconds = 10;
    static constexpr int kRetryTimeoutSeconds = 10;

    LoginObsoleteConfig();
    ~LoginObsoleteConfig();
    LoginObsoleteConfig(const LoginObsoleteConfig&) = delete;
    LoginObsoleteConfig& operator=(const LoginObsoleteConfig&) = delete;

    // "LoginCtrl_configLocalUrl": the URL of the last stored settings file.
    static std::string GetLocalUrl();
    // The folder holds a file and the URL key exists.
    static bool HasLocalConfig();
    // The stored URL's file exists and deciphers, with the URL, to JSON.
    static bool CanReadLocalConfig();

    void Apply(const Protocol::S2C_reg_login& reply, std::function<void()> onContinue);

    int attempts() const { return attempts_; }
    // A download for the next run is waiting for its timer or for the network.
    bool IsLateDownloadPending() const { return lateTimerSet_ || waitingForNetwork_; }

private:
    void SendDownConfig();
    void OnDownloaded(bool failed, const HttpResponse& response);
    void RetryLater();
    void OnLateDownloaded(bool failed, const HttpResponse& response);
    void OnNetworkConnected(const ZendricCore::Payload& payload);
    void WaitForNetwork();
    void StopWaitingForNetwork();
    bool SaveConfig(const HttpResponse& response);
    // Points the loader back at the file held before, or at the built-in settings.
    void KeepPreviousSettings();
    void Continue();

    std::string url_;
    std::string localUrl_;
    std::string name_;
    std::string expectedHash_;
    int attempts_ = 0;
    std::function<void()> onContinue_;
    bool lateTimerSet_ = false;
    bool waitingForNetwork_ = false;
    ZendricCore::Action<> retryAction_;
    ZendricCore::Action<const ZendricCore::Payload&> networkListener_;
    // The download in flight, cancelled when this goes first.
    uint64_t pendingRequest_ = HttpMgr::kNoRequest;
};

}  // namespace ProjectApp
