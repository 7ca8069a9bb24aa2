/*
 * Turns game requests into calls on the current channel, and channel messages back into answers
 * for the callers. A request parks its callback in a pending slot, the channel shows the ad, and a
 * later raw message empties that slot and answers it, so the listeners must be in place before an
 * ad is shown. Videos share a readiness flag and a slow poll on one timer; interstitials share a
 * request counter and a cooldown that runs on the same timer. Tunables, texts, player data and
 * server calls are reached through the game's hooks, each tested for being empty before use.
 */
#include "platform/ChannelMgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/runtime/Random.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/time/TimeMgr.h"
#include "framework/time/TimerMgr.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/text/StringFormat.h"
#include "platform/BaseCoreSDK.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"
#include "platform/CoreSDK.h"
#include "platform/InterstitialCallback.h"
#include "platform/ShareContentData.h"

namespace ZendricPlugin {

using ZendricCore::Action;
using ZendricCore::AppDispatcher;
using ZendricCore::AppMsg;
using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::StringFormat;
using ZendricCore::TimeMgr;

namespace {

// Wall-clock milliseconds, so a difference of two readings can be zero or negative when the clock
// is set back between them; EndTimedEvent drops such results.
double NowMs() {
    return TimeMgr::ToTimestampMs(TimeMgr::GetNow());
}

ChannelGameHooks& Hooks() {
    return ChannelGameHooks::Current();
}

// Calls the hook on each use and keeps no copy, so a changed table takes effect at the next
// request. Without the hook the defaults of ChannelAdSettings apply.
ChannelAdSettings Settings() {
    const auto& read = Hooks().settings;
    return read ? read() : ChannelAdSettings{};
}

std::string TextOf(const Payload& payload) {
    return ZendricCore::PayloadOr<std::string>(payload, {}, "ChannelMgr");
}

void CloseGameLoading() {
    AppDispatcher::Instance().Dispatch(AppMsg::CloseGameLoading, Payload{});
}

// This manager listens for the same message: OnToast receives the text and hands it to the
// channel's own toast.
void ShowToast(const std::string& text) {
    AppDispatcher::Instance().Dispatch(AppMsg::ShowToast, Payload{text});
}

std::string Translate(const std::string& key) {
    const auto& getText = Hooks().getText;
    return getText ? getText(key) : key;
}

void Answer(const ChannelMgr::ResultCallback& callback, bool result) {
    if (callback) callback(result);
}

// The start of today on the local clock, in Unix seconds.
int64_t TodayStart() {
    const ZendricCore::LocalDateTime now = TimeMgr::GetNow();
    return static_cast<int64_t>(TimeMgr::ToTimestamp(TimeMgr::MakeDateTime(now.year, now.month, now.day)));
}

void LogWs(const ZendricCore::WSNetDispatcher::Message& message) {
    LogUtil::Log("[ChannelMgr]响应推送回调 msg: " + (message ? message->GetJson() : std::string()));
}

}  // namespace

// The one hooks object is built on first use, so Install works at any point of start-up, and Clear
// simply assigns an empty set over it.
ChannelGameHooks& ChannelGameHooks::Current() {
    static ChannelGameHooks hooks;
    return hooks;
}

// ---- start and stop ----

void ChannelMgr::Init() {
    BaseMgr::Init();
    SetListeners(true);
}

// Creates the timer with the poll paused. The poll begins to run once AskVideoReady or
// RecheckVideo finds no video ready.
void ChannelMgr::StartUp() {
    BaseMgr::StartUp();
    EnsureTimer();
}

// The listeners go first, so no channel message can arrive while the state is taken down. The
// tasks are let go before the timer that runs them is destroyed. The readiness callback is dropped
// without an answer, unlike the two pending ones.
void ChannelMgr::Dispose() {
    SetListeners(false);
    if (pollTask_) pollTask_->Dispose();
    if (cooldownTask_) cooldownTask_->Dispose();
    pollTask_.reset();
    cooldownTask_.reset();
    if (ZendricCore::Timer* timer = timer_.get(); timer && !timer->IsDestroyed()) timer->Destroy();
    timer_.reset();
    // A caller still waiting learns that no answer will come.
    AnswerPendingVideo(false);
    if (ResultCallback interstitial = std::exchange(pendingInterstitial_, {})) interstitial(false);
    readyCallback_ = {};
    timedEventStarts_.clear();
    BaseMgr::Dispose();
}

// The listening_ flag makes a repeated call with the same value do nothing, so a second Init
// cannot register a handler twice and a Dispose without Init removes nothing.
void ChannelMgr::SetListeners(bool add) {
    if (add == listening_) return;
    listening_ = add;
    using Handler = void (ChannelMgr::*)(const Payload&);
    // One table serves both directions: a message added here is registered and removed alike.
    // Removal builds a fresh callback from the same object and method, which has to compare equal
    // to the one that was added.
    const std::pair<uint32_t, Handler> raw[] = {
        {ChannelRawMsg::ReportError, &ChannelMgr::OnReportError},
        {ChannelRawMsg::SdkChannel, &ChannelMgr::OnSdkChannel},
        {ChannelRawMsg::LoginBindToken, &ChannelMgr::OnLoginBindToken},
        {ChannelRawMsg::SendAdwords, &ChannelMgr::OnSendAdwordsMsg},
        {ChannelRawMsg::InterstitialAdClose, &ChannelMgr::OnInterstitialAdClose},
        {ChannelRawMsg::VideoAdFailToLoad, &ChannelMgr::OnVideoAdFailToLoad},
        {ChannelRawMsg::VideoAdOpen, &ChannelMgr::OnVideoAdOpen},
        {ChannelRawMsg::VideoAdRewarded, &ChannelMgr::OnVideoAdRewarded},
        {ChannelRawMsg::VideoAdClosed, &ChannelMgr::OnVideoAdClosed},
    };
    // Leaving never makes a dispatcher only to remove nothing from it.
    if (ChannelDispatcher* channel = add ? ChannelDispatcher::Instance() : ChannelDispatcher::Existing()) {
        for (const auto& [id, handler] : raw) {
            const Action<const Payload&> cb(this, handler);
            if (add)
                channel->AddListener(id, cb);
            else
                channel->RemoveListener(id, cb);
        }
    }
    const Action<const Payload&> toast(this, &ChannelMgr::OnToast);
    if (add)
        AppDispatcher::Instance().AddListener(AppMsg::ShowToast, toast);
    else if (AppDispatcher::HasInstance())
        AppDispatcher::Instance().RemoveListener(AppMsg::ShowToast, toast);
    if (ZendricCore::WSNetDispatcher* server =
            add ? ZendricCore::WSNetDispatcher::Instance() : ZendricCore::WSNetDispatcher::Existing()) {
        const ZendricCore::WSNetDispatcher::Callback cb(&LogWs);
        if (add)
            server->AddListener("S2C_push", cb);
        else
            server->RemoveListener("S2C_push", cb);
    }
}

// Returns the live timer, or builds a new one with both tasks when there is none or it was
// destroyed from outside. A non-null result therefore means that pollTask_ and cooldownTask_ are
// set, which the callers rely on when they use them without a test.
ZendricCore::Timer* ChannelMgr::EnsureTimer() {
    if (ZendricCore::Timer* timer = timer_.get(); timer && !timer->IsDestroyed()) return timer;
    ZendricCore::TimerMgr* mgr = ZendricCore::TimerMgr::Instance();
    ZendricCore::Timer* timer = mgr ? mgr->CreateTimer(tag, ZendricCore::TimerTimeSource::Time) : nullptr;
    if (!timer) {
        LogUtil::LogError(
            "[ChannelMgr]no timer: the readiness poll and the interstitial cooldown stand still");
        return nullptr;
    }
    timer_ = timer->refAs<ZendricCore::Timer>();
    pollTask_ = timer->AddLoopTimer(kReadinessPollSeconds,
                                    ZendricCore::TimerTask::Callback(this, &ChannelMgr::OnReadinessPoll));
    // Loop tasks are paused here until needed. The cooldown task resumes at once if a replaced
    // timer left seconds to run; otherwise the remaining cooldown would stand still and keep the
    // interstitial gate shut.
    pollTask_->SetActive(false);
    cooldownTask_ = timer->AddLoopTimer(kCooldownStepSeconds,
                                        ZendricCore::TimerTask::Callback(this, &ChannelMgr::OnCooldownStep));
    cooldownTask_->SetActive(interstitialCooldown_ > 0);
    return timer;
}

// ---- rules shared by the ad entry points ----

bool ChannelMgr::IsDebugAdSkip() const {
    const auto& adState = Hooks().isAdSkipSwitchOn;
    if (!adState || !adState()) return false;
    BaseChannel* channel = Channel::Current();
    return channel && channel->buildType() != BuildType::Release;
}

// With the flag set, "share" becomes "new_user_share". An empty hook, an absent login model and a
// cleared flag all leave the name as it is.
std::string ChannelMgr::NewUserName(const std::string& name) {
    const auto& flag = Hooks().newUserFlag;
    const std::optional<bool> isNew = flag ? flag() : std::nullopt;
    return isNew.value_or(false) ? "new_user_" + name : name;
}

// ---- rewarded video ----

void ChannelMgr::ShowRewardVideo(ResultCallback callback, const std::string& adScene) {
    const auto watched = [] {
        if (const auto& hook = Hooks().onRewardVideoWatched) hook(1);
    };
    // The skip path answers the caller before it counts the video, and touches neither the pending
    // slot nor the placement.
    if (IsDebugAdSkip()) {
        Answer(callback, true);
        watched();
        return;
    }
    // The readiness checks start with the first-video placement; from the first real request on
    // they ask for the regular one. Calling PlayRewardVideo directly leaves this field alone.
    rewardedPlacement_ = kRewardedPlacement;
    // The caller's callback reports the reward, while the second one runs as soon as the video is
    // shown, so a video closed early is still counted as watched and can restart the flight gift
    // timer.
    PlayRewardVideo(kRewardedPlacement, std::move(callback), adScene, ResultCallback([watched](bool shown) {
                        if (!shown) return;
                        watched();
                        if (Settings().bigGift1TimeOrGift2Time == 1) {
                            ZendricCore::UICtrlDispatcher::Instance().Dispatch(kRestartFlightGiftTimerMsg,
                                                                               Payload{});
                        }
                    }));
}

void ChannelMgr::PlayRewardVideo(const std::string& placement, ResultCallback callback,
                                 const std::string& adScene, ResultCallback onShown) {
    BaseChannel* channel = Channel::Current();
    if (!channel || !channel->isPreLoadVideoAdSuccess(placement)) {
        if (channel) channel->preLoadVideoAd(placement);
        ShowToast(Translate(kVideoLoadingText));
        Answer(callback, false);
        return;
    }
    // One video plays at a time: the caller it replaces hears that its video will not pay.
    ResultCallback replaced = std::exchange(pendingVideo_, std::move(callback));
    if (replaced) {
        LogUtil::LogWarning(
            "[ChannelMgr]a rewarded video was requested while another was pending; the earlier one fails");
        replaced(false);
    }
    channel->showVideoAd(placement, 0);
    // The event and onShown depend on the login model being registered, not on the flag's value: a
    // flag of false passes this test and reports the plain "video_ad_play".
    const auto& flag = Hooks().newUserFlag;
    if (flag && flag().has_value()) {
        OnEventParam(NewUserName("video_ad_play"), adScene);
        Answer(onShown, true);
    }
}

void ChannelMgr::AnswerPendingVideo(bool rewarded) {
    // The slot is emptied before the callback runs, so a callback that requests another video can
    // fill it again without being answered twice. With nothing pending this does nothing, as when
    // a close message follows a reward.
    if (ResultCallback pending = std::exchange(pendingVideo_, {})) pending(rewarded);
}

bool ChannelMgr::CheckVideoReady() const {
    BaseChannel* channel = Channel::Current();
    return channel && channel->isPreLoadVideoAdSuccess(rewardedPlacement_);
}

void ChannelMgr::PreloadVideoAd(const std::string& placement) {
    if (BaseChannel* channel = Channel::Current()) channel->preLoadVideoAd(placement);
}

// Takes a fresh reading after a video has been used up. If the next one is ready, nobody is told;
// if not, the stored listener hears false and the poll takes over until it can report true.
void ChannelMgr::RecheckVideo() {
    videoReady_ = CheckVideoReady();
    if (videoReady_) return;
    Answer(readyCallback_, false);
    SetPollActive(true);
    PreloadVideoAd(rewardedPlacement_);
}

void ChannelMgr::AskVideoReady(ResultCallback readyCallback) {
    // The callback stays stored after this answer: RecheckVideo and the poll call it again when
    // readiness changes. A later ask replaces it, and the earlier listener hears nothing more.
    readyCallback_ = std::move(readyCallback);
    if (videoReady_ || CheckVideoReady()) {
        videoReady_ = true;
        Answer(readyCallback_, true);
        return;
    }
    Answer(readyCallback_, false);
    SetPollActive(true);
    PreloadVideoAd(rewardedPlacement_);
}

bool ChannelMgr::IsReadinessPollActive() const {
    return pollTask_ && pollTask_->isActive;
}

void ChannelMgr::SetPollActive(bool active) {
    if (!EnsureTimer()) return;
    pollTask_->SetActive(active);
}

void ChannelMgr::OnReadinessPoll(ZendricCore::TimerTask& task) {
    // While a caller waits for its video the poll neither preloads nor reports, but it stays
    // active and resumes its work on a later tick.
    if (pendingVideo_) return;
    if (!videoReady_) {
        if (!CheckVideoReady()) {
            PreloadVideoAd(rewardedPlacement_);
            return;
        }
        videoReady_ = true;
        // Without a listener the poll stays active for one more tick; that tick finds videoReady_
        // set, skips this block and pauses the task.
        if (!readyCallback_) return;
        readyCallback_(true);
    }
    task.SetActive(false);
}

// ---- interstitials ----

void ChannelMgr::ShowInterstitial(ResultCallback callback) {
    RequestInterstitial(kDefaultInterstitialPlacement, std::move(callback));
}

void ChannelMgr::ShowBackInterstitial(ResultCallback callback) {
    if (IsDebugAdSkip()) {
        Answer(callback, true);
        return;
    }
    const auto& noThanks = Hooks().isNoThanksDue;
    const auto& due = Hooks().isInterstitialDue;
    // Both hooks must be installed and both must say yes; the due flag is not asked when the
    // no-thanks counter says no.
    if (noThanks && noThanks() && due && due()) {
        // The wrapper asks for the next back interstitial before it passes the result on, whether
        // that result is a refusal at the gates or a finished ad.
        RequestInterstitial(kBackInterstitialPlacement, ResultCallback([callback](bool result) {
                                ChannelMgr::Instance().PreloadBackInterstitial();
                                Answer(callback, result);
                            }));
        return;
    }
    Answer(callback, false);
}

void ChannelMgr::RequestInterstitial(const std::string& placement, ResultCallback callback) {
    // Refused requests count too, and closing an interstitial sets the count back to zero. With
    // CounterShowInterstitial at 3, the first two requests after a close are refused and the third
    // can pass.
    ++interstitialRequestCount_;
    const auto& screenOpen = Hooks().isScreenOpen;
    // The order matters because evaluation stops at the first failure: during a cooldown no random
    // number is drawn and no draw is logged. The readiness gate asks for the default placement
    // even when another placement is requested.
    const bool pass = interstitialCooldown_ <= 0 && CanShowInterstitial() && IsInterstitialReady() &&
                      interstitialRequestCount_ >= Settings().CounterShowInterstitial &&
                      !(screenOpen && screenOpen(kInterstitialScreen));
    if (!pass) {
        Answer(callback, false);
        return;
    }
    // The countdown screen may outlive this manager (a restart); the action then does nothing.
    const std::weak_ptr<ChannelMgr> self = InstancePtr();
    InterstitialCallback data{Action<>([self, placement, callback] {
        if (const std::shared_ptr<ChannelMgr> mgr = self.lock())
            mgr->ShowInterstitialNow(placement, callback);
        else
            Answer(callback, false);
    })};
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(kOpenInterstitialMsg, Payload{std::move(data)});
}

void ChannelMgr::ShowInterstitialNow(const std::string& placement, ResultCallback callback) {
    // An interstitial request that was still waiting hears false before the new ad is shown, so
    // one close message answers one caller.
    if (ResultCallback replaced = std::exchange(pendingInterstitial_, std::move(callback))) replaced(false);
    if (BaseChannel* channel = Channel::Current()) channel->showInterstitialAd(placement);
    // The cooldown starts at the moment of showing, not of closing. A setting of zero or less
    // leaves the next request free of this gate.
    interstitialCooldown_ = Settings().CanShowInterstitial;
    if (interstitialCooldown_ > 0 && EnsureTimer()) cooldownTask_->SetActive(true);
    const auto& flag = Hooks().newUserFlag;
    if (flag && flag().has_value()) OnEvent(NewUserName("interstitial_ad_show"));
}

void ChannelMgr::OnCooldownStep(ZendricCore::TimerTask& task) {
    // Clamped at zero so a fraction cannot leave a negative remainder: 2.5 goes to 1.5, 0.5 and
    // then 0, and the task pauses after the third step.
    interstitialCooldown_ = std::max(0.0f, interstitialCooldown_ - kCooldownStepSeconds);
    if (interstitialCooldown_ <= 0) task.SetActive(false);
}

bool ChannelMgr::CanShowInterstitial() {
    // The setting is a whole percentage: 30 becomes 0.3, so a draw of 0.29 shows the ad and a draw
    // of 0.3 does not. A setting of 0 refuses each draw.
    const float probability = static_cast<float>(Settings().PercentShowInterstitial) / 100.0f;
    const float draw = engine::Random::Shared().Range(0.0f, 1.0f);
    const bool show = draw < probability;
    LogUtil::Log("[ChannelMgr]" +
                 StringFormat("CanShowInterstitial probability:{0} randomSeed:{1}  是否显示插屏:{2}",
                              probability, draw, show));
    return show;
}

bool ChannelMgr::IsInterstitialReady() {
    BaseChannel* channel = Channel::Current();
    return channel && channel->isPreLoadIntersititialAd(kDefaultInterstitialPlacement);
}

void ChannelMgr::PreloadBackInterstitial() {
    if (BaseChannel* channel = Channel::Current()) channel->preLoadInterstitialAd(kBackInterstitialPlacement);
}

// ---- banner ----

void ChannelMgr::ShowBanner() {
    // The flag records what the game asked for and is set even when there is no channel to show
    // the banner.
    bannerShown_ = true;
    if (BaseChannel* channel = Channel::Current()) channel->showBannerAdView();
}

void ChannelMgr::HideBanner() {
    bannerShown_ = false;
    if (BaseChannel* channel = Channel::Current()) channel->hideBannerAdView();
}

// ---- analytics ----

void ChannelMgr::OnEvent(const std::string& key) {
    if (BaseChannel* channel = Channel::Current()) channel->onEvent(key);
}

void ChannelMgr::OnEventParam(const std::string& key, const std::string& value) {
    if (BaseChannel* channel = Channel::Current()) channel->onEventParam(key, value);
}

void ChannelMgr::OnEventValue(const std::string& key, int value, bool log) {
    if (BaseChannel* channel = Channel::Current()) channel->onEventValue(key, value, log);
}

void ChannelMgr::BeginTimedEvent(const std::string& key) {
    // Beginning the same key again overwrites the earlier start, so the measurement runs from the
    // latest call.
    timedEventStarts_[key] = NowMs();
}

void ChannelMgr::EndTimedEvent(const std::string& key, double limitMs, bool log) {
    auto it = timedEventStarts_.find(key);
    if (it == timedEventStarts_.end()) return;
    const double elapsed = NowMs() - it->second;
    // The start is erased before the range check, so a measurement that is too long is used up as
    // well and a second end reports nothing. An elapsed time equal to the limit is still reported.
    timedEventStarts_.erase(it);
    if (elapsed <= 0 || elapsed > limitMs) return;
    // The limit callers use for "no limit" is above what an int holds.
    const double clamped = elapsed > INT32_MAX ? static_cast<double>(INT32_MAX) : elapsed;
    OnEventValue(key, static_cast<int>(clamped), log);
}

void ChannelMgr::CancelTimedEvent(const std::string& key) {
    timedEventStarts_.erase(key);
}

void ChannelMgr::SendFbEvent(const std::string& key) {
    if (BaseChannel* channel = Channel::Current()) channel->logFbEvent(key);
}

void ChannelMgr::SendFbEvent(const std::string& key, double value) {
    if (BaseChannel* channel = Channel::Current()) channel->logFbEvent(key, value);
}

void ChannelMgr::SendFbEvent(const std::string& key, const std::string& value) {
    if (BaseChannel* channel = Channel::Current()) channel->logFbEvent(key, value);
}

// The map overloads only serialize to JSON and forward to the overload that takes text, so a
// caller with ready-made JSON reaches the channel by the same path.
void ChannelMgr::SendFbEvent(const std::string& key, const std::map<std::string, std::string>& parameters) {
    SendFbEvent(key, ZendricCore::JsonUtil::ToJson(parameters));
}

void ChannelMgr::SendFbEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    if (BaseChannel* channel = Channel::Current()) channel->logFbEvent(key, valueToSum, parametersJson);
}

