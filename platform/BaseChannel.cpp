#include "platform/BaseChannel.h"

#include <cctype>

#include "engine/native/Haptics.h"
#include "engine/scene/Host.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/PrefsKeys.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/text/ToText.h"
#include "platform/ChannelCallBackApi.h"
#include "platform/NativeTextLog.h"

namespace ZendricPlugin {

using ZendricCore::AppSetting;
using ZendricCore::LogUtil;
using ZendricCore::ToText;
using NativeTextLog::Masked;
using NativeTextLog::Shown;

namespace {

// The lowest API level whose devices encipher texts in the native layer.
constexpr int32_t kNativeCipherApiLevel = 23;

// The plain device's form of a forwarded line: ":" where it has " : ".
std::string PlainForm(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line.substr(i, 3) == " : ") {
            out += ':';
            i += 2;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Only web pages are opened: other schemes (file, intent, javascript, ...)
// could reach the device's data or other applications.
bool IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("https://") || startsWith("http://");
}

// "scheme://host" and "/…" when the address goes on: paths and queries may
// carry tokens or invite codes.
std::string AddressInLog(std::string_view url) {
    const size_t sep = url.find("://");
    if (sep == std::string_view::npos) return Masked(url);
    const size_t end = url.find_first_of("/?#", sep + 3);
    const std::string_view head = url.substr(0, end);
    if (head.find('@') != std::string_view::npos) return Masked(url);
    std::string out(head);
    if (end != std::string_view::npos && end + 1 < url.size()) out += "/…";
    return out;
}

std::string Sizes(int32_t width, int32_t height, int32_t left, int32_t top) {
    return " width:" + ToText(width) + " height:" + ToText(height) + " left:" + ToText(left) + " top:" + ToText(top);
}

// The sign-in record the plain device hands over after a social sign-in.
std::string TestSignInRecord(std::string type) {
    ZendricCore::FirebaseUserInfo info;
    info.isSuccess = true;
    info.type = std::move(type);
    info.id = "editor-user-0001";
    info.nick = "Editor";
    info.sex = "2";
    info.mobile = BaseChannel::kTestPhoneNumber;
    info.email = "editor@example.com";
    info.firebase_token = BaseChannel::kPlaceholderToken;
    return ZendricCore::JsonUtil::ToJson(info);
}

engine::Host* RunningHost() { return engine::Host::TryCurrent(); }

}  // namespace

void LogBridgeFailure(std::string_view call, std::string_view lead, const std::exception_ptr& failure,
                      const engine::NativeArgs& args) {
    std::string line(lead);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        const std::string_view what = e.what();
        bool echoesArgument = false;
        for (const engine::NativeArg& arg : args) {
            // Shorter texts turn up in any message by chance.
            const auto* text = std::get_if<std::string>(&arg);
            echoesArgument = echoesArgument || (text && text->size() >= 4 && what.find(*text) != std::string_view::npos);
        }
        line += echoesArgument ? Masked(what) : Shown(what);
    } catch (...) {
        line += "unknown native failure";
    }
    if (call == "reportError") {
        LogUtil::LogWarning(line);
    } else {
        LogUtil::LogError(line);
    }
}

BaseChannel::~BaseChannel() = default;

// ---- set-up ----

void BaseChannel::Init(engine::SceneObject* root) {
    SetPlatformWord();
    OnInit();
    BindCallBack(root);
}

void BaseChannel::BindCallBack(engine::SceneObject* root) {
    callBack_.reset();
    root_ = root ? root->ref() : engine::Ref<engine::SceneObject>();
    if (!root) return;
    auto* callBack = root->AddComponent<ChannelCallBackApi>();
    callBack_ = callBack->refAs<ChannelCallBackApi>();
    callBack->InitCallBack(platformWord_);
}

ChannelCallBackApi* BaseChannel::GetCallBackApi() const { return callBack_.get(); }

void BaseChannel::CallVoidApi(std::string_view, engine::NativeArgs) {}

