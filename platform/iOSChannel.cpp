/*
 * Decides which bridge calls leave for the iOS library and carries them there. Forwards answers by
 * name, and the two Forward methods make the call and turn a failure into a log entry. The public
 * overrides supply a call's name, log text and arguments to Announce or Ask, and don't touch the
 * library themselves.
 */
#include "platform/iOSChannel.h"

#include <algorithm>
#include <array>
#include <exception>

#include "framework/core/AppSetting.h"
#include "framework/util/text/ToText.h"
#include "platform/iOSChannelNative.h"

namespace ZendricPlugin {

namespace {

// Names match by exact spelling and case. The size must follow the list: a larger one would leave
// empty entries at the end, and an empty call name would then match.
constexpr std::array<std::string_view, 38> kForwardedCalls = {
    "lang", "dev_fac", "sdk_int", "dev_model", "ver_code", "ver", "os_ver", "channel", "aid", "umid",
    "idfa", "debug", "buildType", "network", "isNetworkAvailable", "pg", "sendUID", "directorInitSuccess",
    "getAppName", "hideSplashPage", "feedback", "openStorePage", "updateApp", "toast", "preLoadInterstitialAd",
    "isPreLoadIntersititialAd", "showInterstitialAd", "preLoadVideoAd", "isPreLoadVideoAdSuccess", "showVideoAd",
    "showBannerAdView", "hideBannerAdView", "showCenterBannerAd", "hideCenterBannerAd", "onEvent", "onEventParam",
    "onEventValue", "onProfileSignIn",
};

}  // namespace

bool iOSChannel::Forwards(std::string_view call) const {
    return std::find(kForwardedCalls.begin(), kForwardedCalls.end(), call) != kForwardedCalls.end();
}

void iOSChannel::ForwardVoid(std::string_view call, engine::NativeArgs args) {
    try {
        // args is passed as a copy, not moved, because the handler below still has to log it.
        iOSChannelNative::Call(call, engine::NativeType::Void, args);
    } catch (...) {
        LogBridgeFailure(call, "[iOSChannel]CallNative Exception: ", std::current_exception(), args);
    }
}

engine::NativeValue iOSChannel::ForwardReturn(std::string_view call, engine::NativeType type, engine::NativeArgs args) {
    try {
        return iOSChannelNative::Call(call, type, args);
    } catch (...) {
        // current_exception is taken inside the handler, where it still refers to the caught
        // failure, even one not derived from std::exception.
        LogBridgeFailure(call, "[iOSChannel]CallNative Exception: ", std::current_exception(), args);
        return engine::QuietAnswer(type);
    }
}

void iOSChannel::feedback(const std::string& email) { Announce("feedback", "feedback", {email}); }

void iOSChannel::toast(const std::string& text) { Announce("toast", "toast", {text}); }

void iOSChannel::updateApp(const std::string& json) { Announce("updateApp", "updateApp", {json}); }

void iOSChannel::openStorePage() { Announce("openStorePage", "跳转商店App界面"); }

void iOSChannel::openAppInGooglePlay() { openStorePage(); }

bool iOSChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    // The test switch is wrapped in a lambda, so it is read only if Ask runs it.
    const bool ready =
        Ask<bool>("isPreLoadVideoAdSuccess", {placementKey}, [] { return ZendricCore::AppSetting::IsVideoReadyTest; });
    Note("isPreLoadVideoAdSuccess",
         "视频广告是否缓存成功 placementKey: " + placementKey + " " + ZendricCore::ToText(ready));
    return ready;
}

void iOSChannel::showVideoAd(const std::string& placementKey, int32_t) {
    // The scene parameter is ignored: a call with scene 7 still sends the key and 0.
    Announce("showVideoAd", "展示视频广告 placementKey:" + placementKey, {placementKey, int32_t{0}});
}

void iOSChannel::onProfileSignIn(const std::string& id) { Announce("onProfileSignIn", "onProfileSignIn", {id}); }

}  // namespace ZendricPlugin
