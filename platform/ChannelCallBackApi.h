#pragma once
// The receiver of the native layer's callbacks, a component of "[Channel]".
//
// The native layer answers with named messages of one text argument; each
// arrives as a call of the method of that name, directly or through
// OnMessage, on any thread. A callback is logged first, on the calling thread
// (all but onAdEvent and onAndroidLifecycleListener, which have no line), with
// personal texts (phone numbers, sign-in records, tokens, person and app
// lists) masked; then it becomes a raw channel message (ChannelRawMsg id and
// payload) posted on ChannelDispatcher, whose listeners get it on the
// main thread at its next per-frame delivery. Text payloads are the argument
// as received; shareSuccess and networkStatusChanged parse "true" or "false"
// in any letter case and post nothing for other texts.
//
// A call on the main thread posts at once. A call on another thread hands its
// post to the main thread, which makes it at the start of the next frame, so
// the posts of one thread keep their order and are delivered in that frame.
// The dispatcher keeps a post only while some listener holds its id; for a
// call from another thread that is decided when the main thread posts it.
// networkStatusChanged carries NetConst::IsNetAvailable(), which asks the
// platform channel or the engine: it is asked on the main thread only, at the
// moment of posting, never on the native thread.
//
// In the non-native channel ("Base") the component also watches the engine's
// network reachability itself: on every frame whose count is a multiple of 15
// it takes the current reachability, and a change calls networkStatusChanged
// with "true" (reachable by carrier data or local network) or "false".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Host.h"
#include "engine/scene/SceneObject.h"
#include "framework/dispatch/Payload.h"
#include "framework/util/containers/BindableValue.h"
#include "platform/MainThreadHandOff.h"

namespace ZendricPlugin {

class ChannelCallBackApi : public engine::Component {
public:
    // The network watch looks at frames whose count is a multiple of this.
    static constexpr int kNetWatchFrames = 15;
    // The platform word of the channel that runs the network watch.
    static constexpr std::string_view kWatchingChannel = "Base";

    // Stores the platform word of the owning channel ("Base", "Android") and
    // sets up the network watch for it.
    void InitCallBack(std::string channelDefine);
    const std::string& GetChannelDefine() const { return channelDefine; }
    bool WatchesEngineNet() const { return currEngineNetState.has_value(); }

    // ---- the native callbacks (any thread) ----
    void onSdkChannel(const std::string& sdkChannel);
    void onAccountKitMobile(const std::string& mobile);
    void onLoginBindToken(const std::string& info);
    void onAndroidLifecycleListener(const std::string& name);
    void shareSuccess(const std::string& s);
    void onFirebaseToken(const std::string& s);
    void updatePersonInfo(const std::string& s);
    void updateAppLists(const std::string& s);
    void sendAdwords();
    void onInterstitialAdClose(const std::string& sdk);
    void onVideoAdLoadStart(const std::string& sdk);
    void onVideoAdLoaded(const std::string& sdk);
    void onVideoAdFaiToLoaded(const std::string& sdk);
    void onVideoAdOpen(const std::string& sdk);
    void onVideoAdClick(const std::string& sdk);
    void onVideoAdRewarded(const std::string& sdk);
    void onVideoAdClosed(const std::string& sdk);
    void onAdEvent(const std::string& s);
    void networkStatusChanged(const std::string& param);

    // ---- the network watch (main thread) ----
    // Makes the watched value from the current reachability in the "Base"
    // channel, drops it in every other channel.
    void InitEngineNetState();
    void OnEngineNetChange(const engine::NetworkReachability& oldValue,
                           const engine::NetworkReachability& newValue);

    // The callbacks by name, as the engine's message mechanism delivers them.
    bool OnMessage(std::string_view method, const std::string& payload) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Logs a callback whose text goes on unread and posts it when it has an id.
    void ReceiveText(std::string_view method, const std::string& text);
    // Posts on the main thread: at once when called there, else at the start
    // of the next frame. The payload is made when the post is made.
    void PostOnMainThread(uint32_t id, std::function<ZendricCore::Payload()> makePayload);

    std::string channelDefine;
    std::optional<ZendricCore::BindableValue<engine::NetworkReachability>> currEngineNetState;
    MainThreadHandOff handOff_;
};

}  // namespace ZendricPlugin
