#pragma once
// The game's entry to the native layer for ads, analytics, sharing and pushes:
// it applies the game's rules and then calls the current channel.
//
// Rewarded video: one pending callback at a time, answered exactly once (true
// when the native layer reports the reward, false when the video fails or
// closes without it). A request made while another is pending answers the
// earlier one with false before it takes its place, so no caller waits for
// ever. A video that is not ready never plays: the caller gets false at once,
// with a toast, and a preload is asked for. While the video is not ready a
// 5-second poll (scaled time) preloads it and reports readiness.
//
// The developer's ad skip grants without showing only when the channel
// reports a build other than Release and the developer switch is on; a failed
// or missing channel reads as a release build.
//
// Interstitials pass five gates in order (cooldown run out, the shown
// percentage, the default placement ready, enough requests since the last
// close, no countdown screen open), then the countdown screen is asked to
// open and shows the ad when its countdown ends. The cooldown is set when an
// interstitial is shown and counts down once per second of scaled time.
//
// Raw channel messages become callbacks, typed messages, server messages (by
// the game's hooks, ChannelGameHooks) and analytics. Without a current
// channel every call is a quiet no-op and every question has the neutral
// answer. A manager of the manager list: Init registers the listeners,
// StartUp starts the poll, Dispose removes both and answers a caller still
// waiting for a video or an interstitial with false. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/Timer.h"
#include "platform/AdPlacementNames.h"

namespace ZendricPlugin {

class ChannelMgr : public ZendricCore::BaseMgr<ChannelMgr> {
public:
    using ResultCallback = ZendricCore::Action<bool>;

    static constexpr const char* tag = "ChannelMgr";
    // The limit callers pass when only the measurement matters.
    static constexpr double kNoPracticalLimitMs = 4294967295.0;
    static constexpr float kReadinessPollSeconds = 5.0f;
    static constexpr float kCooldownStepSeconds = 1.0f;

    // Placements.
    static constexpr const char* kFirstRewardedPlacement = AdPlacementNames::FirstRewardedVideo;
    static constexpr const char* kRewardedPlacement = AdPlacementNames::RewardedVideo;
    static constexpr const char* kDefaultInterstitialPlacement = AdPlacementNames::DefaultInterstitial;
    static constexpr const char* kBackInterstitialPlacement = "interstitial_game_back";
    static constexpr const char* kInterstitialScreen = "InterstitialUI";
    static constexpr const char* kSdkChannelKey = "ChannelMgr_sdkChannel";
    static constexpr const char* kVideoLoadingText = "Watch video loading, Please try again.";
    // The product code word the share texts name.
    static constexpr const char* kProductWord = "quorlantix";
    // Ids of the game's tables this manager posts: the flight gift's timer
    // restart and the interstitial countdown's open (UICtrlMsg), the sign-in
    // record (ChannelMsg).
    static constexpr uint32_t kRestartFlightGiftTimerMsg = 300086;
    static constexpr uint32_t kOpenInterstitialMsg = 300088;
    static constexpr uint32_t kLoginBindTokenMsg = 10001;
    // One day in seconds, and the end of a repeating push after its start day.
    static constexpr int64_t kSecondsPerDay = 86400;
    static constexpr int64_t kRepeatingPushSpan = 1296000;

    void Init() override;
    void StartUp() override;
    void Dispose() override;

    // ---- rewarded video ----
    // The ad scene is the name the video is reported under ("card_iphone"), or
    // empty for a video without one.
    void ShowRewardVideo(ResultCallback callback, const std::string& adScene);
    void PlayRewardVideo(const std::string& placement, ResultCallback callback, const std::string& adScene,
                         ResultCallback onShown);
    void AskVideoReady(ResultCallback readyCallback);
    void RecheckVideo();
    void PreloadVideoAd(const std::string& placement);
    bool IsVideoReady() const { return videoReady_; }
    bool HasPendingVideo() const { return static_cast<bool>(pendingVideo_); }
    bool IsReadinessPollActive() const;
    // The rewarded placement the readiness checks ask for.
    const std::string& RewardedPlacement() const { return rewardedPlacement_; }

