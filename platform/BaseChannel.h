#pragma once
// The platform channel: the client's one door into the phone's native layer,
// with one operation per bridge call (device facts, analytics, ads, sharing,
// store and web links, vibration, string encryption, error reports).
//
// BaseChannel itself is the plain device of the editor and the tests: fixed
// answers, log lines under "[BaseChannel]", and for the calls whose outcome
// comes back as a callback (verifyPhone, loginFacebook, loginGoogle, share,
// showInterstitialAd, showVideoAd) a direct call of the callback component of
// "[Channel]", which posts the raw channel message for the dispatcher's next
// per-frame delivery.
//
// Every bridge call is written once, here: its call name, its arguments in the
// order the native layer takes them, its log line and the plain device's
// answer. A derived channel that reaches a native layer says which calls it
// forwards (Forwards) and how a forwarded call gets there (ForwardVoid,
// ForwardReturn); a forwarded call writes its line under the channel's own
// tag, and a returning one answers what the native layer answers. Lines are
// written before the call unless an operation says "after". Personal values
// (account ids, e-mail addresses, phone numbers, tokens, clipboard texts) never
// appear in a line in the clear (NativeTextLog); web addresses show only their
// scheme and host.
//
// The channel is the framework's DeviceChannel: VibrationUtil and the language
// helpers reach it once the channel holder (Channel) has installed it. Main
// thread only.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/native/NativeBridge.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/DeviceChannel.h"
#include "platform/BuildType.h"

namespace ZendricPlugin {

class ChannelCallBackApi;

class BaseChannel : public ZendricCore::DeviceChannel {
public:
    static constexpr std::string_view kTag = "[BaseChannel]";
    // The plain device's answers that are its own choice.
    static constexpr const char* kTestPhoneNumber = "+15555550100";
    static constexpr const char* kPlaceholderToken = "editor-firebase-token";
    static constexpr const char* kPlaceholderStoreAddress = "https://play.google.com/store";

    BaseChannel() = default;
    ~BaseChannel() override;
    BaseChannel(const BaseChannel&) = delete;
    BaseChannel& operator=(const BaseChannel&) = delete;

    // ---- set-up ----
    // SetPlatformWord, OnInit, then BindCallBack(root).
    virtual void Init(engine::SceneObject* root);
    virtual void SetPlatformWord() { platformWord_ = "Base"; }
    virtual void OnInit() {}
    // Keeps the root, adds the callback component to it and hands it the platform word.
    void BindCallBack(engine::SceneObject* root);
    const std::string& GetPlatformWord() const { return platformWord_; }
    ChannelCallBackApi* GetCallBackApi() const;
    engine::SceneObject* GetRoot() const { return root_.get(); }

    // A void call of the native method of this name; nothing on the plain device.
    virtual void CallVoidApi(std::string_view name, engine::NativeArgs args);

    // ---- device and application facts ----
    // The device language as the native layer gives it ("en-US", "zh_CN").
    std::string lang() override;
    virtual std::string dev_fac();
    virtual int32_t sdk_int();
    virtual std::string dev_model();
    // The package name; one ending in ".dev" reads as the built-in package id.
    virtual std::string pg();
    virtual int32_t ver_code();
    virtual std::string ver();
    virtual std::string os_ver();
    virtual std::string channel();
    virtual std::string imsi();
    // The device id. The plain device keeps its id under "Channel_newAidTest",
    // made once from the local Unix seconds, so that it stays one across runs.
    virtual std::string aid();
    virtual std::string umid();
    virtual std::string idfa();
    virtual std::string hash();
    virtual bool debug();
    virtual BuildType buildType();
    virtual std::string network();
    virtual bool isNetworkAvailable();

