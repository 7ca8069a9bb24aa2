/*
 * Brings the settings file named by a login reply onto the device and points the settings loader
 * at it, then lets the login go on. Apply compares the reply's address with the stored one and
 * either uses the file at hand or starts a download, whose answer is checked and saved by
 * SaveConfig. When the attempts run out, the loader goes back to the previous or built-in
 * settings, the login continues, and a later download is left to a timer or to the return of the
 * network. Continue ends the step, and the stored address must match the file beside it.
 */
#include "game/net/LoginObsoleteConfig.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/net/LoggedAddress.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PathUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/defs/StatisticEventNames.h"
#include "game/net/GameSettingsFiles.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

namespace fs = std::filesystem;
using namespace ZendricCore;

namespace {


// The last path segment, without query or fragment, with every ".json" removed.
std::string SettingsNameOf(const std::string& url) {
    // The query is cut off before the last slash is looked for, as it may hold slashes itself:
    // "a/v7.json?p=x/y" gives "v7", not "y". Without any slash npos + 1 wraps to 0 and the whole
    // text is the name.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.find_last_of('/') + 1);
    // The search starts again from the beginning after each removal, so a ".json" formed by
    // joining the two sides is removed as well.
    for (size_t at = name.find(".json"); at != std::string::npos; at = name.find(".json")) name.erase(at, 5);
    return name;
}

std::string SettingsFileFor(const std::string& name) {
    return PathConst::ObsoleteConfigFolder() + name + AppSetting::DataFileExt;
}

// The key-value store logs what it is given, and a settings address may carry
// a token in its path or query, so the address is stored enciphered.
void StoreLocalUrl(const std::string& url) {
    const std::string key = PrefsKeyConst::LoginCtrl_configLocalUrl;
    const std::optional<std::string> stored = JsonEncryptUtil::EncryptText(key, url, {});
    // On failure the earlier stored address stays, so if it differs from the new one the next run
    // downloads the settings again.
    if (!stored) {
        LogUtil::LogErrorFormat("[{0}]The settings address could not be enciphered; it is not stored",
                                LoginObsoleteConfig::tag);
        return;
    }
    PrefsUtil::WriteString(key, *stored);
}

// Only a test: the decoded value is dropped. The address is part of the decoding, so the text must
// be tried with the address it came from, and JSON that is not an object, such as a list, is
// refused.
bool DecipherToSettings(const std::string& name, std::string_view text, const std::string& url) {
    const std::optional<JsonValue> root = JsonEncryptUtil::ReadObjectFromText<JsonValue>(name, text, url);
    return root && root->IsObject();
}

}  // namespace

LoginObsoleteConfig::LoginObsoleteConfig()
    : retryAction_(this, &LoginObsoleteConfig::RetryLater),
      networkListener_(this, &LoginObsoleteConfig::OnNetworkConnected) {}

// The request callback, the network listener and the timer action all point at this object, so
// each is withdrawn before it goes.
LoginObsoleteConfig::~LoginObsoleteConfig() {
    if (HttpMgr::HasInstance()) HttpMgr::Instance().Cancel(pendingRequest_);
    StopWaitingForNetwork();
    if (lateTimerSet_) {
        if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) timer->RemoveTimer(retryAction_);
    }
}

// Gives an empty text both when no address is stored and when the stored one does not decipher;
// Apply then downloads in either case.
std::string LoginObsoleteConfig::GetLocalUrl() {
    const std::string key = PrefsKeyConst::LoginCtrl_configLocalUrl;
    if (!PrefsUtil::HasKey(key)) return {};
    return JsonEncryptUtil::DecryptText(key, PrefsUtil::ReadString(key), {}).value_or("");
}

bool LoginObsoleteConfig::HasLocalConfig() {
    std::error_code ec;
    const std::string folder = PathConst::ObsoleteConfigFolder();
    // is_empty returns false on an error, which would read as "holds a file", so `ec` is tested
    // last to rule that out.
    const bool holdsFile = fs::is_directory(folder, ec) && !fs::is_empty(folder, ec) && !ec;
    return holdsFile && PrefsUtil::HasKey(PrefsKeyConst::LoginCtrl_configLocalUrl);
}

// Goes further than HasLocalConfig: the file that belongs to the stored address must exist and
// decode with it.
bool LoginObsoleteConfig::CanReadLocalConfig() {
    const std::string url = GetLocalUrl();
    if (url.empty()) return false;
    const std::string name = SettingsNameOf(url);
    // The name comes from an address and is joined to a folder path, so it has to be a plain file
    // name before any file is opened.
    if (!GameSettingsFiles::IsPlainFileName(name)) return false;
    const std::optional<std::string> text = engine::Files::ReadText(SettingsFileFor(name));
    return text && DecipherToSettings(name, *text, url);
}