// ---- routing ----

bool BaseChannel::Announce(std::string_view call, std::string_view line, engine::NativeArgs args) {
    if (!line.empty()) Note(call, line);
    if (!Forwards(call)) return false;
    ForwardVoid(call, std::move(args));
    return true;
}

bool BaseChannel::Forward(std::string_view call, std::string_view line, engine::NativeArgs args) {
    if (!Forwards(call)) return false;
    if (!line.empty()) Note(call, line);
    ForwardVoid(call, std::move(args));
    return true;
}

void BaseChannel::Note(std::string_view call, std::string_view line) const {
    if (!LogUtil::IsEnableLog()) return;
    if (Forwards(call)) {
        LogUtil::Log(std::string(ForwardTag()) + std::string(line));
    } else {
        LogUtil::Log(std::string(kTag) + PlainForm(line));
    }
}

// ---- device and application facts ----

std::string BaseChannel::lang() {
    return Ask<std::string>("lang", {}, [] { return AppSetting::DefaultLanguage; });
}

std::string BaseChannel::dev_fac() {
    return Ask<std::string>("dev_fac", {}, [] { return std::string("dell"); });
}

int32_t BaseChannel::sdk_int() {
    return Ask<int32_t>("sdk_int", {}, [] { return int32_t{26}; });
}

std::string BaseChannel::dev_model() {
    return Ask<std::string>("dev_model", {}, [] { return std::string("alien"); });
}

std::string BaseChannel::pg() {
    std::string name = Ask<std::string>("pg", {}, [] { return AppSetting::PackageId; });
    // A development build's package reads as the released one.
    if (name.ends_with(".dev")) return AppSetting::PackageId;
    return name;
}

int32_t BaseChannel::ver_code() {
    return Ask<int32_t>("ver_code", {}, [] { return int32_t{AppSetting::ChannelValue}; });
}

std::string BaseChannel::ver() {
    return Ask<std::string>("ver", {}, [] { return AppSetting::GetAppVersion(); });
}

std::string BaseChannel::os_ver() {
    return Ask<std::string>("os_ver", {}, [] { return std::string(); });
}

std::string BaseChannel::channel() {
    return Ask<std::string>("channel", {}, [] { return std::string(); });
}

std::string BaseChannel::imsi() {
    return Ask<std::string>("imsi", {}, [] { return std::string(); });
}

std::string BaseChannel::aid() {
    return Ask<std::string>("aid", {}, [] {
        using ZendricCore::PrefsKeys;
        using ZendricCore::PrefsUtil;
        std::string stored = PrefsUtil::ReadString(PrefsKeys::NewAidTest);
        if (!stored.empty()) return stored;
        const engine::Host* host = RunningHost();
        stored = ToText(host ? host->wallClock().UnixSeconds() : int64_t{0});
        PrefsUtil::WriteString(PrefsKeys::NewAidTest, stored);
        return stored;
    });
}

std::string BaseChannel::umid() {
    return Ask<std::string>("umid", {}, [this] { return aid(); });
}

std::string BaseChannel::idfa() {
    return Ask<std::string>("idfa", {}, [] { return std::string(); });
}

std::string BaseChannel::hash() {
    return Ask<std::string>("hash", {}, [] { return std::string(); });
}

bool BaseChannel::debug() {
    return Ask<bool>("debug", {}, [] { return AppSetting::IsDebug; });
}

BuildType BaseChannel::buildType() {
    const int32_t type = Ask<int32_t>("buildType", {}, [] {
        return static_cast<int32_t>(AppSetting::Mode == ZendricCore::BuildMode::Release ? BuildType::Release
                                                                                        : BuildType::Debug);
    });
    // An answer outside the table (a failed call answers 0) gives no build the
    // developer's shortcuts: it reads as a release build.
    if (type < static_cast<int32_t>(BuildType::Debug) || type > static_cast<int32_t>(BuildType::All)) {
        return BuildType::Release;
    }
    return static_cast<BuildType>(type);
}