void ChannelMgr::SendFbEvent(const std::string& key, double valueToSum,
                             const std::map<std::string, std::string>& parameters) {
    SendFbEvent(key, valueToSum, ZendricCore::JsonUtil::ToJson(parameters));
}

void ChannelMgr::SendAdEvent(const std::string& sdk, const std::string& type, const std::string& id,
                             const std::string& name, const std::string& eventName, double revenue) {
    // The core SDK gets the full record; the analytics event carries just the sdk, under a joined
    // key: type "video" and event "show" give "video_sdk_show". The two are independent, so either
    // works without the other.
    if (BaseCoreSDK* core = CoreSDK::Current()) core->logAd(sdk, type, id, name, eventName, revenue);
    const std::string key = type + "_sdk_" + eventName;
    OnEventParam(key, sdk);
    LogUtil::Log("[ChannelMgr]SendAdEvent:" + key + " | " + sdk);
}

// ---- sharing, install source, pushes ----

void ChannelMgr::SendShare(const std::string& text, const std::string& code) {
    const auto link = [](const std::function<std::string()>& read) { return read ? read() : std::string(); };
    // The code is appended after each link, besides any place the text itself gives it. A missing
    // link hook contributes nothing, which leaves the text followed by the code.
    const ShareContentData record{text + link(Hooks().shareLinkWhatsapp) + code,
                                  text + link(Hooks().shareLinkMore) + code};
    if (BaseChannel* channel = Channel::Current()) channel->share(ZendricCore::JsonUtil::ToJson(record));
}