void LoginObsoleteConfig::Apply(const Protocol::S2C_reg_login& reply, std::function<void()> onContinue) {
    // A filled onContinue_ marks a step in progress; Continue empties it again.
    if (onContinue_) {
        // The running step keeps its own action; this login goes on at once.
        LogUtil::LogWarningFormat("[{0}]A settings download is running already", tag);
        if (onContinue) onContinue();
        return;
    }
    onContinue_ = std::move(onContinue);
    // A later download for the previous login gives way to this one.
    StopWaitingForNetwork();
    if (lateTimerSet_) {
        if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) timer->RemoveTimer(retryAction_);
        lateTimerSet_ = false;
    }
    // A reply without a payload is treated like one without an address: the login goes on and the
    // loader is not touched.
    const std::string url = reply.data ? reply.data->game_settings_url.value_or("") : std::string();
    if (url.empty()) {
        LogUtil::LogFormat("[{0}]Login to the server and cancel the offline login", tag);
        Continue();
        return;
    }
    url_ = url;
    localUrl_ = GetLocalUrl();
    name_ = SettingsNameOf(url_);
    // The payload can be read without another test, because an address that is not empty can only
    // have come from it.
    const bool hasInfo = reply.data->game_settings_info.has_value();
    // With no hash in the reply this stays empty, and SaveConfig then skips the digest comparison.
    expectedHash_ = hasInfo ? reply.data->game_settings_info->hash.value_or("") : std::string();
    if (!GameSettingsFiles::IsPlainFileName(name_)) {
        LogUtil::LogErrorFormat("[{0}]Settings refused: {1} does not name a plain file", tag,
                                engine::LoggedAddress(url_));
        // This falls back on localUrl_, which is why the stored address is read before the name is
        // checked.
        KeepPreviousSettings();
        Continue();
        return;
    }
    if (name_ == AppSetting::ClientConfigVersion) {
        // The shipped tables are these settings.
        GameSettingsFiles::PointLoaderAtBuiltIn();
        Continue();
        return;
    }
    // The loader is pointed at the new settings before their file may exist; if the download
    // fails, KeepPreviousSettings points it elsewhere before the login continues.
    GameSettingsFiles::PointLoaderAt(name_, url_);
    // Whole addresses are compared, not names: "a/v7.json?k=1" and "a/v7.json?k=2" share the name
    // v7, yet the second is downloaded because the file is decoded with its full address. A
    // matching address still needs the file to be there.
    const bool download =
        localUrl_.empty() || localUrl_ != url_ || !engine::Files::IsFile(SettingsFileFor(name_));
    if (download) {
        SendDownConfig();
    } else {
        Continue();
    }
}

// Runs once for each attempt, so the request message and the timed events are repeated on a retry.
// The login waits until OnDownloaded calls Continue.
void LoginObsoleteConfig::SendDownConfig() {
    AppDispatcher::Instance().Dispatch(AppMsg::GameSettingsRequest, Payload{});
    ++attempts_;
    pendingRequest_ = HttpMgr::Instance().Send(
        url_, [this](bool failed, const HttpResponse& response) { OnDownloaded(failed, response); },
        kDownloadTimeoutSeconds);
    // Each attempt is measured twice over; its outcome keeps one of the two.
    ZendricPlugin::ChannelMgr& channelMgr = ZendricPlugin::ChannelMgr::Instance();
    channelMgr.OnEventParam(StatisticEventNames::GameSettingsUrlRequest, std::to_string(attempts_));
    channelMgr.BeginTimedEvent(StatisticEventNames::GameSettingsUrlSuccess);
    channelMgr.BeginTimedEvent(StatisticEventNames::GameSettingsUrlFail);
    LogUtil::LogFormat("[{0}]SendDownConfig: {1}", tag, engine::LoggedAddress(url_));
}

void LoginObsoleteConfig::OnDownloaded(bool failed, const HttpResponse& response) {
    ZendricPlugin::ChannelMgr& channelMgr = ZendricPlugin::ChannelMgr::Instance();
    constexpr double noLimit = ZendricPlugin::ChannelMgr::kNoPracticalLimitMs;
    // A file that arrives but is refused or cannot be written counts as a failed attempt, just
    // like a failed transfer.
    if (!failed && SaveConfig(response)) {
        channelMgr.EndTimedEvent(StatisticEventNames::GameSettingsUrlSuccess, noLimit, true);
        channelMgr.CancelTimedEvent(StatisticEventNames::GameSettingsUrlFail);
        LogUtil::LogFormat("[{0}]Update Config Succeed", tag);
        Continue();
        return;
    }
    channelMgr.CancelTimedEvent(StatisticEventNames::GameSettingsUrlSuccess);
    channelMgr.EndTimedEvent(StatisticEventNames::GameSettingsUrlFail, noLimit, true);
    // With maxAttempts at 3, for example, a failure at attempts_ 1 or 2 sends again at once, and a
    // failure at 3 goes on to the fallback.
    if (attempts_ < maxAttempts) {
        SendDownConfig();
        return;
    }
    LogUtil::LogErrorFormat("[{0}]Update Config Failed", tag);
    KeepPreviousSettings();
    // With a network the fault may pass, so a timer tries again later; without one a timer would
    // be of no use, and the connection message starts the download instead.
    if (NetConst::IsNetAvailable()) {
        if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
            timer->AddTimer(kRetryDelaySeconds, retryAction_);
            // Set only when a timer was really added; Apply and the destructor use it to know
            // whether there is one to remove.
            lateTimerSet_ = true;
        }
    } else {
        WaitForNetwork();
    }
    // The login does not wait for the later download, so the fallback settings have to be chosen
    // before this call.
    Continue();
}

