/*
 * Turns two macro lists of message names into one compile-time table, with a constant for each
 * name, an ordered array and a lookup by text. QX_PROTOCOL_NAMES joins the lists and ProtocolNames
 * expands the result once for each thing it generates, so a new message needs just one line here,
 * in its direction's list. There is no changing state: a name whose text differs from its member,
 * or that appears twice, stops the build. Lookups compare text exactly, so "C2S_credit2usd" does
 * not match C2S_credit2USD.
 */
#pragma once
// The server protocol's message names. A message's name is its "type" on the
// wire and the name of the record class that carries it ("C2S_" for client
// messages, "S2C_" for server messages, then the message's name), so each
// member holds its own name (ProtocolNames::C2S_reg_login = "C2S_reg_login").
//
// QX_C2S_PROTOCOL_NAMES and QX_S2C_PROTOCOL_NAMES are the one list of each
// direction, in registration order, one NAME(Class, "Class") line per message:
// this table (client names first) and the registration with the server
// connection are both expanded from them, so a name and its registration
// cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_C2S_PROTOCOL_NAMES(NAME) \
    NAME(C2S_add_counter, "C2S_add_counter") \
    NAME(C2S_adwords, "C2S_adwords") \
    NAME(C2S_ad_event, "C2S_ad_event") \
    NAME(C2S_app_promo_task, "C2S_app_promo_task") \
    NAME(C2S_broadcast, "C2S_broadcast") \
    NAME(C2S_clear_push, "C2S_clear_push") \
    NAME(C2S_common_raffle_extra_info, "C2S_common_raffle_extra_info") \
    NAME(C2S_common_raffle_history, "C2S_common_raffle_history") \
    NAME(C2S_common_raffle_pool_buy_ticket, "C2S_common_raffle_pool_buy_ticket") \
    NAME(C2S_common_raffle_pool_free_ticket, "C2S_common_raffle_pool_free_ticket") \
    NAME(C2S_credit2USD, "C2S_credit2USD") \
    NAME(C2S_daily_check_in, "C2S_daily_check_in") \
    NAME(C2S_daily_sign_in, "C2S_daily_sign_in") \
    NAME(C2S_free_chest, "C2S_free_chest") \
    NAME(C2S_friends_info, "C2S_friends_info") \
    NAME(C2S_game_data, "C2S_game_data") \
    NAME(C2S_game_finish, "C2S_game_finish") \
    NAME(C2S_get_common_raffle_reward, "C2S_get_common_raffle_reward") \
    NAME(C2S_get_counter, "C2S_get_counter") \
    NAME(C2S_get_preference, "C2S_get_preference") \
    NAME(C2S_get_verify_code, "C2S_get_verify_code") \
    NAME(C2S_gift_country, "C2S_gift_country") \
    NAME(C2S_gift_list, "C2S_gift_list") \
    NAME(C2S_heartbeat, "C2S_heartbeat") \
    NAME(C2S_info, "C2S_info") \
    NAME(C2S_invited, "C2S_invited") \
    NAME(C2S_invite_wakeup, "C2S_invite_wakeup") \
    NAME(C2S_invite_wakeup_collect, "C2S_invite_wakeup_collect") \
    NAME(C2S_lucky_spin, "C2S_lucky_spin") \
    NAME(C2S_paypaltrial_reduce_time, "C2S_paypaltrial_reduce_time") \
    NAME(C2S_preferences, "C2S_preferences") \
    NAME(C2S_push, "C2S_push") \
    NAME(C2S_ranking_v2, "C2S_ranking_v2") \
    NAME(C2S_redeem, "C2S_redeem") \
    NAME(C2S_redeem_cash, "C2S_redeem_cash") \
    NAME(C2S_redeem_history, "C2S_redeem_history") \
    NAME(C2S_redeem_invite, "C2S_redeem_invite") \
    NAME(C2S_redeem_spec_coin, "C2S_redeem_spec_coin") \
    NAME(C2S_reg_login, "C2S_reg_login") \
    NAME(C2S_reward, "C2S_reward") \
    NAME(C2S_reward_control, "C2S_reward_control") \
    NAME(C2S_set_personal, "C2S_set_personal") \
    NAME(C2S_timer_add, "C2S_timer_add") \
    NAME(C2S_timer_del, "C2S_timer_del") \
    NAME(C2S_timer_sync, "C2S_timer_sync") \
    NAME(C2S_update_credit, "C2S_update_credit") \
    NAME(C2S_update_spec_coin, "C2S_update_spec_coin") \
    NAME(C2S_update_usd, "C2S_update_usd") \
    NAME(C2S_user_event, "C2S_user_event") \
    NAME(C2S_user_status, "C2S_user_status") \
    NAME(C2S_verify_code, "C2S_verify_code")