    // ---- interstitials ----
    void ShowInterstitial(ResultCallback callback);
    void ShowBackInterstitial(ResultCallback callback);
    void RequestInterstitial(const std::string& placement, ResultCallback callback);
    void ShowInterstitialNow(const std::string& placement, ResultCallback callback);
    bool CanShowInterstitial();
    bool IsInterstitialReady();
    void PreloadBackInterstitial();
    int32_t InterstitialRequestCount() const { return interstitialRequestCount_; }
    // Seconds left before the next interstitial may be requested.
    float InterstitialCooldown() const { return interstitialCooldown_; }

    // ---- banner ----
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerShown_; }
    void SetBannerShown(bool shown) { bannerShown_ = shown; }

    // ---- analytics ----
    void OnEvent(const std::string& key);
    void OnEventParam(const std::string& key, const std::string& value);
    void OnEventValue(const std::string& key, int value, bool log);
    void BeginTimedEvent(const std::string& key);
    void EndTimedEvent(const std::string& key, double limitMs, bool log);
    void CancelTimedEvent(const std::string& key);
    bool HasTimedEvent(const std::string& key) const { return timedEventStarts_.contains(key); }
    void SendFbEvent(const std::string& key);
    void SendFbEvent(const std::string& key, double value);
    void SendFbEvent(const std::string& key, const std::string& value);
    void SendFbEvent(const std::string& key, const std::map<std::string, std::string>& parameters);
    void SendFbEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
    void SendFbEvent(const std::string& key, double valueToSum,
                     const std::map<std::string, std::string>& parameters);
    void SendAdEvent(const std::string& sdk, const std::string& type, const std::string& id,
                     const std::string& name, const std::string& eventName, double revenue);

    // ---- sharing, install source, pushes ----
    enum class ShareList { Black, White };
    void Share(const std::string& code, ShareList list);
    void SharePayPalTrial();
    void ApplySdkChannel();
    void OnSendAdwords();
    void SendPush(const std::string& type, const std::string& content, const std::string& title, int days,
                  int hours, int minutes, int64_t interval);
    void SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                      int64_t delaySeconds);
    void ClearPush(const std::vector<std::string>* types);

private:
    // Whether the developer's ad skip applies now.
    bool IsDebugAdSkip() const;
    // The name with "new_user_" in front while the new-user flag is set.
    static std::string NewUserName(const std::string& name);
    bool CheckVideoReady() const;
    void AnswerPendingVideo(bool rewarded);
    void SetPollActive(bool active);
    void OnReadinessPoll(ZendricCore::TimerTask& task);
    void OnCooldownStep(ZendricCore::TimerTask& task);
    ZendricCore::Timer* EnsureTimer();
    void SendShare(const std::string& text, const std::string& code);

    // Raw channel messages and the toast request.
    void OnReportError(const ZendricCore::Payload& payload);
    void OnSdkChannel(const ZendricCore::Payload& payload);
    void OnLoginBindToken(const ZendricCore::Payload& payload);
    void OnSendAdwordsMsg(const ZendricCore::Payload& payload);
    void OnInterstitialAdClose(const ZendricCore::Payload& payload);
    void OnVideoAdFailToLoad(const ZendricCore::Payload& payload);
    void OnVideoAdOpen(const ZendricCore::Payload& payload);
    void OnVideoAdRewarded(const ZendricCore::Payload& payload);
    void OnVideoAdClosed(const ZendricCore::Payload& payload);
    void OnToast(const ZendricCore::Payload& payload);
    void SetListeners(bool add);

    ResultCallback pendingVideo_;
    ResultCallback pendingInterstitial_;
    ResultCallback readyCallback_;
    bool videoReady_ = false;
    bool listening_ = false;
    float interstitialCooldown_ = 0;
    engine::Ref<ZendricCore::Timer> timer_;
    // Shared with the timer that runs them, as every timer task is.
    ZendricCore::TimerTaskPtr pollTask_;
    ZendricCore::TimerTaskPtr cooldownTask_;
    std::unordered_map<std::string, double> timedEventStarts_;

    std::string rewardedPlacement_ = kFirstRewardedPlacement;
    int32_t interstitialRequestCount_ = 0;
    bool bannerShown_ = false;
};

}  // namespace ZendricPlugin
