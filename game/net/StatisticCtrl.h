#pragma once
// The game's own analytics: the gifts-switch report, the PayPal reward flow's
// events, the coin-spend report and the common event with its payload record.
//
// - LogCommonEvent sends {"event_name": name, "properties": the record} as the
//   JSON event "ostrival_common_event" (UserSessionCtrl::LogJsonEvent).
// - LogRewardedVideo sends "quorlantix_rewarded_video" with the first-video
//   flag, the highest block number reached and the reward kind's name.
// - LogEvent and the three PayPal calls count the key as a user event and
//   report it as a plain channel event.
// - The gifts-switch report runs when the main scene is shown and whenever the
//   switch changes (CtrlMsg SceneShownAfter, GiftsSwitchChanged): the user
//   status and plain event "PayPal_turn_on" with "1" or "0"; with the switch
//   on also "Paypal_homepage" (counted and plain), "gifts_switch_on" and
//   "gifts_switch_open_duration" with the whole seconds since start.
// - A drop of the coin balance ("Preferences_coin") reports the spend as
//   "fb_mobile_spent_credits" of "Coin" from "Coin_Null"; a gain reports
//   nothing. While initialised it also reports the player-record manager's
//   credit spends (PreferencesMgrHooks::ReportCurrencySpend).
//
// No report carries a personal value: only counts, flags, levels and names.
// Without a channel or a core SDK a report goes nowhere, quietly. Registered
// as "StatisticCtrl"; binds "InfoModel" in its init, and looks it up again on
// each gifts-switch question until it is found. Main thread only.

#include <memory>
#include <string>

#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/util/json/JsonUtil.h"
#include "game/net/InfoModel.h"
#include "game/net/VideoRewardType.h"

namespace ProjectApp {

class StatisticCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "StatisticCtrl";
    static constexpr const char* kCommonEvent = "ostrival_common_event";
    // The event names of the common event's payload records.
    static constexpr const char* kRewardedVideoEvent = "quorlantix_rewarded_video";
    static constexpr const char* kExchangeOrderEvent = "quorlantix_exchange_order";
    static constexpr const char* kGuideEvent = "quorlantix_guide";
    static constexpr const char* kModularUseEvent = "quorlantix_modular_use";
    static constexpr const char* kCoinSpendSource = "Coin_Null";

    StatisticCtrl();

    // The controller while it is initialised, else null.
    static StatisticCtrl* Instance() { return instance_; }

    // The event reports need no initialised controller: callers make them
    // whether or not it runs.
    template <typename Record>
    static void LogCommonEvent(const Record& properties, const std::string& eventName) {
        SendCommonEvent(ZendricCore::JsonUtil::ToJObject(properties), eventName);
    }
    static void LogRewardedVideo(VideoRewardType kind, bool firstVideo);
    static void LogPayPalImpression();
    static void LogPayPalClick();
    static void LogPayPalRewardSuccess();
    // Counts the key as a user event and reports it as a plain event.
    static void LogEvent(const std::string& key);
    // `basic.gifts_switch` of the player information; false while any of it is missing.
    bool IsGiftsSwitchOn();
    void ReportGiftsSwitch();

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    static void SendCommonEvent(ZendricCore::JsonValue properties, const std::string& eventName);
    void OnCoinChanged(const ZendricCore::ValueChange<double>& change);
    void OnGiftsSwitchMessage(const ZendricCore::Payload& payload);

    static inline StatisticCtrl* instance_ = nullptr;
    std::weak_ptr<InfoModel> infoModel_;
    ZendricCore::Action<const ZendricCore::ValueChange<double>&> coinListener_;
    ZendricCore::Action<const ZendricCore::Payload&> giftsSwitchListener_;
};

}  // namespace ProjectApp