std::string BaseChannel::network() {
    return Ask<std::string>("network", {}, [] { return std::string("wifi"); });
}

bool BaseChannel::isNetworkAvailable() {
    return Ask<bool>("isNetworkAvailable", {}, [] {
        const engine::Host* host = RunningHost();
        return !host || host->device().reachability != engine::NetworkReachability::NotReachable;
    });
}

// ---- accounts and sign-in ----

std::string BaseChannel::getCountry() {
    if (!Forwards("getCountry")) {
        LogUtil::Log(std::string(kTag) + "getCountry test");
        return "test";
    }
    std::string country = std::get<std::string>(ForwardReturn("getCountry", engine::NativeType::Text, {}));
    Note("getCountry", "getCountry: " + country);
    return country;
}

std::string BaseChannel::getFirebaseToken() {
    Note("getFirebaseToken", "获取FirebaseToken");
    return Ask<std::string>("getFirebaseToken", {}, [] { return std::string(kPlaceholderToken); });
}

bool BaseChannel::firebaseIsLogin() {
    Note("firebaseIsLogin", "验证是否登入firebase");
    return Ask<bool>("firebaseIsLogin", {}, [] { return true; });
}

std::string BaseChannel::getAdWords() {
    Note("getAdWords", "获取AdWords (安装来源)");
    return Ask<std::string>("getAdWords", {}, [] { return std::string(); });
}

void BaseChannel::clearAdWords() { Announce("clearAdWords", "清除AdWords (安装来源)"); }

void BaseChannel::firebaseSignOut() { Announce("firebaseSignOut", "登出firebase"); }

// The native layer verifies phone numbers and signs in on its own screens,
// so these calls never reach it; the plain device answers at once.
void BaseChannel::verifyPhone(const std::string&) {
    Note("verifyPhone", "验证手机号");
    if (!Forwards("verifyPhone")) Simulate(&ChannelCallBackApi::onAccountKitMobile, std::string(kTestPhoneNumber));
}

void BaseChannel::loginFacebook() {
    Note("loginFacebook", "登入facebook");
    if (!Forwards("loginFacebook")) Simulate(&ChannelCallBackApi::onLoginBindToken, TestSignInRecord("facebook"));
}

void BaseChannel::loginGoogle() {
    Note("loginGoogle", "登入google");
    if (!Forwards("loginGoogle")) Simulate(&ChannelCallBackApi::onLoginBindToken, TestSignInRecord("google"));
}

void BaseChannel::sendUID(const std::string& uid) { Announce("sendUID", "发送UID: " + Masked(uid), {uid}); }

// ---- application and store ----

void BaseChannel::directorInitSuccess() { Announce("directorInitSuccess", "通知客户端场景已经初始化"); }

std::string BaseChannel::getAppName() {
    std::string name = Ask<std::string>("getAppName", {}, [] {
        const engine::Host* host = RunningHost();
        return host ? host->app().productName : std::string();
    });
    Note("getAppName", "getAppName: " + name);
    return name;
}

void BaseChannel::hideSplashPage() { Announce("hideSplashPage", "隐藏闪屏"); }

void BaseChannel::feedback(const std::string& email) {
    Announce("feedback", "邮箱反馈 (只传邮箱)" + Masked(email), {email});
}

void BaseChannel::copy(const std::string& text, const std::string& hint) {
    if (Announce("copy", "拷贝到剪切板 copy:" + Masked(text) + " hint：" + Shown(hint), {text, hint})) return;
    if (engine::Host* host = RunningHost()) host->SetClipboardText(text);
}

// The share content carries the player's invite code.
void BaseChannel::share(const std::string& jsonShareContent) {
    if (Announce("share", "分享 jsonShareContent:" + Masked(jsonShareContent), {jsonShareContent})) return;
    Simulate(&ChannelCallBackApi::shareSuccess, std::string("true"));
}

