/*
 * Declares the request for player information, the reply and the records nested in the reply. A
 * sender lists section names in the request's `fields`, and the reply holds each section as an
 * optional member to be tested before use. Member names serve as the JSON keys, so renaming one
 * changes the wire form. SPEC_COINs is the exception among the records: it has hand-written JSON
 * traits at the end instead of a member list.
 */
#pragma once
// The player information: the messages `C2S_info` (which sections to send)
// and `S2C_info`, and every record of the sections, among them `Personal` and
// `Basic`, which the login reply also carries. One header for the player
// information topic; `S2C_info_data` is its main record.
//
// Every section of `S2C_info_data` is null unless the server sent it, so a
// reply carrying one section says nothing about the others.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"

namespace ProjectApp::Protocol {

// The personal section. Texts default to "", but the push token is null
// until one is known.
struct Personal {
    std::string mobile;
    int32_t invited = 0;
    // Test for null before use; the neighbouring texts need only a test for empty.
    Text firebase_token;
    int32_t redeem_cnt = 0;
    std::string sex;
    std::string nick;
    std::string redeem_email;
    std::string email;
    std::string icon;
    ZC_JSON_RECORD(Personal, mobile, invited, firebase_token, redeem_cnt, sex, nick, redeem_email, email, icon);
};

struct GameCount {
    int32_t left = 0;
    int32_t inc_time = 0;
    int32_t left_add = 0;
    ZC_JSON_RECORD(GameCount, left, inc_time, left_add);
};

struct FreeChest {
    int32_t time = 0;
    int32_t credit = 0;
    ZC_JSON_RECORD(FreeChest, time, credit);
};

// The three named states are members of the record, not constants, so their numbers belong to each
// entry. All four numbers start at 0, so in a default record `state` equals every one of them.
struct AppPromoTaskState {
    Text name;
    int32_t state = 0;
    int32_t NotAcceptedState = 0;
    int32_t StartedState = 0;
    int32_t FinishedState = 0;
    ZC_JSON_RECORD(AppPromoTaskState, name, state, NotAcceptedState, StartedState, FinishedState);
};

struct BasicDailyCheckIn {
    int32_t day = 0;
    int32_t next_time = 0;
    ZC_JSON_RECORD(BasicDailyCheckIn, day, next_time);
};

// Basic::SPEC_COIN holds this record. It is a different type from SPEC_COINs and
// SPEC_COIN_records, which are sections of their own in S2C_info_data.
struct SPEC_COIN_Basic {
    float PP = 0;
    float GP = 0;
    ZC_JSON_RECORD(SPEC_COIN_Basic, PP, GP);
};

struct InviteHistory {
    int32_t id = 0;
    int32_t price = 0;
    int32_t cnt = 0;
    ZC_JSON_RECORD(InviteHistory, id, price, cnt);
};

struct RedeemInvite {
    List<InviteHistory> INVITE;
    ZC_JSON_RECORD(RedeemInvite, INVITE);
};

// Nested sections can be null, but the plain numbers cannot: a `credit` of 0 may be a received
// value or just the default.
struct Basic {
    std::optional<GameCount> lucky_spin;
    std::optional<GameCount> reward_video;
    std::optional<FreeChest> freechest;
    List<AppPromoTaskState> app_promo_tasks;
    std::optional<BasicDailyCheckIn> daily_check_in;
    int32_t credit = 0;
    double USD = 0;
    std::optional<SPEC_COIN_Basic> SPEC_COIN;
    double IDP = 0;
    bool gifts_switch = false;
    std::optional<RedeemInvite> REDEEM_INVITEs;
    ZC_JSON_RECORD(Basic, lucky_spin, reward_video, freechest, app_promo_tasks, daily_check_in, credit, USD, SPEC_COIN,
                   IDP, gifts_switch, REDEEM_INVITEs);
};

// The time is a double here, while the gift and cash records of the reply use int32_t. A double
// holds whole numbers exactly up to 2^53.
struct History {
    double time = 0;
    Text uid;
    ZC_JSON_RECORD(History, time, uid);
};

// `count` starts at 1 and `status` at "invite", so a default task is not all zeros and empty
// texts. The status is free text, so code that compares it must allow for a value it does not
// know.
struct InviteTask {
    int32_t id = 0;
    int32_t count = 1;
    int32_t credit = 0;
    int32_t extra_credit = 0;
    std::string status = "invite";
    ZC_JSON_RECORD(InviteTask, id, count, credit, extra_credit, status);
};

// `count` is a number of its own and not the size of `tasks`, which may be null whatever `count`
// says.
struct Tasks {
    int32_t reset_time = 0;
    int32_t count = 0;
    List<InviteTask> tasks;
    ZC_JSON_RECORD(Tasks, reset_time, count, tasks);
};

// `count` is likewise separate from the sizes of `friends` and `history`. Both lists and `tasks`
// need a null test.
struct Invite {
    Text code;
    int32_t count = 0;
    int32_t credit = 0;
    List<std::string> friends;
    List<History> history;
    std::optional<Tasks> tasks;
    ZC_JSON_RECORD(Invite, code, count, credit, friends, history, tasks);
};

struct InviteWakeup_summary {
    int32_t count = 0;
    int32_t credit = 0;
    int32_t total = 0;
    int32_t pending = 0;
    int32_t active = 0;
    ZC_JSON_RECORD(InviteWakeup_summary, count, credit, total, pending, active);
};

// `can_wakeup` can be read without a `summary`, so a true flag does not promise that the totals
// are there.
struct InviteWakeup {
    bool can_wakeup = false;
    std::optional<InviteWakeup_summary> summary;
    ZC_JSON_RECORD(InviteWakeup, can_wakeup, summary);
};

struct PayPalTrialInfo {
    bool is_got = false;
    int32_t last_ad_time = 0;
    int32_t today_watchad_cnt = 0;
    int32_t valid_online_time = 0;
    int32_t last_beat_time = 0;
    ZC_JSON_RECORD(PayPalTrialInfo, is_got, last_ad_time, today_watchad_cnt, valid_online_time, last_beat_time);
};

// The gift-card and cash histories; the time is Unix seconds here and a text
// in the item forms of the cash-out records.
template <typename Time>
struct GiftRecord {
    Text id;
    // The braces give the time a defined start for whichever type is chosen: 0 for int32_t, no
    // text for Text. Without them an int32_t would start with an indeterminate value.
    Time time{};
    int32_t status = 0;
    Text country;
    Text provider;
    Text type;
    Text currency;
    double amount = 0;
    int32_t credit = 0;
    ZC_JSON_RECORD(GiftRecord, id, time, status, country, provider, type, currency, amount, credit);
};
using GiftRecordData = GiftRecord<int32_t>;

// Follows the scheme of GiftRecord, with the type of the time left to the user. The int32_t form
// is the one S2C_info_data::redeem_cashes holds.
template <typename Time>
struct CashRecord {
    Time time{};
    int32_t status = 0;
    int32_t diamond = 0;
    double USD = 0;
    double amount = 0;
    Text country;
    Text currency;
    ZC_JSON_RECORD(CashRecord, time, status, diamond, USD, amount, country, currency);
};
using CashRecordData = CashRecord<int32_t>;

// `change` is signed, so it can hold a decrease as well as an increase. It is stored beside
// `amount`, and nothing here derives one from the other.
struct CreditRecordData {
    int32_t id = 0;
    int32_t time = 0;
    Text from;
    int32_t change = 0;
    int32_t amount = 0;
    ZC_JSON_RECORD(CreditRecordData, id, time, from, change, amount);
};

struct redeem_history {
    Text type;
    int32_t item_id = 0;
    int32_t time = 0;
    float amount = 0;
    ZC_JSON_RECORD(redeem_history, type, item_id, time, amount);
};

struct WakeUpCommission {
    Text uid;
    Text nick;
    Text icon;
    int32_t commission = 0;
    // A std::map sorts by key text, not by arrival or number, so "10" comes before "9". When a
    // value in it does not fit, LogReadFailure masks the key in the logged path.
    std::optional<std::map<std::string, int32_t>> pending_commission;
    ZC_JSON_RECORD(WakeUpCommission, uid, nick, icon, commission, pending_commission);
};

// The special-coin section: the client keeps none of it, whatever its shape
// (its JSON form is below, outside this namespace).
struct SPEC_COINs {};

struct SPEC_COINs_PP {
    int32_t time = 0;
    Text from;
    float change = 0;
    float amount = 0;
    ZC_JSON_RECORD(SPEC_COINs_PP, time, from, change, amount);
};

// The numbers are written out so that adding or moving a name leaves the other values as they are.
// The type can hold any int32_t, so a switch over it needs a branch for values outside 0 to 2.
enum class SpecCoinRedeenItemType : int32_t {
    robot = 0,
    friend_ = 1,  // "friend" is a C++ keyword
    preFriend = 2,
};

struct FriendItem {
    Text uid;
    Text nick;
    Text icon;
    SpecCoinRedeenItemType type = SpecCoinRedeenItemType::robot;
    ZC_JSON_RECORD(FriendItem, uid, nick, icon, type);
};

// The two counts and the two lists are separate members. A count of 3 can stand beside a null
// list, so loops have to go by the list.
struct SPEC_COIN_records_PP {
    bool switch_open = false;
    int32_t switch_cnt = 0;
    float switch_coins = 0;
    int32_t friend_cnt = 0;
    List<FriendItem> friends;
    int32_t pre_friend_cnt = 0;
    List<FriendItem> pre_friends;
    ZC_JSON_RECORD(SPEC_COIN_records_PP, switch_open, switch_cnt, switch_coins, friend_cnt, friends, pre_friend_cnt,
                   pre_friends);
};

struct SPEC_COIN_records {
    std::optional<SPEC_COIN_records_PP> PP;
    ZC_JSON_RECORD(SPEC_COIN_records, PP);
};

// Code that merges a reply into stored player data should touch only the sections that are set,
// since a null one does not mean that the player's data is empty.
struct S2C_info_data {
    std::optional<Invite> invite;
    std::optional<InviteWakeup> invite_wakeup;
    std::optional<Basic> basic;
    std::optional<Personal> personal;
    std::optional<PayPalTrialInfo> paypal_trial;
    List<GiftRecordData> gifts;
    List<CashRecordData> redeem_cashes;
    List<WakeUpCommission> rank_commision;
    // The types here and on the next line are written in full because each member has the same
    // name as its type. The short name would change its meaning within the class, which C++ does
    // not allow.
    std::optional<::ProjectApp::Protocol::SPEC_COINs> SPEC_COINs;
    std::optional<::ProjectApp::Protocol::SPEC_COIN_records> SPEC_COIN_records;
    List<CreditRecordData> credits;
    List<redeem_history> redeem_spec_coin_history;
    ZC_JSON_RECORD(S2C_info_data, invite, invite_wakeup, basic, personal, paypal_trial, gifts, redeem_cashes,
                   rank_commision, SPEC_COINs, SPEC_COIN_records, credits, redeem_spec_coin_history);
};

// `fields` is a plain vector, so a payload with no names in it carries an empty list, not null.
struct C2S_info_data {
    std::vector<std::string> fields;
    ZC_JSON_RECORD(C2S_info_data, fields);
};

// The sender fills `data` with the section names it wants.
struct C2S_info : C2SJsonProto<C2S_info_data> {
    // These are the texts to put into `fields`. "msgs", "share_tasks" and "games" have no member
    // in S2C_info_data, so a section sent under one of those names can be read only from the JSON
    // text that the reply keeps.
    static constexpr const char* field_basic = "basic";
    static constexpr const char* field_credits = "credits";
    static constexpr const char* field_msgs = "msgs";
    static constexpr const char* field_gifts = "gifts";
    static constexpr const char* field_personal = "personal";
    static constexpr const char* field_invite = "invite";
    static constexpr const char* field_share_tasks = "share_tasks";
    static constexpr const char* field_invite_wakeup = "invite_wakeup";
    static constexpr const char* field_redeem_cashes = "redeem_cashes";
    static constexpr const char* field_SPEC_COINs = "SPEC_COINs";
    static constexpr const char* field_SPEC_COIN_records = "SPEC_COIN_records";
    static constexpr const char* field_games = "games";
    static constexpr const char* field_paypal_trial = "paypal_trial";

    // The type text is written by hand here and has to match the struct's name, which the message
    // macros otherwise ensure. `data` stays null, so a sender calls data.emplace() before adding
    // to `fields`.
    C2S_info() : C2SJsonProto<C2S_info_data>("C2S_info") {}
    ZC_JSON_DERIVED_RECORD(C2S_info, C2SJsonProto<C2S_info_data>);
};

// Uses the form that leaves `data` null at construction, so a handler has to test `data` before it
// looks at any section.
QX_S2C_MESSAGE(S2C_info, S2C_info_data);

}  // namespace ProjectApp::Protocol

// The specialisation stands outside ProjectApp::Protocol because C++ requires it in a namespace
// that encloses the template's own.
template <>
struct ZendricCore::JsonTraits<ProjectApp::Protocol::SPEC_COINs> {
    // There are no members to write, so the section goes out as an empty object.
    static void Write(JsonSlot out, const ProjectApp::Protocol::SPEC_COINs&, JsonWriteContext&) { out.SetObject(); }
    // Accepts the value without looking at it, so no shape of this section can make the read of
    // the whole reply fail.
    static bool Read(JsonView, ProjectApp::Protocol::SPEC_COINs&, JsonReadContext&) { return true; }
};