// Called by the timer and by OnNetworkConnected. It leaves attempts_, the request message and the
// timed events alone, as the login has already moved on.
void LoginObsoleteConfig::RetryLater() {
    lateTimerSet_ = false;
    pendingRequest_ = HttpMgr::Instance().Send(
        url_, [this](bool failed, const HttpResponse& response) { OnLateDownloaded(failed, response); },
        kRetryTimeoutSeconds);
}

// After a success, the next login with the same address finds the file in place and needs no
// download. A failure without a network waits for it again; a failure with one ends the retries.
void LoginObsoleteConfig::OnLateDownloaded(bool failed, const HttpResponse& response) {
    if (!failed && SaveConfig(response)) {
        LogUtil::LogFormat("[{0}]Save Update Config Succeed", tag);
        return;
    }
    if (!NetConst::IsNetAvailable()) {
        WaitForNetwork();
        return;
    }
    LogUtil::LogErrorFormat("[{0}]Save Update Config Failed", tag);
}

void LoginObsoleteConfig::WaitForNetwork() {
    // The flag keeps the listener from being added twice. It is set only after the listener is
    // added, so without a dispatcher nothing counts as waiting.
    if (waitingForNetwork_) return;
    ChannelDispatcher* channel = ChannelDispatcher::Instance();
    if (!channel) return;
    channel->AddListener(ChannelRawMsg::NetConnected, networkListener_);
    waitingForNetwork_ = true;
    LogUtil::LogFormat("[{0}]The settings are downloaded when the network is back", tag);
}

void LoginObsoleteConfig::StopWaitingForNetwork() {
    if (!waitingForNetwork_) return;
    if (ChannelDispatcher* channel = ChannelDispatcher::Existing()) {
        channel->RemoveListener(ChannelRawMsg::NetConnected, networkListener_);
    }
    waitingForNetwork_ = false;
}

void LoginObsoleteConfig::OnNetworkConnected(const Payload&) {
    // The listener goes first, so one connection starts one download, and WaitForNetwork can add
    // it again if that download fails too.
    StopWaitingForNetwork();
    RetryLater();
}

// The checks run before the folder is touched, so a refused download leaves the earlier file and
// its address as they were.
bool LoginObsoleteConfig::SaveConfig(const HttpResponse& response) {
    const std::string text = response.Text();
    const std::string address = engine::LoggedAddress(url_);
    // The digest is taken over the text as received, still enciphered.
    if (!expectedHash_.empty() && !GameSettingsFiles::MatchesDigest(text, expectedHash_)) {
        LogUtil::LogErrorFormat("[{0}]Settings refused: the file of {1} does not match its hash {2}", tag,
                                address, expectedHash_);
        return false;
    }
    if (!DecipherToSettings(name_, text, url_)) {
        LogUtil::LogErrorFormat("[{0}]Settings refused: the file of {1} does not decipher to settings", tag,
                                address);
        return false;
    }
    const std::string folder = PathConst::ObsoleteConfigFolder();
    const std::string path = SettingsFileFor(name_);
    // The new file is in place before the old one goes.
    PathUtil::EnsureDirectory(folder);
    if (!engine::Files::WriteAtomic(path, response.body)) {
        LogUtil::LogErrorFormat("[{0}]The settings file could not be written", tag);
        return false;
    }
    std::error_code ec;
    // As the folder is to hold this one settings file, the others are listed first and removed
    // after the loop, so the folder does not change under the iterator.
    std::vector<fs::path> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename() != fs::path(path).filename()) others.push_back(entry.path());
    }
    for (const fs::path& other : others) engine::Files::RemoveTree(other);
    // The address is stored last. If the run ends before this, a different earlier address is
    // still stored, and the next login downloads again instead of trusting an unfinished change.
    StoreLocalUrl(url_);
    localUrl_ = url_;
    return true;
}

// Uses the file of the stored address if it is still there, and otherwise the built-in tables. The
// file is only looked for, not decoded.
void LoginObsoleteConfig::KeepPreviousSettings() {
    const std::string previous = SettingsNameOf(localUrl_);
    if (!localUrl_.empty() && GameSettingsFiles::IsPlainFileName(previous) &&
        engine::Files::IsFile(SettingsFileFor(previous))) {
        GameSettingsFiles::PointLoaderAt(previous, localUrl_);
    } else {
        GameSettingsFiles::PointLoaderAtBuiltIn();
    }
}

void LoginObsoleteConfig::Continue() {
    // The action is moved out and the member emptied before the call, so the action runs once and
    // may itself call Apply without being taken for a running download. The explicit nullptr is
    // needed because a moved-from function is not guaranteed to be empty.
    std::function<void()> onContinue = std::move(onContinue_);
    onContinue_ = nullptr;
    if (onContinue) onContinue();
}

}  // namespace ProjectApp