    // ---- accounts and sign-in ----
    virtual std::string getCountry();
    virtual std::string getFirebaseToken();
    virtual bool firebaseIsLogin();
    // The install referrer.
    virtual std::string getAdWords();
    virtual void clearAdWords();
    virtual void firebaseSignOut();
    virtual void verifyPhone(const std::string& phone);
    virtual void loginFacebook();
    virtual void loginGoogle();
    virtual void sendUID(const std::string& uid);

    // ---- application and store ----
    virtual void directorInitSuccess();
    virtual std::string getAppName();
    virtual void hideSplashPage();
    virtual void feedback(const std::string& email);
    virtual void copy(const std::string& text, const std::string& hint);
    virtual void share(const std::string& jsonShareContent);
    virtual void toast(const std::string& text);
    virtual void openStorePage();
    virtual void openAppInGooglePlay();
    virtual void updateApp(const std::string& json);

    // ---- ads ----
    // An empty configuration is logged and not handed on.
    virtual void setAdConfig(const std::string& adsConfig);
    virtual void setAdLimitConfig(const std::string& adLimitJson);
    virtual void setIntstitlAdInterval(int32_t timeInterval);
    virtual void preLoadInterstitialAd(const std::string& placementKey);
    virtual bool isPreLoadIntersititialAd(const std::string& placementKey);
    virtual void showInterstitialAd(const std::string& placementKey);
    virtual void preLoadVideoAd(const std::string& placementKey);
    virtual bool isPreLoadVideoAdSuccess(const std::string& placementKey);
    // Only the placement key goes to the native layer.
    virtual void showVideoAd(const std::string& placementKey, int32_t adScene);
    virtual void adFlyShowIconAd(const std::string& placementId, int32_t width, int32_t height, int32_t left,
                                 int32_t top, bool isMoveType);
    virtual void adFlyHideIconAd(const std::string& placementId);
    virtual void okSpinLoadIconAd(const std::string& placementId);
    virtual void okSpinShowIconAd(const std::string& placementId, int32_t width, int32_t height, int32_t left,
                                  int32_t top);
    virtual void okSpinHideIconAd(const std::string& placementId);
    virtual void okSpinOpenInteractive(const std::string& placementId);
    virtual void flatAdsShowIconAd(const std::string& placementId, int32_t width, int32_t height, int32_t left,
                                   int32_t top);
    virtual void flatAdsHideIconAd(const std::string& placementId);
    virtual void showBannerAdView();
    virtual void hideBannerAdView();
    virtual void showCenterBannerAd();
    virtual void hideCenterBannerAd();
    virtual void openFyber();
    virtual void openIronsource();
    virtual void openTayjor();

    // ---- links ----
    virtual void openAppInGooglePlayByPg(const std::string& pg);
    // The plain device opens web addresses (http and https) only.
    virtual void openWebPage(const std::string& url);
    virtual void openApp(const std::string& pg);

    // ---- analytics ----
    virtual void onEvent(const std::string& key);
    virtual void onEventParam(const std::string& key, const std::string& value);
    // Key and value go to the native layer; the line is written only when `log` is true.
    virtual void onEventValue(const std::string& key, int32_t value, bool log);
    virtual void onProfileSignIn(const std::string& id);
    virtual void setPlayerLevel(int32_t level);
    virtual void startLevel(const std::string& level);
    virtual void finishLevel(const std::string& level);
    virtual void failLevel(const std::string& level);
    virtual void logFbEvent(const std::string& key);
    virtual void logFbEvent(const std::string& key, double value);
    virtual void logFbEvent(const std::string& key, const std::string& value);
    virtual void logFbEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
    virtual void onAppsFlyerEvent(const std::string& key, const std::string& value);
    virtual void setTrackEventTokenMap(const std::string& json);
    virtual void trackEventByEventKey(const std::string& key);
    virtual void setAdsNewConfig(const std::string& json);
    virtual void setAdsIconConfig(const std::string& json);

