/*
 * Turns the trial configuration and the server's replies into limits, deadlines and counters, and
 * answers the screen's questions by comparing them with the server clock. The configuration has to
 * be applied before the trial state, because both deadlines are summed from the limits held at
 * that moment and are not worked out again when the limits change. Nothing here notifies a screen;
 * it has to read the model again.
 */
#include "game/features/cashout/trial/PayPalTrialModel.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/OperationConfig.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;

namespace {
// For example, 0.5 hours gives 1800 seconds and 1.5 hours gives 5400.
int32_t HoursToSeconds(float hours) {
    return static_cast<int32_t>(hours * 60.0f * 60.0f);
}
}  // namespace

PayPalTrialModel::PayPalTrialModel() : gameStartListener_(this, &PayPalTrialModel::OnGameStart) {}

int64_t PayPalTrialModel::Now() {
    return ZendricCore::TimeMgr::Instance().GetServerTimestamp();
}

void PayPalTrialModel::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void PayPalTrialModel::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void PayPalTrialModel::OnGameStart(const ZendricCore::Payload&) {
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    if (!conf || !conf->paypal_trial) return;
    LogUtil::Log(std::string(tag) +
                 " OnGameStart() conf:" + ZendricCore::JsonUtil::ToJson(*conf->paypal_trial));
    ApplyConf(*conf->paypal_trial);
}

void PayPalTrialModel::ApplyConf(const Protocol::PayPalTrialConf& conf) {
    AdCooldownSeconds = conf.ads_cooldown_time;
    AdDailyLimit = conf.ads_daily_limit;
    AdThresholdSeconds = HoursToSeconds(conf.ads_cooling_time_threshold);
    AdReduceHours = conf.ads_reduce_time;
    FirstRedeemUsd = conf.first_redeem_usd;
    RequireFriendsCount = conf.require_friends_count;
    RequireOnlineSeconds = HoursToSeconds(conf.require_online_time);
}

void PayPalTrialModel::ApplyTrialInfo(const Protocol::PayPalTrialInfo& info, int64_t now) {
    IsGot = info.is_got;
    // With now at 10000, 7200 seconds required and 1200 already spent online, the deadline is
    // 16000, which is 6000 seconds ahead.
    OnlineDoneTime = static_cast<int32_t>(now + RequireOnlineSeconds - info.valid_online_time);
    // A last video at 5000 with a cooldown of 600 gives 5600.
    NextAdTime = info.last_ad_time + AdCooldownSeconds;
    TodayAdCount = info.today_watchad_cnt;
    ValidOnlineSeconds = info.valid_online_time;
}

void PayPalTrialModel::ReplaceFriends(const std::vector<Protocol::FriendInfo>& result) {
    std::vector<PayPalTrialFriendsArgs> friends;
    friends.reserve(result.size());
    for (const Protocol::FriendInfo& entry : result) {
        PayPalTrialFriendsArgs args;
        args.uid = entry.uid.value_or(std::string{});
        args.icon = entry.icon.value_or(std::string{});
        args.nick = entry.nick.value_or(std::string{});
        args.validOnlineSeconds = entry.valid_online_time;
        friends.push_back(std::move(args));
    }
    // The list is built aside and moved in whole, so a reply without friends leaves an empty list,
    // not an absent one.
    Friends = std::move(friends);
}

int PayPalTrialModel::GetOnlineDoneCount() const {
    // The deadline second itself already counts as done.
    return OnlineDoneTime - Now() <= 0 ? 1 : 0;
}

int PayPalTrialModel::GetFriendCount() const {
    return Friends ? static_cast<int>(Friends->size()) : 0;
}

bool PayPalTrialModel::IsWithinAdThreshold() const {
    // Uses the online time of the last trial state, not the running countdown: 7200 required less
    // 6000 done leaves 1200, which is within a threshold of 1800.
    return RequireOnlineSeconds - ValidOnlineSeconds <= AdThresholdSeconds;
}

bool PayPalTrialModel::IsAvailable() const {
    // FirstRedeemUsd starts at 0, so the trial stays unavailable until a configuration brings a
    // positive amount.
    return !IsGot && GameCommonHelper::Instance().IsGiftsSwitchOn() && FirstRedeemUsd > 0;
}

bool PayPalTrialModel::CanRedeem() const {
    return !IsGot && IsAvailable() && GetOnlineDoneCount() >= 1 && GetFriendCount() >= RequireFriendsCount;
}

PayPalTrialModel::ScreenState PayPalTrialModel::ChooseState() const {
    const bool onlineDone = GetOnlineDoneCount() >= 1;
    if (onlineDone && GetFriendCount() >= RequireFriendsCount) return {kPageComplete, AdButton::Unchanged};
    if (onlineDone) return {kPageOnline, AdButton::Unchanged};
    if (IsWithinAdThreshold()) return {kPageVideo, AdButton::Disabled};
    // Tested before the cooldown, so a used-up day never shows the cooldown page.
    if (TodayAdCount >= AdDailyLimit) return {kPageVideo, AdButton::Disabled};
    // The comparison is strict: with NextAdTime at 5600 the button is enabled from 5601 on, and at
    // 5600 the page is still the cooldown one.
    if (NextAdTime - Now() < 0) return {kPageVideo, AdButton::Enabled};
    return {kPageCooldown, AdButton::Disabled};
}

}  // namespace ProjectApp
