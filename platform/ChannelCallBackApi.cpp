#include "platform/ChannelCallBackApi.h"

#include <array>
#include <cctype>
#include <optional>

#include "engine/log/Log.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "platform/NativeTextLog.h"

namespace ZendricPlugin {

using ZendricCore::ChannelRawMsg;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

namespace {

// How a callback's text is written to the log.
enum class TextInLog {
    None,    // no log line
    Shown,   // in the clear unless it looks personal
    Masked,  // personal by its kind: never in the clear
};

// A callback whose text goes on unread. Its id is the ChannelRawMsg id of the
// callback's name; callbacks without one are logged only.
struct TextCallback {
    std::string_view method;
    std::string_view logLead;
    TextInLog inLog;
};

constexpr std::array<TextCallback, 16> kTextCallbacks{{
    {"onSdkChannel", "[ChannelCB]响应SDK渠道回调 sdkChannel: ", TextInLog::Shown},
    {"onAccountKitMobile", "[ChannelCB]响应验证手机号 mobile:", TextInLog::Masked},
    {"onLoginBindToken", "[ChannelCB]响应登入后绑定Token info:", TextInLog::Masked},
    {"onAndroidLifecycleListener", "", TextInLog::None},
    {"onFirebaseToken", "[ChannelCB]响应FirebaseToken s:", TextInLog::Masked},
    {"updatePersonInfo", "[ChannelCB]响应更新用户信息 s:", TextInLog::Masked},
    // The list of installed applications says much about a person.
    {"updateAppLists", "[ChannelCB]响应更新应用列表 s:", TextInLog::Masked},
    {"onInterstitialAdClose", "[ChannelCB]响应插屏广告结束得到奖励 sdk:", TextInLog::Shown},
    {"onVideoAdLoadStart", "[ChannelCB]响应视频广告开始加载 sdk:", TextInLog::Shown},
    {"onVideoAdLoaded", "[ChannelCB]响应视频广告加载成功 sdk:", TextInLog::Shown},
    {"onVideoAdFaiToLoaded", "[ChannelCB]响应视频广告加载失败 sdk:", TextInLog::Shown},
    {"onVideoAdOpen", "[ChannelCB]响应开始播放视频广告 sdk:", TextInLog::Shown},
    {"onVideoAdClick", "[ChannelCB]响应点击了视频广告 sdk:", TextInLog::Shown},
    {"onVideoAdRewarded", "[ChannelCB]响应视频广告看完得到奖励 sdk:", TextInLog::Shown},
    {"onVideoAdClosed", "[ChannelCB]响应视频广告关闭 sdk:", TextInLog::Shown},
    {"onAdEvent", "", TextInLog::None},
}};

const TextCallback* FindTextCallback(std::string_view method) {
    for (const TextCallback& callback : kTextCallbacks) {
        if (callback.method == method) return &callback;
    }
    return nullptr;
}

bool EqualsLowerWord(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerWord[i]) return false;
    }
    return true;
}

// "true" or "false" in any letter case; nothing for any other text.
std::optional<bool> ParseBoolText(std::string_view text) {
    if (EqualsLowerWord(text, "true")) return true;
    if (EqualsLowerWord(text, "false")) return false;
    return std::nullopt;
}

// The argument of a boolean callback; a warning and nothing for any other text.
std::optional<bool> ReadBoolArgument(std::string_view method, std::string_view text) {
    const std::optional<bool> value = ParseBoolText(text);
    if (!value) {
        LogUtil::LogWarningFormat("[ChannelCB]{0}: not \"true\" or \"false\", nothing posted: {1}", method,
                                  NativeTextLog::Shown(text));
    }
    return value;
}

// No dispatcher means no listener, so the post is dropped without making one.
void PostOnDispatcher(uint32_t id, Payload payload) {
    if (auto* dispatcher = ZendricCore::ChannelDispatcher::Existing())
        dispatcher->Dispatch(id, std::move(payload));
}

}  // namespace

void ChannelCallBackApi::InitCallBack(std::string define) {
    channelDefine = std::move(define);
    InitEngineNetState();
}

void ChannelCallBackApi::ReceiveText(std::string_view method, const std::string& text) {
    const TextCallback* callback = FindTextCallback(method);
    if (!callback) return;
    if (callback->inLog != TextInLog::None) {
        const std::string shown =
            callback->inLog == TextInLog::Masked ? NativeTextLog::Masked(text) : NativeTextLog::Shown(text);
        LogUtil::Log(std::string(callback->logLead) + shown);
    }
    if (const auto id = ChannelRawMsg::IdOfNativeCallback(method)) {
        PostOnMainThread(*id, [text] { return Payload(text); });
    }
}

void ChannelCallBackApi::PostOnMainThread(uint32_t id, std::function<Payload()> makePayload) {
    if (engine::EngineLog::IsMainThread()) {
        PostOnDispatcher(id, makePayload());
        return;
    }
    handOff_.Post([id, makePayload = std::move(makePayload)] { PostOnDispatcher(id, makePayload()); });
}