void BaseChannel::toast(const std::string& text) { Announce("toast", "消息框:" + Shown(text), {text}); }

void BaseChannel::openStorePage() { openAppInGooglePlayByPg(pg()); }

void BaseChannel::openAppInGooglePlay() {
    if (Announce("openAppInGooglePlay", "跳转商店App界面")) return;
    if (engine::Host* host = RunningHost()) host->OpenURL(kPlaceholderStoreAddress);
}

void BaseChannel::updateApp(const std::string& json) {
    if (Announce("updateApp", "跳转到GooglePlay更新App json:" + Shown(json), {json})) return;
    if (engine::Host* host = RunningHost()) host->OpenURL(kPlaceholderStoreAddress);
}

// ---- ads ----

void BaseChannel::setAdConfig(const std::string& adsConfig) {
    if (adsConfig.empty()) {
        Note("setAdConfig", "设置广告配置 配置为空");
        return;
    }
    Announce("setAdConfig", "设置广告配置 adsConfig:" + Shown(adsConfig), {adsConfig});
}

void BaseChannel::setAdLimitConfig(const std::string& adLimitJson) {
    if (adLimitJson.empty()) {
        Note("setAdLimitConfig", "设置广告限制配置 配置为空");
        return;
    }
    Announce("setAdLimitConfig", "设置广告限制配置 adLimitJson:" + Shown(adLimitJson), {adLimitJson});
}

void BaseChannel::setIntstitlAdInterval(int32_t timeInterval) {
    Announce("setIntstitlAdInterval", "设置插屏时间间隔 timeInterval:" + ToText(timeInterval), {timeInterval});
}

void BaseChannel::preLoadInterstitialAd(const std::string& placementKey) {
    Announce("preLoadInterstitialAd", "缓存插屏广告 placementKey:" + placementKey, {placementKey});
}

bool BaseChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    const bool ready = Ask<bool>("isPreLoadIntersititialAd", {placementKey}, [] { return AppSetting::IsInterstitialReadyTest; });
    Note("isPreLoadIntersititialAd", "是否缓存插屏广告完成 placementKey:" + placementKey + " isPreLoad:" + ToText(ready));
    return ready;
}

void BaseChannel::showInterstitialAd(const std::string& placementKey) {
    if (Announce("showInterstitialAd", "显示插屏广告 placementKey:" + placementKey, {placementKey})) return;
    Simulate(&ChannelCallBackApi::onInterstitialAdClose, placementKey);
}

void BaseChannel::preLoadVideoAd(const std::string& placementKey) {
    Announce("preLoadVideoAd", "缓存视频广告 placementKey:" + placementKey, {placementKey});
}

bool BaseChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    const bool ready = Ask<bool>("isPreLoadVideoAdSuccess", {placementKey}, [] { return AppSetting::IsVideoReadyTest; });
    Note("isPreLoadVideoAdSuccess", "视频广告是否缓存成功 placementKey:" + placementKey + " " + ToText(ready));
    return ready;
}

void BaseChannel::showVideoAd(const std::string& placementKey, int32_t) {
    if (Announce("showVideoAd", "展示视频广告 placementKey:" + placementKey, {placementKey})) return;
    Simulate(&ChannelCallBackApi::onVideoAdRewarded, placementKey);
}

void BaseChannel::adFlyShowIconAd(const std::string& placementId, int32_t width, int32_t height, int32_t left,
                                  int32_t top, bool isMoveType) {
    Announce("adFlyShowIconAd",
             "adFly 显示 placementId:" + placementId + Sizes(width, height, left, top) + " isMoveType: " + ToText(isMoveType),
             {placementId, width, height, left, top, isMoveType});
}

void BaseChannel::adFlyHideIconAd(const std::string& placementId) {
    Announce("adFlyHideIconAd", "adFly 关闭 placementId:" + placementId, {placementId});
}

