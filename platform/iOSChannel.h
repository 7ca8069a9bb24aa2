#pragma once
// The platform channel of an iPhone. A fixed subset of the bridge calls goes
// to the iOS native library's entry points (iOSChannelNative) with the same
// arguments and result, each written under "[iOSChannel]": the device facts
// (lang, dev_fac, sdk_int, dev_model, pg with its ".dev" rule, ver_code, ver,
// os_ver, channel, aid, umid, idfa, debug, buildType, network,
// isNetworkAvailable), sendUID, directorInitSuccess, getAppName,
// hideSplashPage, feedback, openStorePage (which openAppInGooglePlay also
// opens), updateApp, toast, the interstitial and video calls (showVideoAd's
// entry gets the key and 0), the four banners, onEvent, onEventParam,
// onEventValue and onProfileSignIn. Every other call keeps the plain device's
// behaviour, lines and simulated callbacks.
//
// Its platform word stays "Base", so its callback component watches the
// engine's network reachability itself. CallVoidApi stays the plain one: the
// analytics of AndroidCoreSDK never reach the iOS library. A failing entry
// point (the stubs of a build without the library) is caught and logged as
// "[iOSChannel]CallNative Exception: " with its text, and a returning call
// answers false, 0 or the empty text. Main thread only.

#include "platform/BaseChannel.h"

namespace ZendricPlugin {

class iOSChannel : public BaseChannel {
public:
    static constexpr std::string_view kTag = "[iOSChannel]";

    void feedback(const std::string& email) override;
    void toast(const std::string& text) override;
    void updateApp(const std::string& json) override;
    void openStorePage() override;
    void openAppInGooglePlay() override;
    bool isPreLoadVideoAdSuccess(const std::string& placementKey) override;
    void showVideoAd(const std::string& placementKey, int32_t adScene) override;
    void onProfileSignIn(const std::string& id) override;

protected:
    bool Forwards(std::string_view call) const override;
    std::string_view ForwardTag() const override { return kTag; }
    void ForwardVoid(std::string_view call, engine::NativeArgs args) override;
    engine::NativeValue ForwardReturn(std::string_view call, engine::NativeType type, engine::NativeArgs args) override;
};

}  // namespace ZendricPlugin