void ChannelMgr::Share(const std::string& code, ShareList list) {
    const bool white = list == ShareList::White;
    LogUtil::Log("[ChannelMgr]分享 code:" + code + " isWhitelist:" + (white ? "True" : "False"));
    const ChannelAdSettings settings = Settings();
    const std::string& format = white ? settings.ShareContentWhiteList : settings.ShareContentBlackList;
    // In the configured text, {0} stands for the product word and {1} for the code.
    SendShare(StringFormat(format, kProductWord, code), code);
    OnEvent(NewUserName("share"));
}

void ChannelMgr::SharePayPalTrial() {
    const auto& invite = Hooks().inviteCode;
    const std::string code = invite ? invite() : std::string();
    LogUtil::Log("[ChannelMgr]PayPal体验卡分享 code:" + code + " ");
    SendShare(StringFormat(Settings().ShareContentPayPalTrial, kProductWord, code), code);
    OnEvent("paypaltrial_share");
}

// Reads the stored value rather than taking an argument, so it can be called again at any time to
// repeat the status; nothing is sent while no value is stored.
void ChannelMgr::ApplySdkChannel() {
    const std::string stored = ZendricCore::PrefsUtil::ReadString(kSdkChannelKey);
    if (stored.empty()) return;
    if (const auto& setStatus = Hooks().setUserStatus) setStatus("sdkChannel", stored);
}