void BaseChannel::okSpinLoadIconAd(const std::string& placementId) {
    Announce("okSpinLoadIconAd", "adt 读取icon placementId:" + placementId, {placementId});
}

void BaseChannel::okSpinShowIconAd(const std::string& placementId, int32_t width, int32_t height, int32_t left,
                                   int32_t top) {
    Announce("okSpinShowIconAd", "adt 显示banner placementId:" + placementId + Sizes(width, height, left, top),
             {placementId, width, height, left, top});
}

void BaseChannel::okSpinHideIconAd(const std::string& placementId) {
    Announce("okSpinHideIconAd", "adt 关闭banner placementId:" + placementId, {placementId});
}

void BaseChannel::okSpinOpenInteractive(const std::string& placementId) {
    Announce("okSpinOpenInteractive", "adt 跳转活动面 placementId:" + placementId, {placementId});
}

void BaseChannel::flatAdsShowIconAd(const std::string& placementId, int32_t width, int32_t height, int32_t left,
                                    int32_t top) {
    Announce("flatAdsShowIconAd", "显示flatAdsShowIconAd placementId:" + placementId + Sizes(width, height, left, top),
             {placementId, width, height, left, top});
}

void BaseChannel::flatAdsHideIconAd(const std::string& placementId) {
    Announce("flatAdsHideIconAd", "flatAdsShowIconAd 关闭 placementId:" + placementId, {placementId});
}

void BaseChannel::showBannerAdView() { Announce("showBannerAdView", "显示底部横幅广告"); }
void BaseChannel::hideBannerAdView() { Announce("hideBannerAdView", "隐藏底部横幅广告"); }
void BaseChannel::showCenterBannerAd() { Announce("showCenterBannerAd", "显示中部横幅广告"); }
void BaseChannel::hideCenterBannerAd() { Announce("hideCenterBannerAd", "隐藏中部横幅广告"); }
void BaseChannel::openFyber() { Announce("openFyber", "打开Fyber积分墙"); }
void BaseChannel::openIronsource() { Announce("openIronsource", "打开Ironsource积分墙"); }
void BaseChannel::openTayjor() { Announce("openTayjor", "打开Tayjor积分墙"); }

// ---- links ----

void BaseChannel::openAppInGooglePlayByPg(const std::string& pg) {
    Announce("openAppInGooglePlayByPg", "跳转Google Play商店 pg:" + Shown(pg), {pg});
}

void BaseChannel::openWebPage(const std::string& url) {
    if (!IsWebAddress(url)) {
        const std::string_view tag = Forwards("openWebPage") ? ForwardTag() : kTag;
        LogUtil::LogWarning(std::string(tag) + "openWebPage refused, not a web address: " + AddressInLog(url));
        return;
    }
    if (Announce("openWebPage", "跳转网页 url:" + AddressInLog(url), {url})) return;
    if (engine::Host* host = RunningHost()) host->OpenURL(url);
}

void BaseChannel::openApp(const std::string& pg) { Announce("openApp", "打开应用 pg:" + Shown(pg), {pg}); }

// ---- analytics ----

void BaseChannel::onEvent(const std::string& key) { Announce("onEvent", "友盟不带参数统计 key:" + Shown(key), {key}); }

void BaseChannel::onEventParam(const std::string& key, const std::string& value) {
    Announce("onEventParam", "友盟带参数统计 key:" + Shown(key) + " value:" + Shown(value), {key, value});
}

void BaseChannel::onEventValue(const std::string& key, int32_t value, bool log) {
    Announce("onEventValue", log ? "友盟时长统计 key:" + Shown(key) + " value:" + ToText(value) : std::string(),
             {key, value});
}

void BaseChannel::onProfileSignIn(const std::string& id) {
    Announce("onProfileSignIn", "统计玩家登录 id : " + Masked(id), {id});
}

void BaseChannel::setPlayerLevel(int32_t level) {
    Announce("setPlayerLevel", "统计玩家等级 level : " + ToText(level), {level});
}

