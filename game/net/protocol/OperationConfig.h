/*
 * Declares plain data records that nest into one configuration tree, with almost no logic of their
 * own. Each record names its members a second time in ZC_JSON_RECORD, which gives it its JSON
 * form, so a new member has to be added in both places. Sections are optional and must be tested
 * before use, while plain numbers start at 0.
 */
#pragma once
// Records of the server's operation configuration: `Conf`, which the login
// reply carries in `conf`, with its sections, and the sign-in configuration
// `DailySignInConf` of the reply's `daily_sign_in`. One header for the whole
// configuration topic; `Conf` is its main record.
//
// The advertising and attribution members are any JSON, kept as received and
// handed on as JSON text of the same value.

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"

namespace ProjectApp::Protocol {

struct SpinAward {
    Text type;
    int32_t amount = 0;
    ZC_JSON_RECORD(SpinAward, type, amount);
};

// A null `awards` and an empty one are different states, so test the optional before looping over
// it.
struct LuckySpin {
    int32_t max = 0;
    List<SpinAward> awards;
    ZC_JSON_RECORD(LuckySpin, max, awards);
};

struct MaxCount {
    int32_t max = 0;
    ZC_JSON_RECORD(MaxCount, max);
};

// One entry of Conf::app_promo_tasks. The player's side of the tasks is a separate list,
// Basic::app_promo_tasks, whose entries also carry a `name`.
struct AppPromoTaskConfig {
    Text name;
    Text icon;
    Text title;
    Text content;
    int32_t reward = 0;
    Text pg;
    Text type;
    Text keyword;
    Text url;
    ZC_JSON_RECORD(AppPromoTaskConfig, name, icon, title, content, reward, pg, type, keyword, url);
};

struct DailyCheckInAward {
    int32_t credit = 0;
    ZC_JSON_RECORD(DailyCheckInAward, credit);
};

// Nothing here ties the length of `awards` to `days`, so an index into the list has to be checked
// against the list's own size.
struct ConfDailyCheckIn {
    int32_t days = 0;
    List<DailyCheckInAward> awards;
    ZC_JSON_RECORD(ConfDailyCheckIn, days, awards);
};

struct ShareLinks {
    Text facebook;
    Text gplus;
    Text instagram;
    Text youtube;
    Text more;
    Text whatsapp;
    ZC_JSON_RECORD(ShareLinks, facebook, gplus, instagram, youtube, more, whatsapp);
};

// Both rates start at 0, so code that divides by one has to test it first.
struct RedeemCash {
    Text country;
    // Null means the default currency at a rate of 1.
    Text currency;
    Text currency_code;
    double diamond_rate = 0;
    double USD_rate = 0;
    double min_amount = 0;
    double max_amount = 0;
    ZC_JSON_RECORD(RedeemCash, country, currency, currency_code, diamond_rate, USD_rate, min_amount, max_amount);
};

struct ConfigInvite {
    int32_t credit = 0;
    double USD = 0;
    int32_t invited_credit = 0;
    ZC_JSON_RECORD(ConfigInvite, credit, USD, invited_credit);
};

// Here `orders` is a plain vector, unlike the List members elsewhere in this header, so it can be
// empty but not null.
struct TaskCenter {
    std::vector<std::string> orders;
    ZC_JSON_RECORD(TaskCenter, orders);
};

struct ConfClient {
    std::optional<TaskCenter> task_center;
    int32_t interstitial_time_interval = 0;
    JsonValue ad_limit;
    ZC_JSON_RECORD(ConfClient, task_center, interstitial_time_interval, ad_limit);
};

// One entry of Conf::reward. The probabilities are kept as received; nothing here checks that
// those of a list add up to 1.
struct RaffleReward {
    int32_t number = 0;
    int32_t type = 0;
    int32_t value = 0;
    float probability = 0;
    ZC_JSON_RECORD(RaffleReward, number, type, value, probability);
};

struct RaffleTicket {
    int32_t price = 0;
    int32_t tickets = 0;
    ZC_JSON_RECORD(RaffleTicket, price, tickets);
};

// `require_online_time` is a float while PayPalTrialInfo::valid_online_time is an int32_t.
// Comparing the two converts the integer to float, which is exact for whole numbers up to
// 16777216.
struct PayPalTrialConf {
    int32_t ads_cooldown_time = 0;
    int32_t ads_daily_limit = 0;
    float ads_cooling_time_threshold = 0;
    float ads_reduce_time = 0;
    int32_t first_redeem_usd = 0;
    int32_t require_friends_count = 0;
    float require_online_time = 0;
    ZC_JSON_RECORD(PayPalTrialConf, ads_cooldown_time, ads_daily_limit, ads_cooling_time_threshold, ads_reduce_time,
                   first_redeem_usd, require_friends_count, require_online_time);
};

struct SpecCoins_Switchpre {
    int32_t friends = 0;
    ZC_JSON_RECORD(SpecCoins_Switchpre, friends);
};

struct SpecCoins_PP {
    float switch_limit = 0;
    float switch_max = 0;
    int32_t day_limit = 0;
    std::optional<SpecCoins_Switchpre> switch_pre;
    float each_coins = 0;
    ZC_JSON_RECORD(SpecCoins_PP, switch_limit, switch_max, day_limit, switch_pre, each_coins);
};

// Reaching the `friends` number takes three tests: Conf::spec_coins, then `PP`, then `switch_pre`.
struct SpecCoins {
    std::optional<SpecCoins_PP> PP;
    ZC_JSON_RECORD(SpecCoins, PP);
};

// The flag starts as true, so a section made with its defaults leaves the modules on.
struct ModulesConf {
    bool enable_funs = true;
    ZC_JSON_RECORD(ModulesConf, enable_funs);
};

// The typed members are strict: one whose JSON does not fit makes ProtoJson::Read refuse the whole
// message that carries this record, not just the section.
struct Conf {
    std::optional<LuckySpin> lucky_spin;
    std::optional<MaxCount> reward_video;
    List<AppPromoTaskConfig> app_promo_tasks;
    std::optional<ConfDailyCheckIn> daily_check_in;
    std::optional<ShareLinks> share_links;
    std::optional<RedeemCash> redeem_cash;
    std::optional<ConfigInvite> invite;
    // JsonValue takes any shape, so a change in the layout of these members does not fail the
    // read. Their readers have to check the shape themselves.
    JsonValue ads;
    JsonValue ads_icon;
    JsonValue ads_new;
    std::optional<ConfClient> client;
    List<RaffleReward> reward;
    List<RaffleTicket> shop;
    int32_t daily_free = 0;
    float sale_rate = 0;
    float sale_max = 0;
    int32_t ad_cnt = 0;
    int32_t ad_wait_time = 0;
    std::optional<PayPalTrialConf> paypal_trial;
    std::optional<SpecCoins> spec_coins;
    std::optional<ModulesConf> modules_conf;
    JsonValue adjust_event;
    ZC_JSON_RECORD(Conf, lucky_spin, reward_video, app_promo_tasks, daily_check_in, share_links, redeem_cash, invite,
                   ads, ads_icon, ads_new, client, reward, shop, daily_free, sale_rate, sale_max, ad_cnt, ad_wait_time,
                   paypal_trial, spec_coins, modules_conf, adjust_event);

    // Feature modules are on unless the configuration turns them off.
    bool FeatureModulesEnabled() const { return !modules_conf || modules_conf->enable_funs; }
};

// This is a member of the login reply beside `conf`, not inside it, so either can be null without
// the other. The three lists are independent of each other and of `days`, and nothing here keeps
// their lengths equal.
struct DailySignInConf {
    List<int32_t> credits;
    int32_t days = 0;
    List<int32_t> extra_days;
    List<int32_t> extra_gots;
    ZC_JSON_RECORD(DailySignInConf, credits, days, extra_days, extra_gots);
};

}  // namespace ProjectApp::Protocol
