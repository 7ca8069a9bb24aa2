/*
 * Merges replies into one held S2C_info_data record and returns what changed as a MergeReport,
 * leaving the announcement to the caller. A login sets `basic` and `personal` outright, and later
 * S2C_info replies are layered over them section by section. Most sections can be copied whole
 * when present, but `basic` goes through MergeBasic, which reads the raw JSON to learn which
 * numbers the server really sent. The two Store methods write single balances into the same record
 * and report nothing.
 */
#include "game/net/InfoModel.h"

#include <string>

#include "framework/core/LogUtil.h"
#include "framework/util/json/JsonUtil.h"

namespace ProjectApp {

using ZendricCore::JsonUtil;
using ZendricCore::JsonValue;
using ZendricCore::LogUtil;

namespace {

// Section is an optional-like type: its truth test means the reply carried it, so an empty one
// leaves the held value alone.
template <typename Section>
void ReplaceWhenPresent(Section& held, const Section& reply) {
    if (reply) held = reply;
}

// The names present under "data"."basic" of the raw reply.
struct BasicPresence {
    // All flags start false, so every early return of ReadBasicPresence means that the held
    // numbers are kept.
    bool USD = false;
    bool IDP = false;
    bool gifts_switch = false;
    bool SPEC_COIN = false;
};

BasicPresence ReadBasicPresence(const std::string& rawJson) {
    BasicPresence presence;
    // A reply without raw text names nothing and is not worth a warning, unlike text that fails to
    // parse.
    if (rawJson.empty()) return presence;
    std::string error;
    const std::optional<JsonValue> root = JsonUtil::ParseJObject(rawJson, &error);
    if (!root) {
        LogUtil::LogWarning("[InfoModel]S2C_info raw JSON unreadable; basic balances kept: " + error);
        return presence;
    }
    const auto basic = root->Find("data").Find("basic");
    if (!basic.IsObject()) return presence;
    // A null member says nothing either: the record would read it as 0.
    const auto names = [&basic](const char* member) {
        const auto value = basic.Find(member);
        return value.exists() && !value.IsNull();
    };
    presence.USD = names("USD");
    presence.IDP = names("IDP");
    presence.gifts_switch = names("gifts_switch");
    presence.SPEC_COIN = names("SPEC_COIN");
    return presence;
}

}  // namespace

InfoModel::MergeReport InfoModel::ApplyLogin(const Protocol::S2C_reg_login_data& data) {
    MergeReport report;
    report.applied = true;
    infoData_.basic = data.basic;
    // This must come before the extra fields: when those carry `personal` as well, theirs is
    // written later and wins.
    infoData_.personal = data.personal;
    if (!data.extra_fields) return report;
    // A `basic` inside the extra fields is not merged, and an invitation section is stored here
    // without its count being reported.
    const Protocol::S2C_info_data& extra = *data.extra_fields;
    ReplaceWhenPresent(infoData_.invite, extra.invite);
    ReplaceWhenPresent(infoData_.invite_wakeup, extra.invite_wakeup);
    ReplaceWhenPresent(infoData_.gifts, extra.gifts);
    ReplaceWhenPresent(infoData_.redeem_cashes, extra.redeem_cashes);
    ReplaceWhenPresent(infoData_.personal, extra.personal);
    if (extra.rank_commision) {
        infoData_.rank_commision = extra.rank_commision;
        report.rankCommission = *extra.rank_commision;
    }
    ReplaceWhenPresent(infoData_.redeem_spec_coin_history, extra.redeem_spec_coin_history);
    ReplaceWhenPresent(infoData_.SPEC_COINs, extra.SPEC_COINs);
    ReplaceWhenPresent(infoData_.SPEC_COIN_records, extra.SPEC_COIN_records);
    return report;
}

InfoModel::MergeReport InfoModel::ApplyInfo(const Protocol::S2C_info& message) {
    MergeReport report;
    if (!message.err.empty()) return report;
    // Set before the data check, so a reply with neither error nor data still counts as applied
    // and leads to an InfoUpdated.
    report.applied = true;
    if (!message.data) return report;
    const Protocol::S2C_info_data& reply = *message.data;
    if (reply.invite) {
        infoData_.invite = reply.invite;
        report.inviteCount = reply.invite->count;
    }
    ReplaceWhenPresent(infoData_.invite_wakeup, reply.invite_wakeup);
    // For example, raw data of {"basic":{"USD":5}} sets USD to 5 and keeps a held IDP of 20,
    // although the parsed record shows IDP as 0.
    if (reply.basic) MergeBasic(*reply.basic, message.GetJson(), report);
    ReplaceWhenPresent(infoData_.gifts, reply.gifts);
    ReplaceWhenPresent(infoData_.redeem_cashes, reply.redeem_cashes);
    ReplaceWhenPresent(infoData_.personal, reply.personal);
    if (reply.rank_commision) {
        infoData_.rank_commision = reply.rank_commision;
        report.rankCommission = *reply.rank_commision;
    }
    ReplaceWhenPresent(infoData_.SPEC_COINs, reply.SPEC_COINs);
    ReplaceWhenPresent(infoData_.SPEC_COIN_records, reply.SPEC_COIN_records);
    ReplaceWhenPresent(infoData_.redeem_spec_coin_history, reply.redeem_spec_coin_history);
    // `credits` and `paypal_trial` belong to their features, which read them from the message.
    return report;
}

void InfoModel::MergeBasic(const Protocol::Basic& reply, const std::string& rawJson, MergeReport& report) {
    // Without a held section an empty one is started, so numbers the reply doesn't name stay at
    // the record's defaults.
    Protocol::Basic& held = infoData_.basic ? *infoData_.basic : infoData_.basic.emplace();
    // These two members show their own absence, so they need no look at the raw JSON.
    if (reply.daily_check_in) held.daily_check_in = reply.daily_check_in;
    if (reply.REDEEM_INVITEs) held.REDEEM_INVITEs = reply.REDEEM_INVITEs;
    const BasicPresence present = ReadBasicPresence(rawJson);
    if (present.USD) held.USD = reply.USD;
    if (present.IDP) held.IDP = reply.IDP;
    // Reported only when the value differs from the held one; SPEC_COIN below is reported whenever
    // the reply names it, even if it is equal.
    if (present.gifts_switch && held.gifts_switch != reply.gifts_switch) {
        held.gifts_switch = reply.gifts_switch;
        report.giftsSwitchChanged = true;
    }
    if (present.SPEC_COIN) {
        held.SPEC_COIN = reply.SPEC_COIN;
        report.specCoinChanged = true;
    }
    // credit, lucky_spin, reward_video, freechest and app_promo_tasks have
    // their own owners and are not taken from an S2C_info.
}

void InfoModel::StoreUsd(double usd) {
    Protocol::Basic& held = infoData_.basic ? *infoData_.basic : infoData_.basic.emplace();
    held.USD = usd;
}

void InfoModel::StoreSpecCoin(float specCoin) {
    Protocol::Basic& held = infoData_.basic ? *infoData_.basic : infoData_.basic.emplace();
    // Only PP is written, so other members of a held SPEC_COIN survive; MergeBasic replaces the
    // whole object instead.
    Protocol::SPEC_COIN_Basic& coins = held.SPEC_COIN ? *held.SPEC_COIN : held.SPEC_COIN.emplace();
    coins.PP = specCoin;
}

InfoModel::MergeReport InfoModel::ApplyInvited(const Protocol::S2C_invited& message) {
    MergeReport report;
    if (!message.err.empty()) return report;
    report.applied = true;
    // Without a held personal section the value is dropped, yet the report still says applied.
    if (message.data && infoData_.personal) infoData_.personal->invited = message.data->invited;
    return report;
}

}  // namespace ProjectApp