void BaseChannel::startLevel(const std::string& level) {
    Announce("startLevel", "统计开始关卡 level : " + Shown(level), {level});
}

void BaseChannel::finishLevel(const std::string& level) {
    Announce("finishLevel", "统计关卡通关成功 level : " + Shown(level), {level});
}

void BaseChannel::failLevel(const std::string& level) {
    Announce("failLevel", "统计关卡通关失败 level : " + Shown(level), {level});
}

// The native layer takes no event of this kind: every form only logs.
void BaseChannel::logFbEvent(const std::string& key) { Note("logFbEvent", "FB统计 key:" + Shown(key)); }

void BaseChannel::logFbEvent(const std::string& key, double value) {
    Note("logFbEvent", "FB统计 key:" + Shown(key) + " value:" + ToText(value));
}

void BaseChannel::logFbEvent(const std::string& key, const std::string& value) {
    Note("logFbEvent", "FB统计 key:" + Shown(key) + " value:" + Shown(value));
}

void BaseChannel::logFbEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    Note("logFbEvent",
         "FB统计 key:" + Shown(key) + " valueToSum:" + ToText(valueToSum) + "parametersJson:" + Shown(parametersJson));
}

void BaseChannel::onAppsFlyerEvent(const std::string& key, const std::string& value) {
    Announce("onAppsFlyerEvent", "appsFlyer 应用内事件:" + Shown(key) + " " + Shown(value), {key, value});
}

void BaseChannel::setTrackEventTokenMap(const std::string& json) { Announce("setTrackEventTokenMap", "", {json}); }

void BaseChannel::trackEventByEventKey(const std::string& key) { Announce("trackEventByEventKey", "", {key}); }

void BaseChannel::setAdsNewConfig(const std::string& json) {
    if (Forward("setAdsNewConfig", "adsNewJson 设置统计事件:" + Shown(json), {json})) return;
    LogUtil::Log(std::string(kTag) + "setAdsNewConfig ads_video事件:" + Shown(json));
}

void BaseChannel::setAdsIconConfig(const std::string& json) {
    if (Forward("setAdsIconConfig", "configJson 设置统计事件:" + Shown(json), {json})) return;
    LogUtil::Log(std::string(kTag) + "setAdsIconConfig ads_icon事件:" + Shown(json));
}

// ---- device services ----

void BaseChannel::vibrate(int64_t time, int32_t strength) {
    if (Forward("vibrate", "", {time, strength})) return;
    engine::Haptics::Vibrate();
}

void BaseChannel::virateCancel() {
    if (Forward("virateCancel", "")) return;
    LogUtil::Log(std::string(kTag) + "取消震动");
}

std::optional<std::string> BaseChannel::encryptedString(const std::string& path, const std::string& text,
                                                        const std::string& extra) {
    return Cipher("encryptedString", path, text, extra, &ZendricCore::JsonEncryptUtil::EncryptText);
}

std::optional<std::string> BaseChannel::decryptedString(const std::string& path, const std::string& text,
                                                        const std::string& extra) {
    return Cipher("decryptedString", path, text, extra, &ZendricCore::JsonEncryptUtil::DecryptText);
}

std::optional<std::string> BaseChannel::Cipher(std::string_view call, const std::string& path, const std::string& text,
                                               const std::string& extra, AppCipher appCipher) {
    if (!Forwards(call) || sdk_int() < kNativeCipherApiLevel) return appCipher(path, text, extra);
    std::string out = std::get<std::string>(ForwardReturn(call, engine::NativeType::Text, {path, text, extra}));
    if (out.empty()) return std::nullopt;
    return out;
}

void BaseChannel::reportError(const std::string& errorMsg) {
    if (Forward("reportError", "", {errorMsg})) return;
    LogUtil::LogFormat("[BaseChannel]异常errorMsg:{0}", Shown(errorMsg));
}

}  // namespace ZendricPlugin