void ChannelMgr::OnSendAdwords() {
    BaseChannel* channel = Channel::Current();
    const std::string referrer = channel ? channel->getAdWords() : std::string();
    if (referrer.empty()) return;
    const auto& send = Hooks().sendAdwords;
    if (!send) {
        LogUtil::LogWarning("[ChannelMgr]SendAdwords: no server road installed; the referrer is not sent");
        return;
    }
    send(referrer);
    LogUtil::Log("[ChannelMgr]SendAdwords adwords:" + referrer);
}

void ChannelMgr::SendPush(const std::string& type, const std::string& content, const std::string& title,
                          int days, int hours, int minutes, int64_t interval) {
    const int64_t base = TodayStart();
    // Days, hours and minutes count from today's local midnight, not from now: 1, 9 and 30 give
    // 86400 + 32400 + 1800 = 120600 seconds after it. The 64-bit factors keep large day counts
    // from overflowing an int.
    const int64_t start =
        int64_t{days} * kSecondsPerDay + int64_t{hours} * 3600 + int64_t{minutes} * 60 + base;
    PushRequest push{type, content, {}, {}, {}, {}};
    // Optional fields stay unset for an empty title or a zero number, so the request tells "not
    // given" from a value.
    if (!title.empty()) push.title = title;
    if (start != 0) push.start = start;
    if (interval != 0) push.interval = interval;
    // A repeating push ends 1296000 / 86400 = 15 days after today's midnight, whatever its own
    // start is. A one-time push gets no end.
    if (interval > 0) push.end = base + kRepeatingPushSpan;
    if (const auto& send = Hooks().sendPush) send(push);
    LogUtil::Log("[ChannelMgr]SendPush 推送消息将于：" + TimeMgr::FormatDateTime(start) + " 开始推送");
}