// The two directions do not mirror each other, so a partner's name cannot be had just by swapping
// the prefix: S2C_except, S2C_game_award_times, S2C_timer_out and S2C_unlogined have no C2S_
// counterpart, and C2S_add_counter, C2S_game_data and C2S_reward_control, among others, have no
// S2C_ one. The last line of each list carries no backslash; when a line is added after it, it
// must be given one, or the macro ends too early.
#define QX_S2C_PROTOCOL_NAMES(NAME) \
    NAME(S2C_app_promo_task, "S2C_app_promo_task") \
    NAME(S2C_broadcast, "S2C_broadcast") \
    NAME(S2C_common_raffle_extra_info, "S2C_common_raffle_extra_info") \
    NAME(S2C_common_raffle_history, "S2C_common_raffle_history") \
    NAME(S2C_common_raffle_pool_buy_ticket, "S2C_common_raffle_pool_buy_ticket") \
    NAME(S2C_common_raffle_pool_free_ticket, "S2C_common_raffle_pool_free_ticket") \
    NAME(S2C_credit2USD, "S2C_credit2USD") \
    NAME(S2C_daily_check_in, "S2C_daily_check_in") \
    NAME(S2C_daily_sign_in, "S2C_daily_sign_in") \
    NAME(S2C_except, "S2C_except") \
    NAME(S2C_free_chest, "S2C_free_chest") \
    NAME(S2C_friends_info, "S2C_friends_info") \
    NAME(S2C_game_award_times, "S2C_game_award_times") \
    NAME(S2C_get_common_raffle_reward, "S2C_get_common_raffle_reward") \
    NAME(S2C_get_counter, "S2C_get_counter") \
    NAME(S2C_get_preference, "S2C_get_preference") \
    NAME(S2C_get_verify_code, "S2C_get_verify_code") \
    NAME(S2C_gift_country, "S2C_gift_country") \
    NAME(S2C_gift_list, "S2C_gift_list") \
    NAME(S2C_heartbeat, "S2C_heartbeat") \
    NAME(S2C_info, "S2C_info") \
    NAME(S2C_invited, "S2C_invited") \
    NAME(S2C_invite_wakeup, "S2C_invite_wakeup") \
    NAME(S2C_invite_wakeup_collect, "S2C_invite_wakeup_collect") \
    NAME(S2C_lucky_spin, "S2C_lucky_spin") \
    NAME(S2C_paypaltrial_reduce_time, "S2C_paypaltrial_reduce_time") \
    NAME(S2C_preferences, "S2C_preferences") \
    NAME(S2C_push, "S2C_push") \
    NAME(S2C_ranking_v2, "S2C_ranking_v2") \
    NAME(S2C_redeem, "S2C_redeem") \
    NAME(S2C_redeem_cash, "S2C_redeem_cash") \
    NAME(S2C_redeem_history, "S2C_redeem_history") \
    NAME(S2C_redeem_invite, "S2C_redeem_invite") \
    NAME(S2C_redeem_spec_coin, "S2C_redeem_spec_coin") \
    NAME(S2C_reg_login, "S2C_reg_login") \
    NAME(S2C_reward, "S2C_reward") \
    NAME(S2C_set_personal, "S2C_set_personal") \
    NAME(S2C_timer_add, "S2C_timer_add") \
    NAME(S2C_timer_del, "S2C_timer_del") \
    NAME(S2C_timer_out, "S2C_timer_out") \
    NAME(S2C_timer_sync, "S2C_timer_sync") \
    NAME(S2C_unlogined, "S2C_unlogined") \
    NAME(S2C_update_credit, "S2C_update_credit") \
    NAME(S2C_update_spec_coin, "S2C_update_spec_coin") \
    NAME(S2C_update_usd, "S2C_update_usd") \
    NAME(S2C_user_event, "S2C_user_event") \
    NAME(S2C_user_status, "S2C_user_status") \
    NAME(S2C_verify_code, "S2C_verify_code")
// clang-format on

#define QX_PROTOCOL_NAMES(NAME) QX_C2S_PROTOCOL_NAMES(NAME) QX_S2C_PROTOCOL_NAMES(NAME)

// The prefixes let both directions share one struct: C2S_info and S2C_info are separate members,
// where a bare info would be declared twice. The 51 client names take positions 0 to 50 and the 48
// server names 51 to 98, so IndexOf("S2C_app_promo_task") gives 51 and count is 99. Adding or
// removing a client name shifts the position of every server name, so keep the text, not the
// position, as a lasting key.
struct ProtocolNames {
    // Expands the joined list three times. The first pass makes enumerators numbered from 0, so
    // the closing End_ equals the number of names and sizes the array; they sit in a nested
    // struct, which keeps them from clashing with the constants of the same names made by the
    // second pass. The third pass fills the array with those constants, in list order.
    QX_NAME_TABLE(QX_PROTOCOL_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_PROTOCOL_NAMES)
    static_assert(NamesAreUnique(names), "a message is registered once");
};

}  // namespace ProjectApp
