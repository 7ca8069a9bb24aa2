/*
 * Declares the wire payloads section by section, each section followed by the macros that bind its
 * payloads to message types. ZC_JSON_RECORD repeats the member list of a struct, and the two must
 * be kept in step. Two types depart from the pattern: C2S_ranking_v2 is written out because it has
 * a method of its own, and C2S_reward_control_data spells out its fields because one wire key
 * cannot be a C++ name. Optional members keep an absent object apart from one filled with
 * defaults.
 */
#pragma once
// Messages of the engagement features: the raffle, the wake-up of friends,
// the broadcast banner, and the spin wheel, check-in, sign-in, free chest,
// promoted-application, ranking and game-reward messages that the protocol
// keeps and this client does not use. One header for the engagement topic;
// the raffle state `S2C_common_raffle_extra_info_data` is its main record.

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp::Protocol {

// ---- raffle ----

struct C2S_common_raffle_extra_info_data {
    ZC_JSON_RECORD(C2S_common_raffle_extra_info_data);
};

// Plain numbers as received: nothing here checks their range or their sum.
struct Probability {
    float reward1 = 0;
    float reward2 = 0;
    float reward3 = 0;
    ZC_JSON_RECORD(Probability, reward1, reward2, reward3);
};

// A snapshot of the whole raffle state, so a receiver can replace its old one instead of patching
// single members.
struct S2C_common_raffle_extra_info_data {
    int32_t ticket = 0;
    int32_t rank = 0;
    double progress = 0;
    int32_t is_free = 0;
    int64_t reveal_time = 0;
    // Comes in the same reply as reveal_time, so the remaining wait can be had by subtraction
    // without trusting the device clock: reveal_time 1000 and now 940 leave 60 in the same unit.
    int64_t now = 0;
    int32_t last_reward = 0;
    int32_t credit = 0;
    int32_t USDs = 0;
    // 2: the prize is in credits.
    int32_t reward_type = 0;
    // Absent means that no probabilities were given, which is different from three zeros.
    std::optional<Probability> probability;
    int32_t last_ad_buy_time = 0;
    int32_t ad_lefts = 0;
    // Three separate counters, not a list: a fourth needs a new member and a new entry in the
    // record below.
    int32_t cur_buy_cnt0 = 0;
    int32_t cur_buy_cnt1 = 0;
    int32_t cur_buy_cnt2 = 0;
    ZC_JSON_RECORD(S2C_common_raffle_extra_info_data, ticket, rank, progress, is_free, reveal_time, now, last_reward,
                   credit, USDs, reward_type, probability, last_ad_buy_time, ad_lefts, cur_buy_cnt0, cur_buy_cnt1,
                   cur_buy_cnt2);
};

struct C2S_common_raffle_history_data {
    ZC_JSON_RECORD(C2S_common_raffle_history_data);
};

// One row of the raffle history. Its revealed_time has 32 bits while reveal_time in the state has
// 64, so a value copied from there must not exceed 2,147,483,647.
struct HistoryInfo {
    int32_t NO = 0;
    Text name;
    Text icon;
    Text country;
    int32_t revealed_time = 0;
    int32_t ticket = 0;
    int32_t price = 0;
    ZC_JSON_RECORD(HistoryInfo, NO, name, icon, country, revealed_time, ticket, price);
};

struct S2C_common_raffle_history_data {
    List<HistoryInfo> history;
    ZC_JSON_RECORD(S2C_common_raffle_history_data, history);
};

// Only an index is sent, never a price or a ticket count. The default 0 is an index like any
// other, so the sender should set it for each purchase.
struct C2S_common_raffle_pool_buy_ticket_data {
    // Index of the ticket package in the configuration's shop.
    int32_t price_type = 0;
    ZC_JSON_RECORD(C2S_common_raffle_pool_buy_ticket_data, price_type);
};

// Carries no new ticket count; that number is the ticket member of the raffle state.
struct S2C_common_raffle_pool_buy_ticket_data {
    ZC_JSON_RECORD(S2C_common_raffle_pool_buy_ticket_data);
};

struct C2S_common_raffle_pool_free_ticket_data {
    // False in a fresh payload, so the ad case has to be set by the sender.
    bool ad = false;
    ZC_JSON_RECORD(C2S_common_raffle_pool_free_ticket_data, ad);
};

struct S2C_common_raffle_pool_free_ticket_data {
    ZC_JSON_RECORD(S2C_common_raffle_pool_free_ticket_data);
};

struct C2S_get_common_raffle_reward_data {
    ZC_JSON_RECORD(C2S_get_common_raffle_reward_data);
};

// Names no prize; the reward members are in the raffle state.
struct S2C_get_common_raffle_reward_data {
    ZC_JSON_RECORD(S2C_get_common_raffle_reward_data);
};

// Each macro needs its payload declared above it. Request and reply share the name after the
// prefix.
QX_C2S_MESSAGE(C2S_common_raffle_extra_info, C2S_common_raffle_extra_info_data);
QX_S2C_MESSAGE(S2C_common_raffle_extra_info, S2C_common_raffle_extra_info_data);
QX_C2S_MESSAGE(C2S_common_raffle_history, C2S_common_raffle_history_data);
QX_S2C_MESSAGE(S2C_common_raffle_history, S2C_common_raffle_history_data);
QX_C2S_MESSAGE(C2S_common_raffle_pool_buy_ticket, C2S_common_raffle_pool_buy_ticket_data);
QX_S2C_MESSAGE(S2C_common_raffle_pool_buy_ticket, S2C_common_raffle_pool_buy_ticket_data);
QX_C2S_MESSAGE(C2S_common_raffle_pool_free_ticket, C2S_common_raffle_pool_free_ticket_data);
QX_S2C_MESSAGE(S2C_common_raffle_pool_free_ticket, S2C_common_raffle_pool_free_ticket_data);
QX_C2S_MESSAGE(C2S_get_common_raffle_reward, C2S_get_common_raffle_reward_data);
QX_S2C_MESSAGE(S2C_get_common_raffle_reward, S2C_get_common_raffle_reward_data);

// ---- wake-up of friends ----

struct C2S_invite_wakeup_data {
    ZC_JSON_RECORD(C2S_invite_wakeup_data);
};

struct C2S_invite_wakeup_collect_data {
    ZC_JSON_RECORD(C2S_invite_wakeup_collect_data);
};

struct S2C_invite_wakeup_data {
    ZC_JSON_RECORD(S2C_invite_wakeup_data);
};

struct S2C_invite_wakeup_collect_data {
    ZC_JSON_RECORD(S2C_invite_wakeup_collect_data);
};

QX_C2S_MESSAGE(C2S_invite_wakeup, C2S_invite_wakeup_data);
QX_C2S_MESSAGE(C2S_invite_wakeup_collect, C2S_invite_wakeup_collect_data);
QX_S2C_MESSAGE(S2C_invite_wakeup, S2C_invite_wakeup_data);
QX_S2C_MESSAGE(S2C_invite_wakeup_collect, S2C_invite_wakeup_collect_data);

// ---- broadcast banner ----

struct BroadcastMsg {
    Text def;
    Text FR;
    Text BR;
    ZC_JSON_RECORD(BroadcastMsg, def, FR, BR);
};

struct C2S_broadcast_data {
    // Unset until the sender fills it in, so a fresh payload holds no texts at all.
    std::optional<BroadcastMsg> msg;
    ZC_JSON_RECORD(C2S_broadcast_data, msg);
};

// Of two banners with pri 5 and 2, the one with 5 comes first; for equal values no order is laid
// down here.
struct S2C_broadcast_data {
    // Higher shows first.
    int32_t pri = 0;
    std::optional<BroadcastMsg> msg;
    Text pg;
    ZC_JSON_RECORD(S2C_broadcast_data, pri, msg, pg);
};

QX_C2S_MESSAGE(C2S_broadcast, C2S_broadcast_data);
QX_S2C_MESSAGE(S2C_broadcast, S2C_broadcast_data);

// ---- kept by the protocol, unused by the client ----

struct C2S_lucky_spin_data {
    int32_t tutorial = 0;
    // The only flag here that starts true; a sender that does not want it must clear it.
    bool award = true;
    bool super_spin = false;
    ZC_JSON_RECORD(C2S_lucky_spin_data, tutorial, award, super_spin);
};

struct S2C_lucky_spin_data {
    int32_t award_index = 0;
    ZC_JSON_RECORD(S2C_lucky_spin_data, award_index);
};

struct C2S_daily_check_in_data {
    ZC_JSON_RECORD(C2S_daily_check_in_data);
};

struct S2C_daily_check_in_data {
    int32_t credit = 0;
    // Optional, so the credit can be reported without the check-in state.
    std::optional<BasicDailyCheckIn> daily_check_in;
    ZC_JSON_RECORD(S2C_daily_check_in_data, credit, daily_check_in);
};

struct C2S_daily_sign_in_data {
    bool close = false;
    bool extra = false;
    ZC_JSON_RECORD(C2S_daily_sign_in_data, close, extra);
};

struct S2C_daily_sign_in_data {
    int32_t credit = 0;
    int32_t days = 0;
    bool extra = false;
    ZC_JSON_RECORD(S2C_daily_sign_in_data, credit, days, extra);
};

struct C2S_free_chest_data {
    ZC_JSON_RECORD(C2S_free_chest_data);
};

struct S2C_free_chest_data {
    std::optional<FreeChest> freechest;
    ZC_JSON_RECORD(S2C_free_chest_data, freechest);
};

// The reply repeats the name, so an answer can be matched to the application it concerns.
struct C2S_app_promo_task_data {
    Text name;
    int32_t action = 0;
    ZC_JSON_RECORD(C2S_app_promo_task_data, name, action);
};

struct S2C_app_promo_task_data {
    int32_t state = 0;
    Text name;
    ZC_JSON_RECORD(S2C_app_promo_task_data, state, name);
};

// Serves both as a row of a ranking list and as the player's own entry in CurSeason, so a change
// here affects both.
struct UserInfoData {
    int32_t score = 0;
    int32_t num = 0;
    Text name;
    int32_t change_num = 0;
    Text icon;
    int32_t sub_score = 0;
    Text uid;
    ZC_JSON_RECORD(UserInfoData, score, num, name, change_num, icon, sub_score, uid);
};

// The player's own entry stands apart from the list, so it can be given even when the player is
// not among the rows. PreSeason has no such entry.
struct CurSeason {
    // Text here, although num in UserInfoData is an integer; the two are not interchangeable.
    Text num;
    List<UserInfoData> ranking;
    std::optional<UserInfoData> personal_ranking;
    ZC_JSON_RECORD(CurSeason, num, ranking, personal_ranking);
};

struct PreSeason {
    Text num;
    List<UserInfoData> ranking;
    ZC_JSON_RECORD(PreSeason, num, ranking);
};

// The ranking names.
struct Rank_V2_Const {
    // These strings are values for the name member of the request, so changing one changes what is
    // sent.
    static constexpr const char* credit = "credit";
    static constexpr const char* max_score = "max_score";
    static constexpr const char* commission = "commission";
};

// Season and cnt keep their defaults unless the sender sets them; InitData fills in only the other
// two members.
struct C2S_ranking_v2_data {
    Text name;
    Text season;
    bool personal_only = false;
    int32_t cnt = 0;
    ZC_JSON_RECORD(C2S_ranking_v2_data, name, season, personal_only, cnt);
};

// Either season may be missing independently of the other, so each needs its own test before use.
struct S2C_ranking_v2_data {
    Text name;
    Text season;
    int32_t cur_season_time = 0;
    int32_t next_season_time = 0;
    std::optional<CurSeason> cur_season;
    std::optional<PreSeason> pre_season;
    ZC_JSON_RECORD(S2C_ranking_v2_data, name, season, cur_season_time, next_season_time, cur_season, pre_season);
};

// Whose ranking is asked for.
enum class RankingScope { Everyone, PersonalOnly };

// Written out because the one-line macro form takes only a message name and a payload, with no
// room for InitData. The string given to the base is the message name and has to match the type.
struct C2S_ranking_v2 : C2SJsonProto<C2S_ranking_v2_data> {
    C2S_ranking_v2() : C2SJsonProto<C2S_ranking_v2_data>("C2S_ranking_v2") {}
    ZC_JSON_DERIVED_RECORD(C2S_ranking_v2, C2SJsonProto<C2S_ranking_v2_data>);

    // A new payload for the best-score ranking.
    void InitData(RankingScope scope) {
        // Replaces any earlier payload, so season and cnt go back to their defaults. Set them
        // after InitData, not before, or the values are lost.
        C2S_ranking_v2_data& d = data.emplace();
        d.name = Rank_V2_Const::max_score;
        // Everyone gives false and PersonalOnly gives true; a further scope would also give false
        // unless it is handled here.
        d.personal_only = scope == RankingScope::PersonalOnly;
    }
};

struct C2S_game_finish_data {
    Text game;
    int32_t id = 0;
    ZC_JSON_RECORD(C2S_game_finish_data, game, id);
};

struct S2C_game_award_times_data {
    Text game;
    int32_t credit = 0;
    int32_t times = 0;
    ZC_JSON_RECORD(S2C_game_award_times_data, game, credit, times);
};

struct RewardVideo {
    int32_t left = 0;
    int32_t inc_time = 0;
    ZC_JSON_RECORD(RewardVideo, left, inc_time);
};

struct C2S_reward_data {
    Text name;
    // A single text, so several parameters have to be packed into it by the sender.
    Text params;
    ZC_JSON_RECORD(C2S_reward_data, name, params);
};

struct S2C_reward_data {
    Text name;
    // A list, so one reply can report several credit amounts; it may also be empty.
    List<int32_t> credits;
    std::optional<RewardVideo> reward_video;
    ZC_JSON_RECORD(S2C_reward_data, name, credits, reward_video);
};

struct C2S_reward_control_data {
    int32_t switchValue = 0;  // "switch" on the wire, a C++ keyword
    Text game;
    // ZC_JSON_RECORD uses the member names as keys, which cannot work for "switch", so the pairs
    // of key and member are given by hand. A new member needs its own JsonField entry here.
    static constexpr auto JsonFields =
        std::make_tuple(ZendricCore::JsonField("switch", &C2S_reward_control_data::switchValue),
                        ZendricCore::JsonField("game", &C2S_reward_control_data::game));
};

QX_C2S_MESSAGE(C2S_lucky_spin, C2S_lucky_spin_data);
QX_S2C_MESSAGE(S2C_lucky_spin, S2C_lucky_spin_data);
QX_C2S_MESSAGE(C2S_daily_check_in, C2S_daily_check_in_data);
QX_S2C_MESSAGE(S2C_daily_check_in, S2C_daily_check_in_data);
QX_C2S_MESSAGE(C2S_daily_sign_in, C2S_daily_sign_in_data);
QX_S2C_MESSAGE(S2C_daily_sign_in, S2C_daily_sign_in_data);
QX_C2S_MESSAGE(C2S_free_chest, C2S_free_chest_data);
QX_S2C_MESSAGE(S2C_free_chest, S2C_free_chest_data);
QX_C2S_MESSAGE(C2S_app_promo_task, C2S_app_promo_task_data);
QX_S2C_MESSAGE(S2C_app_promo_task, S2C_app_promo_task_data);
// Only the reply is declared this way: C2S_ranking_v2 is already defined above, and a macro line
// for it would define the type twice.
QX_S2C_MESSAGE(S2C_ranking_v2, S2C_ranking_v2_data);
// This request and the S2C_game_award_times reply below have different names, so they do not form
// a pair by name as most of the others do.
QX_C2S_MESSAGE(C2S_game_finish, C2S_game_finish_data);
QX_S2C_MESSAGE(S2C_game_award_times, S2C_game_award_times_data);
QX_C2S_MESSAGE(C2S_reward, C2S_reward_data);
QX_S2C_MESSAGE(S2C_reward, S2C_reward_data);
QX_C2S_MESSAGE(C2S_reward_control, C2S_reward_control_data);

}  // namespace ProjectApp::Protocol