void ChannelMgr::SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                              int64_t delaySeconds) {
    // Counts from the current second, unlike SendPush, so a delay of 60 means a minute from now.
    // The fraction is dropped before the delay is added.
    const int64_t start =
        static_cast<int64_t>(std::floor(TimeMgr::ToTimestamp(TimeMgr::GetNow()))) + delaySeconds;
    PushRequest push{type, content, {}, {}, {}, {}};
    if (!title.empty()) push.title = title;
    if (start != 0) push.start = start;
    if (const auto& send = Hooks().sendPush) send(push);
    LogUtil::Log("[ChannelMgr]SendTestPush 推送消息将于：" + TimeMgr::FormatDateTime(start) + " 开始推送");
}

void ChannelMgr::ClearPush(const std::vector<std::string>* types) {
    // Null means there is nothing to clear, while an empty list is still passed to the hook.
    if (!types) return;
    if (const auto& clear = Hooks().clearPush) clear(*types);
    LogUtil::Log("[ChannelMgr]清除推送");
}

// ---- raw channel messages ----

void ChannelMgr::OnReportError(const Payload& payload) {
    if (BaseChannel* channel = Channel::Current()) channel->reportError(TextOf(payload));
}

void ChannelMgr::OnSdkChannel(const Payload& payload) {
    const std::string text = TextOf(payload);
    std::string lower = text;
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An empty or "organic" source, in any letter case, is ignored, so a source stored earlier
    // stays in force. Other texts are stored with their original letter case.
    if (text.empty() || lower == "organic") return;
    ZendricCore::PrefsUtil::WriteString(kSdkChannelKey, text);
    ApplySdkChannel();
}

