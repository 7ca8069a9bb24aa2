/*
 * The static reports send straight to UserSessionCtrl, to the platform channel or to both, while
 * the instance turns dispatcher messages into such reports. Currency spends arrive by two routes,
 * the coin listener and the hook that OnInit installs, and both end in CurrencyStatHelper.
 * OnDispose takes the hook out again, so spends are forwarded only between the two calls.
 */
#include "game/net/StatisticCtrl.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/scene/Host.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PreferencesEventKey.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/StatisticEventNames.h"
#include "game/net/CurrencyStatHelper.h"
#include "game/net/UserSessionCtrl.h"
#include "game/net/VideoEventData.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

ZendricPlugin::ChannelMgr& Channel() { return ZendricPlugin::ChannelMgr::Instance(); }

// Cuts off the fraction: 12.9 seconds become 12. Without a host the answer is 0.
int WholeSecondsSinceStart() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? static_cast<int>(std::trunc(host->realtimeSinceStartup())) : 0;
}

// Every name other than the credit one, an unknown or empty one included, counts as coin.
CurrencyType CurrencyTypeOf(const std::string& name) {
    return name == CurrencyTypeName(CurrencyType::Credit) ? CurrencyType::Credit : CurrencyType::Coin;
}

}  // namespace

StatisticCtrl::StatisticCtrl()
    : coinListener_(this, &StatisticCtrl::OnCoinChanged),
      giftsSwitchListener_(this, &StatisticCtrl::OnGiftsSwitchMessage) {}

void StatisticCtrl::OnInit() {
    instance_ = this;
    infoModel_ = ModuleMgr::Instance().GetModel<InfoModel>(InfoModel::kModelName);
    // The lambda captures nothing, so a call to the hook does not depend on this object's
    // lifetime.
    PreferencesMgrHooks::ReportCurrencySpend = [](const std::string& kind, const std::string& from, double value) {
        CurrencyStatHelper::LogCurrencyChange(CurrencyTypeOf(kind), from, value);
    };
}

void StatisticCtrl::OnDispose() {
    PreferencesMgrHooks::ReportCurrencySpend = nullptr;
    infoModel_.reset();
    if (instance_ == this) instance_ = nullptr;
}

void StatisticCtrl::AddListener() {
    PreferencesDispatcher<double>::Instance().AddListener(PreferencesEventKey::coin, coinListener_);
    // Both messages share one listener, so each showing of the scene repeats the full report even
    // if the switch has not changed.
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, giftsSwitchListener_);
    CtrlDispatcher::Instance().AddListener(CtrlMsg::GiftsSwitchChanged, giftsSwitchListener_);
}

void StatisticCtrl::RemoveListener() {
    PreferencesDispatcher<double>::Instance().RemoveListener(PreferencesEventKey::coin, coinListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, giftsSwitchListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::GiftsSwitchChanged, giftsSwitchListener_);
}

// The templated LogCommonEvent only converts the record; the envelope is built here, once for
// every record type. `properties` comes by value so that it can be moved into the map.
void StatisticCtrl::SendCommonEvent(JsonValue properties, const std::string& eventName) {
    std::map<std::string, JsonValue> event;
    event["event_name"] = JsonUtil::ToJObject(eventName);
    event["properties"] = std::move(properties);
    UserSessionCtrl::LogJsonEvent(kCommonEvent, event);
}

void StatisticCtrl::LogRewardedVideo(VideoRewardType kind, bool firstVideo) {
    VideoEventData data;
    data.first = firstVideo;
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // Without the local data controller the level is reported as 0 and the event still goes out.
    data.user_level = local ? local->HighestNumber() : 0;
    data.placement_name = VideoRewardTypeName(kind);
    LogCommonEvent(data, kRewardedVideoEvent);
}

void StatisticCtrl::LogPayPalImpression() { LogEvent(StatisticEventNames::PayPalImpression); }

void StatisticCtrl::LogPayPalClick() { LogEvent(StatisticEventNames::PayPalClick); }

void StatisticCtrl::LogPayPalRewardSuccess() { LogEvent(StatisticEventNames::PayPalRewardSuccess); }

void StatisticCtrl::LogEvent(const std::string& key) {
    UserSessionCtrl::LogUserEvent(key);
    Channel().OnEvent(key);
}

bool StatisticCtrl::IsGiftsSwitchOn() {
    // The lock also fails once a bound model has been destroyed, so a replacement in the registry
    // is picked up too.
    std::shared_ptr<InfoModel> info = infoModel_.lock();
    if (!info) {
        // Bound later than this controller in some start-ups: looked up until found.
        info = ModuleMgr::Instance().GetModel<InfoModel>(InfoModel::kModelName);
        infoModel_ = info;
    }
    return info && info->Basic() && info->Basic()->gifts_switch;
}

void StatisticCtrl::ReportGiftsSwitch() {
    // Read once, so the status, the event and the decision below agree within one report.
    const bool on = IsGiftsSwitchOn();
    const std::string value = on ? "1" : "0";
    UserSessionCtrl::SetUserStatus(StatisticEventNames::PayPalTurnOn, value);
    Channel().OnEventParam(StatisticEventNames::PayPalTurnOn, value);
    if (!on) return;
    LogEvent(StatisticEventNames::PayPalHomepage);
    Channel().OnEvent(StatisticEventNames::GiftsSwitchOn);
    Channel().OnEventValue(StatisticEventNames::GiftsSwitchOpenDuration, WholeSecondsSinceStart(), true);
}

void StatisticCtrl::OnCoinChanged(const ValueChange<double>& change) {
    // A change from 100 to 70 gives -30, which is passed on with its minus sign; a change from 70
    // to 100 gives 30 and is dropped.
    const double difference = change.newValue - change.oldValue;
    if (difference < 0) CurrencyStatHelper::LogCurrencyChange(CurrencyType::Coin, kCoinSpendSource, difference);
}

void StatisticCtrl::OnGiftsSwitchMessage(const Payload&) { ReportGiftsSwitch(); }

}  // namespace ProjectApp