void ChannelCallBackApi::onSdkChannel(const std::string& sdkChannel) {
    ReceiveText("onSdkChannel", sdkChannel);
}
void ChannelCallBackApi::onAccountKitMobile(const std::string& mobile) {
    ReceiveText("onAccountKitMobile", mobile);
}
void ChannelCallBackApi::onLoginBindToken(const std::string& info) {
    ReceiveText("onLoginBindToken", info);
}
void ChannelCallBackApi::onAndroidLifecycleListener(const std::string& name) {
    ReceiveText("onAndroidLifecycleListener", name);
}
void ChannelCallBackApi::onFirebaseToken(const std::string& s) {
    ReceiveText("onFirebaseToken", s);
}
void ChannelCallBackApi::updatePersonInfo(const std::string& s) {
    ReceiveText("updatePersonInfo", s);
}
void ChannelCallBackApi::updateAppLists(const std::string& s) {
    ReceiveText("updateAppLists", s);
}
void ChannelCallBackApi::onInterstitialAdClose(const std::string& sdk) {
    ReceiveText("onInterstitialAdClose", sdk);
}
void ChannelCallBackApi::onVideoAdLoadStart(const std::string& sdk) {
    ReceiveText("onVideoAdLoadStart", sdk);
}
void ChannelCallBackApi::onVideoAdLoaded(const std::string& sdk) {
    ReceiveText("onVideoAdLoaded", sdk);
}
void ChannelCallBackApi::onVideoAdFaiToLoaded(const std::string& sdk) {
    ReceiveText("onVideoAdFaiToLoaded", sdk);
}
void ChannelCallBackApi::onVideoAdOpen(const std::string& sdk) {
    ReceiveText("onVideoAdOpen", sdk);
}
void ChannelCallBackApi::onVideoAdClick(const std::string& sdk) {
    ReceiveText("onVideoAdClick", sdk);
}
void ChannelCallBackApi::onVideoAdRewarded(const std::string& sdk) {
    ReceiveText("onVideoAdRewarded", sdk);
}
void ChannelCallBackApi::onVideoAdClosed(const std::string& sdk) {
    ReceiveText("onVideoAdClosed", sdk);
}
void ChannelCallBackApi::onAdEvent(const std::string& s) {
    ReceiveText("onAdEvent", s);
}

void ChannelCallBackApi::shareSuccess(const std::string& s) {
    const std::optional<bool> isSuccess = ReadBoolArgument("shareSuccess", s);
    if (!isSuccess) return;
    LogUtil::Log(std::string("[ChannelCB]响应是否分享成功 isSuccess:") + (*isSuccess ? "True" : "False"));
    PostOnMainThread(ChannelRawMsg::ShareSuccess, [value = *isSuccess] { return Payload(value); });
}

void ChannelCallBackApi::sendAdwords() {
    LogUtil::Log("[ChannelCB]响应发送Adwords");
    PostOnMainThread(ChannelRawMsg::SendAdwords, [] { return Payload{}; });
}

void ChannelCallBackApi::networkStatusChanged(const std::string& param) {
    const std::optional<bool> connected = ReadBoolArgument("networkStatusChanged", param);
    if (!connected) return;
    LogUtil::Log(std::string("[ChannelCB]响应网络连接状态变化:") + (*connected ? "已连接" : "已断开"));
    // The answer may come from the native bridge or the engine, both of the
    // main thread, so it is asked there when the post is made.
    PostOnMainThread(*connected ? ChannelRawMsg::NetConnected : ChannelRawMsg::NetDisconnected,
                     [] { return Payload(ZendricCore::NetConst::IsNetAvailable()); });
}

bool ChannelCallBackApi::OnMessage(std::string_view method, const std::string& payload) {
    if (FindTextCallback(method)) {
        ReceiveText(method, payload);
    } else if (method == "shareSuccess") {
        shareSuccess(payload);
    } else if (method == "sendAdwords") {
        sendAdwords();
    } else if (method == "networkStatusChanged") {
        networkStatusChanged(payload);
    } else {
        return false;
    }
    return true;
}

void ChannelCallBackApi::InitEngineNetState() {
    const engine::Host* host = engine::Host::TryCurrent();
    if (channelDefine != kWatchingChannel || !host) {
        currEngineNetState.reset();
        return;
    }
    const engine::NetworkReachability now = host->device().reachability;
    currEngineNetState.emplace(now);
    currEngineNetState->onValueChanged =
        ZendricCore::Action<const engine::NetworkReachability&, const engine::NetworkReachability&>(
            this, &ChannelCallBackApi::OnEngineNetChange);
    currEngineNetState->SetValue(now);
}

void ChannelCallBackApi::OnEngineNetChange(const engine::NetworkReachability& /*oldValue*/,
                                           const engine::NetworkReachability& newValue) {
    networkStatusChanged(newValue != engine::NetworkReachability::NotReachable ? "true" : "false");
}

void ChannelCallBackApi::Awake() {
    if (!handOff_.Start()) {
        LogUtil::LogWarning("[ChannelCB]No engine host runs: callbacks of other threads are dropped");
    }
}

void ChannelCallBackApi::Update() {
    if (!currEngineNetState) return;
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host || host->time().frameCount % kNetWatchFrames != 0) return;
    currEngineNetState->SetValue(host->device().reachability);
}

void ChannelCallBackApi::OnDestroy() {
    handOff_.Stop();
}

}  // namespace ZendricPlugin