void ChannelMgr::OnLoginBindToken(const Payload& payload) {
    std::string error;
    std::optional<ZendricCore::FirebaseUserInfo> info =
        ZendricCore::JsonUtil::FromJson<ZendricCore::FirebaseUserInfo>(TextOf(payload), &error);
    if (!info) {
        // The text holds a sign-in record: its content stays out of the log.
        LogUtil::LogError("[ChannelMgr]the sign-in record could not be read; nothing is posted");
        return;
    }
    if (ChannelDispatcher* channel = ChannelDispatcher::Instance()) {
        // The typed record goes out on the same dispatcher that delivered the raw text, under a
        // different id, so this handler is not called again for it.
        channel->Dispatch(kLoginBindTokenMsg, Payload{std::move(*info)});
    }
}

void ChannelMgr::OnSendAdwordsMsg(const Payload&) {
    OnSendAdwords();
}

void ChannelMgr::OnInterstitialAdClose(const Payload&) {
    // The count restarts with each close message, even when no caller is waiting.
    interstitialRequestCount_ = 0;
    if (ResultCallback pending = std::exchange(pendingInterstitial_, {})) pending(true);
}

void ChannelMgr::OnVideoAdFailToLoad(const Payload&) {
    AnswerPendingVideo(false);
    CloseGameLoading();
}

void ChannelMgr::OnVideoAdOpen(const Payload&) {
    CloseGameLoading();
}

void ChannelMgr::OnVideoAdRewarded(const Payload&) {
    // The caller reads the first-video flag to report its video: it is
    // answered before the flag is cleared, so a first video counts as first.
    if (pendingVideo_) {
        AnswerPendingVideo(true);
        if (const auto& clearFirst = Hooks().clearFirstVideo) clearFirst();
    }
    // Runs after the caller has been answered, so the pending slot no longer holds back the poll
    // that this may start.
    RecheckVideo();
    CloseGameLoading();
    OnEvent(NewUserName("video_ad_complete"));
}

void ChannelMgr::OnVideoAdClosed(const Payload&) {
    // After a reward the slot is already empty, so this false reaches just the caller whose video
    // closed without one.
    AnswerPendingVideo(false);
    RecheckVideo();
    CloseGameLoading();
}

void ChannelMgr::OnToast(const Payload& payload) {
    if (BaseChannel* channel = Channel::Current()) channel->toast(TextOf(payload));
}

}  // namespace ZendricPlugin
