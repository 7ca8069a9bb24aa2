/*
 * Checks the platform channels against a scripted native layer that records what reaches it. One
 * table describes the bridge calls, and three tests run every row of it: on the plain device, on
 * Android with a native answer, and on Android with a native failure. The remaining tests cover
 * single rules such as the name cache, package and language clean-up, address filtering and the
 * iOS forwarding. Channel::Init installs the channel under test and already makes native calls
 * itself, so tests that count calls or log lines clear the records after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ChannelFixture.h"
#include "engine/native/Haptics.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppSetting.h"
#include "framework/core/DeviceChannel.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "platform/AndroidChannel.h"
#include "platform/Channel.h"
#include "platform/iOSChannel.h"

namespace {

using engine::LogType;
using engine::NativeArgs;
using engine::NativeLayer;
using engine::NativeType;
using engine::NativeValue;
using ZendricPlugin::AndroidChannel;
using ZendricPlugin::BaseChannel;
using ZendricPlugin::BuildType;
using ZendricPlugin::iOSChannel;
namespace Channel = ZendricPlugin::Channel;

// The empty alternative stands for "no answer". Calls without a result are given it too, so they
// can be compared in the same way as the others.
NativeValue Nothing() { return std::monostate{}; }
NativeValue Text(std::string s) { return s; }
// Keeps a missing text apart from an empty one: nullopt becomes Nothing(), while "" stays a text.
// The encryption rows need this, as their failure must read as no text at all.
NativeValue Optional(const std::optional<std::string>& s) { return s ? NativeValue(*s) : Nothing(); }

// One bridge call: how the client makes it, what the native layer receives,
// and what the plain device and a failing native layer answer and write.
struct BridgeCall {
    // Shown by SCOPED_TRACE when a check fails. It is separate from the call name because several
    // rows have no call name, among them the four logFbEvent overloads, which only the label tells
    // apart.
    std::string label;
    // The call name the native layer sees ("quorlantix_" in front); empty for
    // the calls that never reach it.
    std::string call;
    // Takes the base class, so the same row drives whichever channel is installed and virtual
    // dispatch picks the implementation.
    std::function<NativeValue(BaseChannel&)> invoke;
    // What must arrive natively, in order, which can be less than the client passes:
    // showVideoAd("video", 7) hands on just "video", and onEventValue keeps its log flag to
    // itself.
    NativeArgs args;
    // Also decides which scripted answer is given, which neutral answer a failure yields, and
    // whether the logged failure names CallVoidApi or CallReturnApi.
    NativeType type = NativeType::Void;
    // The plain device's answer; nothing to compare for answers made at run time.
    std::optional<NativeValue> plainAnswer;
    // The complete message, not a fragment. With "" the plain device must write no line starting
    // with its own tag, so an empty value is a check as well.
    std::string plainLine;   // the plain device's line, "" for none
    // Unlike the plain line, an empty value here switches the check off; it does not claim that
    // nothing was written.
    std::string failedLine;  // the Android line around the failing call, "" for none
    // Needed where the channel turns the neutral value into something else: a failed buildType
    // gives 3 instead of 0, and a failed encryptedString gives no text instead of "".
    std::optional<NativeValue> failedAnswer = std::nullopt;  // default: the quiet answer of the type
};

// Wraps a call without a result into the signature of invoke by running it and returning
// Nothing(). The callable is captured by value because the returned function is stored in the
// table and outlives the expression that made it.
template <typename F>
std::function<NativeValue(BaseChannel&)> Void(F f) {
    return [f](BaseChannel& c) {
        f(c);
        return Nothing();
    };
}

// The rows are filled by position, so a new field in BridgeCall must go at the end with a default,
// or every row shifts. The version is a parameter because the ver row expects the running
// application's own version.
std::vector<BridgeCall> AllBridgeCalls(const std::string& appVersion) {
    using ZendricCore::JsonEncryptUtil;
    // These 18 characters are what the feedback row expects in the log as "*** (18 chars)";
    // another address here means changing the length in both expected lines.
    const std::string email = "player@example.com";
    // Serves as the expected result of the encryptedString row and as the input of the
    // decryptedString row. That works only while equal name, text and key give equal output; a
    // random part in the encryption would break the first comparison.
    const std::string sealedPlain = *JsonEncryptUtil::EncryptText("save.json", "{\"a\":1}", "k");
    // To add a call, give the client side in the lambda, then the native arguments and type, the
    // plain answer, and the two log lines. Personal values show up in the lines as a length:
    // sendUID("u-1234") is written as "*** (6 chars)", while the native layer still receives the
    // full text. The lines of the two channels can differ in more than the tag, as "id:" and "id :
    // " do for onProfileSignIn, so copy them exactly.
    return {
        {"lang", "lang", [](BaseChannel& c) { return Text(c.lang()); }, {}, NativeType::Text, Text("en"), "", ""},
        {"dev_fac", "dev_fac", [](BaseChannel& c) { return Text(c.dev_fac()); }, {}, NativeType::Text, Text("dell"), "", ""},
        {"sdk_int", "sdk_int", [](BaseChannel& c) -> NativeValue { return c.sdk_int(); }, {}, NativeType::Int, int32_t{26}, "", ""},
        {"dev_model", "dev_model", [](BaseChannel& c) { return Text(c.dev_model()); }, {}, NativeType::Text, Text("alien"), "", ""},
        {"pg", "pg", [](BaseChannel& c) { return Text(c.pg()); }, {}, NativeType::Text, Text("com.tormavel.quorlantix"), "", ""},
        {"ver_code", "ver_code", [](BaseChannel& c) -> NativeValue { return c.ver_code(); }, {}, NativeType::Int, int32_t{1}, "", ""},
        {"ver", "ver", [](BaseChannel& c) { return Text(c.ver()); }, {}, NativeType::Text, Text(appVersion), "", ""},
        {"os_ver", "os_ver", [](BaseChannel& c) { return Text(c.os_ver()); }, {}, NativeType::Text, Text(""), "", ""},
        {"channel", "channel", [](BaseChannel& c) { return Text(c.channel()); }, {}, NativeType::Text, Text(""), "", ""},
        {"imsi", "imsi", [](BaseChannel& c) { return Text(c.imsi()); }, {}, NativeType::Text, Text(""), "", ""},
        {"aid", "aid", [](BaseChannel& c) { return Text(c.aid()); }, {}, NativeType::Text, std::nullopt, "", ""},
        {"umid", "umid", [](BaseChannel& c) { return Text(c.umid()); }, {}, NativeType::Text, std::nullopt, "", ""},
        {"idfa", "idfa", [](BaseChannel& c) { return Text(c.idfa()); }, {}, NativeType::Text, Text(""), "", ""},
        {"hash", "hash", [](BaseChannel& c) { return Text(c.hash()); }, {}, NativeType::Text, Text(""), "", ""},
        {"debug", "debug", [](BaseChannel& c) -> NativeValue { return c.debug(); }, {}, NativeType::Bool, true, "", ""},
        // A failed answer (0) is no build type: it reads as Release.
        {"buildType", "buildType", [](BaseChannel& c) -> NativeValue { return static_cast<int32_t>(c.buildType()); }, {},
         NativeType::Int, int32_t{1}, "", "", NativeValue(int32_t{3})},
        {"network", "network", [](BaseChannel& c) { return Text(c.network()); }, {}, NativeType::Text, Text("wifi"), "", ""},
        {"isNetworkAvailable", "isNetworkAvailable", [](BaseChannel& c) -> NativeValue { return c.isNetworkAvailable(); }, {},
         NativeType::Bool, true, "", ""},
        {"getCountry", "getCountry", [](BaseChannel& c) { return Text(c.getCountry()); }, {}, NativeType::Text, Text("test"),
         "[BaseChannel]getCountry test", "[AndroidChannel]getCountry: "},
        {"getFirebaseToken", "getFirebaseToken", [](BaseChannel& c) { return Text(c.getFirebaseToken()); }, {},
         NativeType::Text, Text("editor-firebase-token"), "[BaseChannel]获取FirebaseToken", "[AndroidChannel]获取FirebaseToken"},
        {"firebaseIsLogin", "firebaseIsLogin", [](BaseChannel& c) -> NativeValue { return c.firebaseIsLogin(); }, {},
         NativeType::Bool, true, "[BaseChannel]验证是否登入firebase", "[AndroidChannel]验证是否登入firebase"},
        {"getAdWords", "getAdWords", [](BaseChannel& c) { return Text(c.getAdWords()); }, {}, NativeType::Text, Text(""),
         "[BaseChannel]获取AdWords (安装来源)", "[AndroidChannel]获取AdWords (安装来源)"},
        {"clearAdWords", "clearAdWords", Void([](BaseChannel& c) { c.clearAdWords(); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]清除AdWords (安装来源)", "[AndroidChannel]清除AdWords (安装来源)"},
        {"firebaseSignOut", "firebaseSignOut", Void([](BaseChannel& c) { c.firebaseSignOut(); }), {}, NativeType::Void,
         Nothing(), "[BaseChannel]登出firebase", "[AndroidChannel]登出firebase"},
        {"verifyPhone", "", Void([](BaseChannel& c) { c.verifyPhone("+1 555 0100"); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]验证手机号", "[AndroidChannel]验证手机号"},
        {"loginFacebook", "", Void([](BaseChannel& c) { c.loginFacebook(); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]登入facebook", "[AndroidChannel]登入facebook"},
        {"loginGoogle", "", Void([](BaseChannel& c) { c.loginGoogle(); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]登入google", "[AndroidChannel]登入google"},
        {"sendUID", "sendUID", Void([](BaseChannel& c) { c.sendUID("u-1234"); }), {"u-1234"}, NativeType::Void, Nothing(),
         "[BaseChannel]发送UID: *** (6 chars)", "[AndroidChannel]发送UID: *** (6 chars)"},
        {"directorInitSuccess", "directorInitSuccess", Void([](BaseChannel& c) { c.directorInitSuccess(); }), {},
         NativeType::Void, Nothing(), "[BaseChannel]通知客户端场景已经初始化", "[AndroidChannel]通知客户端场景已经初始化"},
        {"getAppName", "getAppName", [](BaseChannel& c) { return Text(c.getAppName()); }, {}, NativeType::Text,
         Text("quorlantix"), "[BaseChannel]getAppName: quorlantix", "[AndroidChannel]getAppName: "},
        {"hideSplashPage", "hideSplashPage", Void([](BaseChannel& c) { c.hideSplashPage(); }), {}, NativeType::Void,
         Nothing(), "[BaseChannel]隐藏闪屏", "[AndroidChannel]隐藏闪屏"},
        {"feedback", "feedback", Void([email](BaseChannel& c) { c.feedback(email); }), {email}, NativeType::Void, Nothing(),
         "[BaseChannel]邮箱反馈 (只传邮箱)*** (18 chars)", "[AndroidChannel]邮箱反馈 (只传邮箱)*** (18 chars)"},
        {"copy", "copy", Void([](BaseChannel& c) { c.copy("INVITE42", "hint"); }), {"INVITE42", "hint"}, NativeType::Void,
         Nothing(), "[BaseChannel]拷贝到剪切板 copy:*** (8 chars) hint：hint",
         "[AndroidChannel]拷贝到剪切板 copy:*** (8 chars) hint：hint"},
        {"share", "share", Void([](BaseChannel& c) { c.share("{\"more\":\"m\"}"); }), {"{\"more\":\"m\"}"}, NativeType::Void,
         Nothing(), "[BaseChannel]分享 jsonShareContent:*** (12 chars)", "[AndroidChannel]分享 jsonShareContent:*** (12 chars)"},
        {"toast", "toast", Void([](BaseChannel& c) { c.toast("hello"); }), {"hello"}, NativeType::Void, Nothing(),
         "[BaseChannel]消息框:hello", "[AndroidChannel]消息框:hello"},
        {"openAppInGooglePlay", "openAppInGooglePlay", Void([](BaseChannel& c) { c.openAppInGooglePlay(); }), {},
         NativeType::Void, Nothing(), "[BaseChannel]跳转商店App界面", "[AndroidChannel]跳转商店App界面"},
        {"updateApp", "updateApp", Void([](BaseChannel& c) { c.updateApp("{}"); }), {"{}"}, NativeType::Void, Nothing(),
         "[BaseChannel]跳转到GooglePlay更新App json:{}", "[AndroidChannel]跳转到GooglePlay更新App json:{}"},
        {"setAdConfig", "setAdConfig", Void([](BaseChannel& c) { c.setAdConfig("{\"a\":1}"); }), {"{\"a\":1}"},
         NativeType::Void, Nothing(), "[BaseChannel]设置广告配置 adsConfig:{\"a\":1}",
         "[AndroidChannel]设置广告配置 adsConfig:{\"a\":1}"},
        {"setAdLimitConfig", "setAdLimitConfig", Void([](BaseChannel& c) { c.setAdLimitConfig("{\"b\":2}"); }),
         {"{\"b\":2}"}, NativeType::Void, Nothing(), "[BaseChannel]设置广告限制配置 adLimitJson:{\"b\":2}",
         "[AndroidChannel]设置广告限制配置 adLimitJson:{\"b\":2}"},
        {"setIntstitlAdInterval", "setIntstitlAdInterval", Void([](BaseChannel& c) { c.setIntstitlAdInterval(30); }), {30},
         NativeType::Void, Nothing(), "[BaseChannel]设置插屏时间间隔 timeInterval:30",
         "[AndroidChannel]设置插屏时间间隔 timeInterval:30"},
        {"preLoadInterstitialAd", "preLoadInterstitialAd", Void([](BaseChannel& c) { c.preLoadInterstitialAd("inter"); }),
         {"inter"}, NativeType::Void, Nothing(), "[BaseChannel]缓存插屏广告 placementKey:inter",
         "[AndroidChannel]缓存插屏广告 placementKey:inter"},
        {"isPreLoadIntersititialAd", "isPreLoadIntersititialAd",
         [](BaseChannel& c) -> NativeValue { return c.isPreLoadIntersititialAd("inter"); }, {"inter"}, NativeType::Bool,
         true, "[BaseChannel]是否缓存插屏广告完成 placementKey:inter isPreLoad:True",
         "[AndroidChannel]是否缓存插屏广告完成 placementKey:inter isPreLoad:False"},
        {"showInterstitialAd", "showInterstitialAd", Void([](BaseChannel& c) { c.showInterstitialAd("inter"); }), {"inter"},
         NativeType::Void, Nothing(), "[BaseChannel]显示插屏广告 placementKey:inter",
         "[AndroidChannel]显示插屏广告 placementKey:inter"},
        {"preLoadVideoAd", "preLoadVideoAd", Void([](BaseChannel& c) { c.preLoadVideoAd("video"); }), {"video"},
         NativeType::Void, Nothing(), "[BaseChannel]缓存视频广告 placementKey:video",
         "[AndroidChannel]缓存视频广告 placementKey:video"},
        {"isPreLoadVideoAdSuccess", "isPreLoadVideoAdSuccess",
         [](BaseChannel& c) -> NativeValue { return c.isPreLoadVideoAdSuccess("video"); }, {"video"}, NativeType::Bool, true,
         "[BaseChannel]视频广告是否缓存成功 placementKey:video True",
         "[AndroidChannel]视频广告是否缓存成功 placementKey:video False"},
        {"showVideoAd", "showVideoAd", Void([](BaseChannel& c) { c.showVideoAd("video", 7); }), {"video"}, NativeType::Void,
         Nothing(), "[BaseChannel]展示视频广告 placementKey:video", "[AndroidChannel]展示视频广告 placementKey:video"},
        {"adFlyShowIconAd", "adFlyShowIconAd", Void([](BaseChannel& c) { c.adFlyShowIconAd("af", 160, 160, 10, 20, true); }),
         {"af", 160, 160, 10, 20, true}, NativeType::Void, Nothing(),
         "[BaseChannel]adFly 显示 placementId:af width:160 height:160 left:10 top:20 isMoveType: True",
         "[AndroidChannel]adFly 显示 placementId:af width:160 height:160 left:10 top:20 isMoveType: True"},
        {"adFlyHideIconAd", "adFlyHideIconAd", Void([](BaseChannel& c) { c.adFlyHideIconAd("af"); }), {"af"},
         NativeType::Void, Nothing(), "[BaseChannel]adFly 关闭 placementId:af", "[AndroidChannel]adFly 关闭 placementId:af"},
        {"okSpinLoadIconAd", "okSpinLoadIconAd", Void([](BaseChannel& c) { c.okSpinLoadIconAd("os"); }), {"os"},
         NativeType::Void, Nothing(), "[BaseChannel]adt 读取icon placementId:os", "[AndroidChannel]adt 读取icon placementId:os"},
        {"okSpinShowIconAd", "okSpinShowIconAd", Void([](BaseChannel& c) { c.okSpinShowIconAd("os", 1, 2, 3, 4); }),
         {"os", 1, 2, 3, 4}, NativeType::Void, Nothing(),
         "[BaseChannel]adt 显示banner placementId:os width:1 height:2 left:3 top:4",
         "[AndroidChannel]adt 显示banner placementId:os width:1 height:2 left:3 top:4"},
        {"okSpinHideIconAd", "okSpinHideIconAd", Void([](BaseChannel& c) { c.okSpinHideIconAd("os"); }), {"os"},
         NativeType::Void, Nothing(), "[BaseChannel]adt 关闭banner placementId:os",
         "[AndroidChannel]adt 关闭banner placementId:os"},
        {"okSpinOpenInteractive", "okSpinOpenInteractive", Void([](BaseChannel& c) { c.okSpinOpenInteractive("os"); }),
         {"os"}, NativeType::Void, Nothing(), "[BaseChannel]adt 跳转活动面 placementId:os",
         "[AndroidChannel]adt 跳转活动面 placementId:os"},
        {"flatAdsShowIconAd", "flatAdsShowIconAd", Void([](BaseChannel& c) { c.flatAdsShowIconAd("fa", 1, 2, 3, 4); }),
         {"fa", 1, 2, 3, 4}, NativeType::Void, Nothing(),
         "[BaseChannel]显示flatAdsShowIconAd placementId:fa width:1 height:2 left:3 top:4",
         "[AndroidChannel]显示flatAdsShowIconAd placementId:fa width:1 height:2 left:3 top:4"},
        {"flatAdsHideIconAd", "flatAdsHideIconAd", Void([](BaseChannel& c) { c.flatAdsHideIconAd("fa"); }), {"fa"},
         NativeType::Void, Nothing(), "[BaseChannel]flatAdsShowIconAd 关闭 placementId:fa",
         "[AndroidChannel]flatAdsShowIconAd 关闭 placementId:fa"},
        {"showBannerAdView", "showBannerAdView", Void([](BaseChannel& c) { c.showBannerAdView(); }), {}, NativeType::Void,
         Nothing(), "[BaseChannel]显示底部横幅广告", "[AndroidChannel]显示底部横幅广告"},
        {"hideBannerAdView", "hideBannerAdView", Void([](BaseChannel& c) { c.hideBannerAdView(); }), {}, NativeType::Void,
         Nothing(), "[BaseChannel]隐藏底部横幅广告", "[AndroidChannel]隐藏底部横幅广告"},
        {"showCenterBannerAd", "showCenterBannerAd", Void([](BaseChannel& c) { c.showCenterBannerAd(); }), {},
         NativeType::Void, Nothing(), "[BaseChannel]显示中部横幅广告", "[AndroidChannel]显示中部横幅广告"},
        {"hideCenterBannerAd", "hideCenterBannerAd", Void([](BaseChannel& c) { c.hideCenterBannerAd(); }), {},
         NativeType::Void, Nothing(), "[BaseChannel]隐藏中部横幅广告", "[AndroidChannel]隐藏中部横幅广告"},
        {"openFyber", "openFyber", Void([](BaseChannel& c) { c.openFyber(); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]打开Fyber积分墙", "[AndroidChannel]打开Fyber积分墙"},
        {"openIronsource", "openIronsource", Void([](BaseChannel& c) { c.openIronsource(); }), {}, NativeType::Void,
         Nothing(), "[BaseChannel]打开Ironsource积分墙", "[AndroidChannel]打开Ironsource积分墙"},
        {"openTayjor", "openTayjor", Void([](BaseChannel& c) { c.openTayjor(); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]打开Tayjor积分墙", "[AndroidChannel]打开Tayjor积分墙"},
        {"openAppInGooglePlayByPg", "openAppInGooglePlayByPg",
         Void([](BaseChannel& c) { c.openAppInGooglePlayByPg("com.example.game"); }), {"com.example.game"},
         NativeType::Void, Nothing(), "[BaseChannel]跳转Google Play商店 pg:com.example.game",
         "[AndroidChannel]跳转Google Play商店 pg:com.example.game"},
        // The path and query of an address may carry codes: only scheme and host are written.
        {"openWebPage", "openWebPage", Void([](BaseChannel& c) { c.openWebPage("https://example.com/page?code=42"); }),
         {"https://example.com/page?code=42"}, NativeType::Void, Nothing(), "[BaseChannel]跳转网页 url:https://example.com/…",
         "[AndroidChannel]跳转网页 url:https://example.com/…"},
        {"openApp", "openApp", Void([](BaseChannel& c) { c.openApp("com.example.game"); }), {"com.example.game"},
         NativeType::Void, Nothing(), "[BaseChannel]打开应用 pg:com.example.game", "[AndroidChannel]打开应用 pg:com.example.game"},
        {"onEvent", "onEvent", Void([](BaseChannel& c) { c.onEvent("level_start"); }), {"level_start"}, NativeType::Void,
         Nothing(), "[BaseChannel]友盟不带参数统计 key:level_start", "[AndroidChannel]友盟不带参数统计 key:level_start"},
        {"onEventParam", "onEventParam", Void([](BaseChannel& c) { c.onEventParam("level", "3"); }), {"level", "3"},
         NativeType::Void, Nothing(), "[BaseChannel]友盟带参数统计 key:level value:3",
         "[AndroidChannel]友盟带参数统计 key:level value:3"},
        {"onEventValue", "onEventValue", Void([](BaseChannel& c) { c.onEventValue("level_time", 5, true); }),
         {"level_time", 5}, NativeType::Void, Nothing(), "[BaseChannel]友盟时长统计 key:level_time value:5",
         "[AndroidChannel]友盟时长统计 key:level_time value:5"},
        {"onProfileSignIn", "onProfileSignIn", Void([](BaseChannel& c) { c.onProfileSignIn("u-1234"); }), {"u-1234"},
         NativeType::Void, Nothing(), "[BaseChannel]统计玩家登录 id:*** (6 chars)",
         "[AndroidChannel]统计玩家登录 id : *** (6 chars)"},
        {"setPlayerLevel", "setPlayerLevel", Void([](BaseChannel& c) { c.setPlayerLevel(3); }), {3}, NativeType::Void,
         Nothing(), "[BaseChannel]统计玩家等级 level:3", "[AndroidChannel]统计玩家等级 level : 3"},
        {"startLevel", "startLevel", Void([](BaseChannel& c) { c.startLevel("3"); }), {"3"}, NativeType::Void, Nothing(),
         "[BaseChannel]统计开始关卡 level:3", "[AndroidChannel]统计开始关卡 level : 3"},
        {"finishLevel", "finishLevel", Void([](BaseChannel& c) { c.finishLevel("3"); }), {"3"}, NativeType::Void, Nothing(),
         "[BaseChannel]统计关卡通关成功 level:3", "[AndroidChannel]统计关卡通关成功 level : 3"},
        {"failLevel", "failLevel", Void([](BaseChannel& c) { c.failLevel("3"); }), {"3"}, NativeType::Void, Nothing(),
         "[BaseChannel]统计关卡通关失败 level:3", "[AndroidChannel]统计关卡通关失败 level : 3"},
        {"logFbEvent(key)", "", Void([](BaseChannel& c) { c.logFbEvent("fb"); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]FB统计 key:fb", "[AndroidChannel]FB统计 key:fb"},
        {"logFbEvent(key, double)", "", Void([](BaseChannel& c) { c.logFbEvent("fb", 1.5); }), {}, NativeType::Void,
         Nothing(), "[BaseChannel]FB统计 key:fb value:1.5", "[AndroidChannel]FB统计 key:fb value:1.5"},
        {"logFbEvent(key, text)", "", Void([](BaseChannel& c) { c.logFbEvent("fb", std::string("v")); }), {},
         NativeType::Void, Nothing(), "[BaseChannel]FB统计 key:fb value:v", "[AndroidChannel]FB统计 key:fb value:v"},
        {"logFbEvent(key, sum, json)", "", Void([](BaseChannel& c) { c.logFbEvent("fb", 2.5, "{}"); }), {},
         NativeType::Void, Nothing(), "[BaseChannel]FB统计 key:fb valueToSum:2.5parametersJson:{}",
         "[AndroidChannel]FB统计 key:fb valueToSum:2.5parametersJson:{}"},
        {"vibrate", "vibrate", Void([](BaseChannel& c) { c.vibrate(100, 30); }), {int64_t{100}, int32_t{30}},
         NativeType::Void, Nothing(), "", ""},
        {"virateCancel", "virateCancel", Void([](BaseChannel& c) { c.virateCancel(); }), {}, NativeType::Void, Nothing(),
         "[BaseChannel]取消震动", ""},
        {"encryptedString", "encryptedString",
         [](BaseChannel& c) { return Optional(c.encryptedString("save.json", "{\"a\":1}", "k")); },
         {"save.json", "{\"a\":1}", "k"}, NativeType::Text, Text(sealedPlain), "", "", Nothing()},
        {"decryptedString", "decryptedString",
         [sealedPlain](BaseChannel& c) { return Optional(c.decryptedString("save.json", sealedPlain, "k")); },
         {"save.json", sealedPlain, "k"}, NativeType::Text, Text("{\"a\":1}"), "", "", Nothing()},
        {"onAppsFlyerEvent", "onAppsFlyerEvent", Void([](BaseChannel& c) { c.onAppsFlyerEvent("af_event", "1"); }),
         {"af_event", "1"}, NativeType::Void, Nothing(), "[BaseChannel]appsFlyer 应用内事件:af_event 1",
         "[AndroidChannel]appsFlyer 应用内事件:af_event 1"},
        {"reportError", "reportError", Void([](BaseChannel& c) { c.reportError("oops"); }), {"oops"}, NativeType::Void,
         Nothing(), "[BaseChannel]异常errorMsg:oops", ""},
        {"setTrackEventTokenMap", "setTrackEventTokenMap", Void([](BaseChannel& c) { c.setTrackEventTokenMap("{}"); }),
         {"{}"}, NativeType::Void, Nothing(), "", ""},
        {"trackEventByEventKey", "trackEventByEventKey", Void([](BaseChannel& c) { c.trackEventByEventKey("k"); }), {"k"},
         NativeType::Void, Nothing(), "", ""},
        {"setAdsNewConfig", "setAdsNewConfig", Void([](BaseChannel& c) { c.setAdsNewConfig("{}"); }), {"{}"},
         NativeType::Void, Nothing(), "[BaseChannel]setAdsNewConfig ads_video事件:{}",
         "[AndroidChannel]adsNewJson 设置统计事件:{}"},
        {"setAdsIconConfig", "setAdsIconConfig", Void([](BaseChannel& c) { c.setAdsIconConfig("{}"); }), {"{}"},
         NativeType::Void, Nothing(), "[BaseChannel]setAdsIconConfig ads_icon事件:{}",
         "[AndroidChannel]configJson 设置统计事件:{}"},
    };
}

// The answer a scripted native layer gives for a call of the type.
NativeValue NativeAnswerOf(NativeType type) {
    // The number and the text differ from the plain answers in the table, so a channel answering
    // by itself is noticed. They must also survive the channel's own conversions: 2 passes through
    // buildType unchanged, and the text has no .dev ending for pg to react to.
    switch (type) {
        // The same value as the plain device gives, so for these rows it is the recorded call that
        // proves the native layer was asked; false would look like a failure's neutral answer.
        case NativeType::Bool: return true;
        case NativeType::Int: return int32_t{2};
        case NativeType::Text: return std::string("native answer");
        // Void lands here and gives Nothing(), which equals what the Void wrapper returns, so the
        // caller can compare answers without a special case.
        default: return Nothing();
    }
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own copy of
// the table.
class BridgeCallsTest : public qxtest::ChannelFixture {
protected:
    // Initialised after the base class constructor, which must therefore have set up host already;
    // creating host in SetUp would be too late for this line.
    std::vector<BridgeCall> calls = AllBridgeCalls(host->app().version);
};

TEST_F(BridgeCallsTest, PlainDeviceAnswersEveryCallItselfAndWritesItsLine) {
    NativeLayer& layer = StartNative(engine::Platform::LinuxEditor);
    Channel::Init(std::make_unique<BaseChannel>());
    // Init has taken ownership, so the channel is reached through Current(). A test that installs
    // another channel has to fetch Current() again rather than keep this reference.
    BaseChannel& channel = *Channel::Current();
    for (const BridgeCall& c : calls) {
        SCOPED_TRACE(c.label);
        // The checks below count exact lines, so what earlier rows wrote has to go first.
        log.Clear();
        const NativeValue answer = c.invoke(channel);
        // The aid and umid rows carry no expected value, since their answers are made at run time;
        // for them just the log is checked.
        if (c.plainAnswer) {
            EXPECT_EQ(answer, *c.plainAnswer);
        }
        if (!c.plainLine.empty()) {
            EXPECT_EQ(Exactly(LogType::Info, c.plainLine), 1);
        }
        // Other messages may appear next to the expected one, but none may start with the plain
        // channel's tag. rfind with position 0 looks at the start alone, so it gives 0 for a
        // message that begins with the tag and npos otherwise.
        for (const std::string& message : Messages()) {
            if (message != c.plainLine) {
                EXPECT_NE(message.rfind("[BaseChannel]", 0), 0u) << message;
            }
            EXPECT_EQ(message.find("[AndroidChannel]"), std::string::npos) << message;
        }
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
    // The recorded calls are not cleared anywhere in this test, so this one check covers Init and
    // all the rows together.
    EXPECT_TRUE(layer.Calls().empty());
}

TEST_F(BridgeCallsTest, AndroidCallsTheNativeMethodWithItsArgumentsAndPassesItsAnswerOn) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    BaseChannel& channel = *Channel::Current();
    for (const BridgeCall& c : calls) {
        SCOPED_TRACE(c.label);
        // Drops the calls of Init and of the previous row, so that both the emptiness check and
        // the count of one refer to this row.
        layer.ClearCalls();
        if (c.call.empty()) {
            // The login, phone and logFbEvent rows end in the channel: they must run without a
            // single native call.
            c.invoke(channel);
            EXPECT_TRUE(layer.Calls().empty());
            continue;
        }
        const std::string full = NativeLayer::FullName(c.call);
        layer.Script(full, NativeAnswerOf(c.type));
        const NativeValue answer = c.invoke(channel);
        // Taken back straight after use, so a scripted answer cannot serve a later row that
        // happens to ask the same method on its way.
        layer.Unscript(full);
        EXPECT_EQ(answer, NativeAnswerOf(c.type));
        const auto made = layer.CallsNamed(full);
        // ASSERT rather than EXPECT, because the next lines read element 0 and would run past the
        // end of an empty list.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].args, c.args);
        // The requested result type is checked apart from the answer, as a matching value alone
        // does not show what the channel asked for.
        EXPECT_EQ(made[0].type, c.type);
    }
    // The log is not cleared in this test, so an error during Init or in any row fails here,
    // without the row's label.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(BridgeCallsTest, AndroidCatchesEveryFailingNativeCallLogsItAndAnswersNeutrally) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    BaseChannel& channel = *Channel::Current();
    for (const BridgeCall& c : calls) {
        SCOPED_TRACE(c.label);
        layer.ClearCalls();
        log.Clear();
        const std::string full = NativeLayer::FullName(c.call);
        // Rows without a native call have nothing to make fail. They run unscripted and must then
        // write no error.
        if (!c.call.empty()) layer.ScriptFailure(full, "boom");
        NativeValue answer;
        // The channel has to catch the failure itself; game code calls these methods without a try
        // block. The variable is declared outside the macro because its value is compared further
        // down.
        EXPECT_NO_THROW(answer = c.invoke(channel));
        if (!c.call.empty()) layer.Unscript(full);

        if (c.call.empty()) {
            EXPECT_TRUE(layer.Calls().empty());
            EXPECT_EQ(log.Count(LogType::Error), 0);
        } else {
            // The row's own failure value wins where there is one. For example, a failed toast
            // gives the neutral Void answer, and a failed buildType gives 3.
            EXPECT_EQ(answer, c.failedAnswer.value_or(engine::QuietAnswer(c.type)));
            ASSERT_EQ(layer.CallsNamed(full).size(), 1u);
            // Builds the whole expected message from the result type: a failing toast must write
            // "[AndroidChannel]CallVoidApi Exception: boom", a failing lang the same with
            // CallReturnApi.
            const std::string failure = std::string("[AndroidChannel]") +
                                        (c.type == NativeType::Void ? "CallVoidApi" : "CallReturnApi") + " Exception: boom";
            // The error report's own failure is a warning: an error would be reported again.
            const LogType failureType = c.call == "reportError" ? LogType::Warning : LogType::Error;
            EXPECT_EQ(Exactly(failureType, failure), 1);
            // Counts every error, not just the expected text, so one failing call cannot lead to a
            // second error. For reportError the count must be 0.
            EXPECT_EQ(log.Count(LogType::Error), failureType == LogType::Error ? 1 : 0);
        }
        // The ordinary line is still written when the call fails, and it shows the neutral answer:
        // isPreLoadVideoAdSuccess ends in False here, though the plain device says True.
        if (!c.failedLine.empty()) {
            EXPECT_EQ(Exactly(LogType::Info, c.failedLine), 1);
        }
        // A failure must not fall back to the plain device's implementation, which would betray
        // itself by its tag in the log.
        for (const std::string& message : Messages()) EXPECT_EQ(message.find("[BaseChannel]"), std::string::npos) << message;
    }
}

TEST_F(BridgeCallsTest, FullMethodNamesAreBuiltOnceWithThePrefixReadAtInit) {
    NativeLayer& layer = StartNative();
    auto owned = std::make_unique<AndroidChannel>();
    // Taken before the move because Current() gives the base type, while the name cache belongs to
    // AndroidChannel. Moving the unique_ptr leaves the object where it is, so the reference stays
    // valid.
    AndroidChannel& channel = *owned;
    Channel::Init(std::move(owned));
    channel.GetMethodName("debug");  // Channel::Init asked debug already
    const size_t before = channel.CachedMethodNameCount();
    const std::string& first = channel.GetMethodName("sendUID");
    EXPECT_EQ(first, "quorlantix_sendUID");
    // Exactly one more entry than before: the name was new and was stored under its short form.
    EXPECT_EQ(channel.CachedMethodNameCount(), before + 1);

    // Later uses reuse the kept text, even after the settings change.
    ZendricCore::AppConst::BridgeCode = "other";
    for (int i = 0; i < 3; ++i) channel.sendUID("u-1");
    // Compares addresses, not texts: the same string object must come back. A freshly built equal
    // text would pass a comparison by value and miss the point.
    EXPECT_EQ(&channel.GetMethodName("sendUID"), &first);
    EXPECT_EQ(channel.CachedMethodNameCount(), before + 1);
    EXPECT_EQ(layer.CallCount("quorlantix_sendUID"), 3);
    // This name is built for the first time after BridgeCode has changed and still gets the
    // earlier prefix, so the prefix is the one read at Init and not at first use.
    EXPECT_EQ(channel.GetMethodName("toast"), "quorlantix_toast");
}

// A package ending in .dev is replaced by the built-in one, whatever stands before the ending.
// "com.other.devices" merely contains .dev, so it has to come back unchanged.
TEST_F(BridgeCallsTest, PackageOfADevelopmentBuildReadsAsTheBuiltInOne) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    const struct {
        std::string native;
        std::string expected;
    } cases[] = {
        {"com.tormavel.quorlantix.dev", "com.tormavel.quorlantix"},
        {"com.other.app.dev", "com.tormavel.quorlantix"},
        {"com.other.app", "com.other.app"},
        {"com.other.devices", "com.other.devices"},
    };
    for (const auto& c : cases) {
        // The channel is the same for all cases, so each new script must show through at once;
        // keeping the first package would fail from the third case on.
        layer.Script("quorlantix_pg", c.native);
        EXPECT_EQ(Channel::Current()->pg(), c.expected) << c.native;
    }
}

TEST_F(BridgeCallsTest, LanguageIsTheDeviceCodeCutBeforeItsRegion) {
    NativeLayer& layer = StartNative();
    const struct {
        std::string device;
        std::string language;
    } cases[] = {{"en-US", "en"}, {"zh_CN", "zh"}, {"pt", "pt"}, {"zh-Hans-CN", "zh"}, {"", ""}};
    for (const auto& c : cases) {
        layer.Script("quorlantix_lang", c.device);
        // A new channel for every case, because the language found by one channel is kept and
        // would hide the next device code.
        Channel::Init(std::make_unique<AndroidChannel>());
        EXPECT_EQ(Channel::Current()->lang(), c.device);
        // The cut is at the first separator, hyphen or underscore: "zh-Hans-CN" gives "zh", not
        // "zh-Hans", and "pt" without a separator stays whole. lang() above still returns the
        // uncut text.
        EXPECT_EQ(Channel::Current()->Language(), c.language) << c.device;
        // The framework's language helpers ask the same channel, and a code once found is kept.
        ASSERT_EQ(ZendricCore::DeviceChannel::Installed(), Channel::Current());
        // An empty device code yields no language that could be kept, so the check below makes
        // sense for the other cases alone.
        if (c.language.empty()) continue;
        // The device now reports French, yet the language asked for before must stay: a channel
        // that saw "en-US" first keeps answering "en".
        layer.Script("quorlantix_lang", std::string("fr-FR"));
        EXPECT_EQ(ZendricCore::DeviceChannel::Installed()->Language(), c.language) << c.device;
    }
}

TEST_F(BridgeCallsTest, EmptyAdConfigurationsAreLoggedAndNotHandedOn) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    // Init has made native calls of its own, and the test is about the two calls that follow.
    layer.ClearCalls();
    Channel::Current()->setAdConfig("");
    Channel::Current()->setAdLimitConfig("");
    // An empty text stops in the channel: a line of its own is written in place of the usual one,
    // and the native layer does not hear of it.
    EXPECT_TRUE(layer.Calls().empty());
    EXPECT_EQ(Exactly(LogType::Info, "[AndroidChannel]设置广告配置 配置为空"), 1);
    EXPECT_EQ(Exactly(LogType::Info, "[AndroidChannel]设置广告限制配置 配置为空"), 1);
}

TEST_F(BridgeCallsTest, TimedEventWithoutLogFlagIsCalledButNotLogged) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    log.Clear();
    // The last argument concerns the log alone. The native call is made as usual, with the key and
    // the value and without the flag.
    Channel::Current()->onEventValue("level_time", 5, false);
    const auto made = layer.CallsNamed("quorlantix_onEventValue");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].args, (NativeArgs{"level_time", 5}));
    // Searches for a fragment, so the line is caught whatever key, value or channel tag surrounds
    // it.
    EXPECT_FALSE(log.Contains("友盟时长统计"));
}

TEST_F(BridgeCallsTest, StorePageOpensThePackageOfTheDevice) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    // openStorePage takes its package from pg(), so the .dev name reported here must reach the
    // store call as the built-in package.
    layer.Script("quorlantix_pg", std::string("com.tormavel.quorlantix.dev"));
    Channel::Current()->openStorePage();
    const auto made = layer.CallsNamed("quorlantix_openAppInGooglePlayByPg");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].args, (NativeArgs{"com.tormavel.quorlantix"}));

    // The plain device has no native package to ask and uses the built-in one, which can be seen
    // in its log line.
    Channel::Init(std::make_unique<BaseChannel>());
    Channel::Current()->openStorePage();
    EXPECT_EQ(Exactly(LogType::Info, "[BaseChannel]跳转Google Play商店 pg:com.tormavel.quorlantix"), 1);
}

TEST_F(BridgeCallsTest, BuildTypeIsReleaseWithoutAskingWhileTheSwitchIsOff) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    // 1 reads as Debug. The script stays in place for the rest of the test, so asking the native
    // layer again would give Debug and not Release.
    layer.Script("quorlantix_buildType", int32_t{1});
    EXPECT_EQ(Channel::Current()->buildType(), BuildType::Debug);
    ZendricCore::AppConst::IsNativeBuildType = false;
    // The first buildType call did reach the native layer; without this the emptiness check would
    // fail because of it.
    layer.ClearCalls();
    EXPECT_EQ(Channel::Current()->buildType(), BuildType::Release);
    EXPECT_TRUE(layer.Calls().empty());
}

// Without a call target the channel fails before the native layer is reached, so nothing is
// recorded there, but each attempt still gives a neutral answer and one error.
TEST_F(BridgeCallsTest, OffAndroidEveryAndroidCallFailsAndIsLogged) {
    NativeLayer& layer = StartNative(engine::Platform::LinuxPlayer);
    auto owned = std::make_unique<AndroidChannel>();
    // Kept from before the move, because HasCallTarget is asked on the Android type while
    // Current() returns the base type.
    const AndroidChannel& channel = *owned;
    Channel::Init(std::move(owned));
    EXPECT_FALSE(channel.HasCallTarget());
    log.Clear();
    EXPECT_FALSE(Channel::Current()->debug());
    Channel::Current()->toast("hi");
    EXPECT_TRUE(layer.Calls().empty());
    // One reason serves both messages. The part in front shows the path taken: debug returns a
    // value and goes through CallReturnApi, toast goes through CallVoidApi.
    const std::string why = " Exception: no Android object to call: not running on Android";
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidChannel]CallReturnApi" + why), 1);
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidChannel]CallVoidApi" + why), 1);
}

TEST_F(BridgeCallsTest, OwnBridgeClassIsSetUpWithItsInitFirst) {
    NativeLayer& layer = StartNative();
    // Must be set before Init, which is where the channel sets up its call target.
    ZendricCore::AppSetting::NativeActivityClass = "com.tormavel.quorlantix.Bridge";
    Channel::Init(std::make_unique<AndroidChannel>());
    EXPECT_EQ(layer.CallCount("init"), 1);
    // The order matters as much as the count: Init also asks debug, and that call may come only
    // after the bridge class has been set up.
    EXPECT_EQ(layer.Calls().front().name, "init");

    // The player's own activity needs no set-up call, so with this class name init must not be
    // called at all.
    ZendricCore::AppSetting::NativeActivityClass = engine::NativeLayer::kPlayerActivityClass;
    layer.ClearCalls();
    Channel::Init(std::make_unique<AndroidChannel>());
    EXPECT_EQ(layer.CallCount("init"), 0);
}

TEST_F(BridgeCallsTest, OnlyWebAddressesAreOpened) {
    NativeLayer& layer = StartNative();
    // Each address is tried on both channels, since each has its own way out: the native layer on
    // Android, the host on the plain device.
    for (const std::string url : {"javascript:alert(1)", "file:///data/data/app/prefs.xml", "intent://scan#Intent;end"}) {
        Channel::Init(std::make_unique<AndroidChannel>());
        Channel::Current()->openWebPage(url);
        Channel::Init(std::make_unique<BaseChannel>());
        Channel::Current()->openWebPage(url);
    }
    EXPECT_EQ(layer.CallCount("quorlantix_openWebPage"), 0);
    EXPECT_TRUE(host->openedUrls().empty());
    // Three addresses on two channels make six refusals, each with its own warning.
    EXPECT_EQ(log.Count(LogType::Warning, "openWebPage refused, not a web address"), 6);

    // The loop leaves the plain channel installed, so this address goes to the host. It shows that
    // the filter lets web addresses through and does not refuse everything.
    Channel::Current()->openWebPage("https://example.com/privacy");
    ASSERT_EQ(host->openedUrls().size(), 1u);
    EXPECT_EQ(host->openedUrls()[0], "https://example.com/privacy");
}

TEST_F(BridgeCallsTest, PlainDeviceVibratesAndCopiesOnTheEngine) {
    // Has to exist before the vibration: no call below hands it over, yet it is the object that
    // records the request.
    engine::Haptics haptics;
    Channel::Init(std::make_unique<BaseChannel>());
    // VibrationUtil reaches the channel through the framework's device channel.
    ZendricCore::DeviceChannel::Installed()->Vibrate(100, 30);
    ASSERT_EQ(haptics.requests().size(), 1u);
    // The plain device asks the engine for an ordinary vibration; the 100 and 30 passed in are not
    // checked here, unlike in the Android test.
    EXPECT_TRUE(haptics.requests()[0].plainVibration);

    Channel::Current()->copy("INVITE42", "hint");
    // The hint is no part of what is copied; just the first text ends up in the clipboard.
    EXPECT_EQ(host->clipboardText(), "INVITE42");
    Channel::Current()->openAppInGooglePlay();
    Channel::Current()->updateApp("{}");
    // Two entries for two calls: the store page and the update both open the same placeholder
    // address on the plain device.
    EXPECT_EQ(host->openedUrls(), (std::vector<std::string>{BaseChannel::kPlaceholderStoreAddress,
                                                            BaseChannel::kPlaceholderStoreAddress}));
}

TEST_F(BridgeCallsTest, AndroidVibratesThroughTheNativeLayer) {
    NativeLayer& layer = StartNative();
    engine::Haptics haptics;
    Channel::Init(std::make_unique<AndroidChannel>());
    ZendricCore::DeviceChannel::Installed()->Vibrate(100, 30);
    const auto made = layer.CallsNamed("quorlantix_vibrate");
    ASSERT_EQ(made.size(), 1u);
    // The widths are spelled out because the comparison covers the held type as well as the
    // number: an int32_t 100 would not equal the int64_t 100.
    EXPECT_EQ(made[0].args, (NativeArgs{int64_t{100}, int32_t{30}}));
    // The native layer does the vibrating on Android, so the engine must not be asked too, or the
    // device would be told twice.
    EXPECT_TRUE(haptics.requests().empty());
}

// ---- the iOS channel ----

class IOSChannelTest : public qxtest::ChannelFixture {};

// Forwarded calls are recognised by the recorded native call and the iOS tag, the rest by the
// plain tag. A call moved from one group to the other therefore needs both its call check and its
// line changed.
TEST_F(IOSChannelTest, ForwardedCallsReachTheLibraryAndTheRestStayPlain) {
    NativeLayer& layer = StartNative(engine::Platform::IPhone);
    Channel::Init(std::make_unique<iOSChannel>());
    BaseChannel& channel = *Channel::Current();
    // The iOS channel does not bring a platform word of its own; it keeps the one of the base
    // class.
    EXPECT_EQ(channel.GetPlatformWord(), "Base");
    layer.ClearCalls();
    log.Clear();

    layer.Script("quorlantix_pg", std::string("com.tormavel.quorlantix.dev"));
    EXPECT_EQ(channel.pg(), "com.tormavel.quorlantix");
    layer.Script("quorlantix_sdk_int", int32_t{17});
    EXPECT_EQ(channel.sdk_int(), 17);
    // The plain device answers true, so false can have come from the library alone.
    layer.Script("quorlantix_isPreLoadVideoAdSuccess", false);
    channel.sendUID("u-1234");
    channel.feedback("player@example.com");
    channel.toast("hello");
    channel.updateApp("{}");
    channel.onProfileSignIn("u-1234");
    // The 7 does not reach the library. The iOS call takes a second argument, and the table below
    // expects 0 there, whereas Android passes the placement alone.
    channel.showVideoAd("video", 7);
    // Arrives under another name than it was called by: the table looks for openStorePage.
    channel.openAppInGooglePlay();
    channel.onEventValue("level_time", 5, false);
    EXPECT_FALSE(channel.isPreLoadVideoAdSuccess("video"));

    // Holds the native name, which is not in every case the client's. pg and sdk_int are missing
    // because their scripted answers were checked above.
    const struct {
        std::string call;
        NativeArgs args;
    } forwarded[] = {
        {"sendUID", {"u-1234"}},        {"feedback", {"player@example.com"}}, {"toast", {"hello"}},
        {"updateApp", {"{}"}},          {"onProfileSignIn", {"u-1234"}},      {"showVideoAd", {"video", int32_t{0}}},
        {"openStorePage", {}},          {"onEventValue", {"level_time", 5}},  {"isPreLoadVideoAdSuccess", {"video"}},
    };
    for (const auto& f : forwarded) {
        const auto made = layer.CallsNamed(NativeLayer::FullName(f.call));
        // Exactly one call each, asserted because the argument check reads element 0.
        ASSERT_EQ(made.size(), 1u) << f.call;
        EXPECT_EQ(made[0].args, f.args) << f.call;
    }
    // The iOS lines are shorter than the Android ones: feedback, for instance, writes neither the
    // address nor its length. Every line has to appear once and in full.
    for (const std::string line : {"[iOSChannel]发送UID: *** (6 chars)", "[iOSChannel]feedback", "[iOSChannel]toast",
                                   "[iOSChannel]updateApp", "[iOSChannel]onProfileSignIn",
                                   "[iOSChannel]展示视频广告 placementKey:video", "[iOSChannel]跳转商店App界面",
                                   "[iOSChannel]视频广告是否缓存成功 placementKey: video False"}) {
        EXPECT_EQ(Exactly(LogType::Info, line), 1) << line;
    }

    // Calls outside the table keep the plain device's answers, lines and callbacks.
    layer.ClearCalls();
    // The plain channel's value, although the same calls are passed to the native layer on
    // Android.
    EXPECT_EQ(channel.getCountry(), "test");
    EXPECT_EQ(channel.imsi(), "");
    channel.share("{}");
    channel.onEvent("level_start");
    channel.setPlayerLevel(3);
    // Five calls were made since the clear, and one was forwarded; getCountry, imsi, share and
    // setPlayerLevel stayed in the base class.
    EXPECT_EQ(layer.Calls().size(), 1u);  // onEvent only
    EXPECT_EQ(layer.CallCount("quorlantix_onEvent"), 1);
    EXPECT_EQ(Exactly(LogType::Info, "[BaseChannel]getCountry test"), 1);
    EXPECT_EQ(Exactly(LogType::Info, "[iOSChannel]友盟不带参数统计 key:level_start"), 1);
    // The tag is the proof here: setPlayerLevel was handled by the plain implementation, while
    // onEvent just above carries the iOS tag.
    EXPECT_EQ(Exactly(LogType::Info, "[BaseChannel]统计玩家等级 level:3"), 1);
    // CallVoidApi stays the plain one.
    channel.CallVoidApi("onLoginSuccess", {"u", "x"});
    EXPECT_EQ(layer.CallCount("quorlantix_onLoginSuccess"), 0);
}

TEST_F(IOSChannelTest, WithoutTheLibraryEveryForwardedCallFailsQuietly) {
    // Reporting Android leaves the iOS channel without its library, so every forwarded call takes
    // the failure path.
    NativeLayer& layer = StartNative(engine::Platform::Android);
    Channel::Init(std::make_unique<iOSChannel>());
    log.Clear();
    EXPECT_EQ(Channel::Current()->lang(), "");
    // The neutral answers are "" for a text and 0 for a number, and the caller meets no exception.
    EXPECT_EQ(Channel::Current()->sdk_int(), 0);
    Channel::Current()->toast("hello");
    EXPECT_TRUE(layer.Calls().empty());
    // The message names the short call name without the prefix, so each failing call can be told
    // apart in the log.
    EXPECT_EQ(Exactly(LogType::Error, "[iOSChannel]CallNative Exception: not implemented: lang"), 1);
    EXPECT_EQ(Exactly(LogType::Error, "[iOSChannel]CallNative Exception: not implemented: toast"), 1);
}

}  // namespace