    // ---- device services ----
    // The plain device gives the haptics service's plain vibration; callers go
    // through VibrationUtil::Vibrate, which checks the player's switch first.
    virtual void vibrate(int64_t time, int32_t strength);
    virtual void virateCancel();
    // The string cipher (name or path, text, a value passed through): the
    // application's text cipher (JsonEncryptUtil), or on a device of API level 23
    // and above the native layer's own. Nothing when it fails; for decryption an
    // empty text also means failure.
    virtual std::optional<std::string> encryptedString(const std::string& path, const std::string& text,
                                                       const std::string& extra);
    virtual std::optional<std::string> decryptedString(const std::string& path, const std::string& text,
                                                       const std::string& extra);
    virtual void reportError(const std::string& errorMsg);

    // DeviceChannel: the vibration of VibrationUtil.
    void Vibrate(int64_t milliseconds, int32_t amplitude) final { vibrate(milliseconds, amplitude); }

protected:
    // Whether the call goes to this channel's native layer; otherwise it gets
    // the plain device's answer.
    virtual bool Forwards(std::string_view /*call*/) const { return false; }
    // The tag of the lines of forwarded calls.
    virtual std::string_view ForwardTag() const { return kTag; }
    // How a forwarded call reaches the native layer. Failures are caught,
    // logged, and answered with QuietAnswer(type).
    virtual void ForwardVoid(std::string_view /*call*/, engine::NativeArgs /*args*/) {}
    virtual engine::NativeValue ForwardReturn(std::string_view /*call*/, engine::NativeType type,
                                              engine::NativeArgs /*args*/) {
        return engine::QuietAnswer(type);
    }

    // Writes the call's line (none when empty) under the tag of its route and
    // forwards the call when the channel forwards it. The line is given in its
    // forwarded form; the plain device writes ":" where it has " : ".
    // Returns whether the call was forwarded.
    bool Announce(std::string_view call, std::string_view line, engine::NativeArgs args = {});
    // Writes the line and forwards the call only when the channel forwards it.
    bool Forward(std::string_view call, std::string_view line, engine::NativeArgs args = {});
    // The line alone, under the tag of the call's route.
    void Note(std::string_view call, std::string_view line) const;

    // The native answer of a forwarded call, else plain().
    template <typename T, typename Plain>
    T Ask(std::string_view call, engine::NativeArgs args, Plain&& plain) {
        if (!Forwards(call)) return std::forward<Plain>(plain)();
        return std::get<T>(ForwardReturn(call, NativeTypeOf<T>(), std::move(args)));
    }

    template <typename T>
    static constexpr engine::NativeType NativeTypeOf() {
        if constexpr (std::is_same_v<T, bool>) return engine::NativeType::Bool;
        else if constexpr (std::is_same_v<T, int32_t>) return engine::NativeType::Int;
        else return engine::NativeType::Text;
    }

    // Calls a method of the callback component as the native layer would.
    template <typename Method, typename... Args>
    void Simulate(Method method, Args&&... args) {
        if (ChannelCallBackApi* callBack = GetCallBackApi()) (callBack->*method)(std::forward<Args>(args)...);
    }

    std::string platformWord_;

private:
    using AppCipher = std::optional<std::string> (*)(std::string_view, std::string_view, std::string_view);
    // The string cipher of the device: the native layer's from API level 23 on
    // when the call is forwarded, else the application's.
    std::optional<std::string> Cipher(std::string_view call, const std::string& path, const std::string& text,
                                      const std::string& extra, AppCipher appCipher);

    engine::Ref<engine::SceneObject> root_;
    engine::Ref<ChannelCallBackApi> callBack_;
};

// Writes a failed bridge call as `lead` and the failure's text: an error line,
// but a warning for the error report itself, whose errors would otherwise be
// reported again without end. The text is masked when it looks personal or
// repeats one of the call's text arguments, which may be personal.
void LogBridgeFailure(std::string_view call, std::string_view lead, const std::exception_ptr& failure,
                      const engine::NativeArgs& args);

}  // namespace ZendricPlugin
