/*
 * Turns two macro lists into everything that has to agree on the set of game-server messages. An
 * entry pairs a record class with its wire text, and a caller passes in its own two-argument macro
 * to say what an entry becomes. The header expands the lists itself three ways: into arrays of
 * names, into visitor calls that carry the message type, and into compile-time checks of the
 * names. A message is therefore added in one place, its list, once its record is declared in an
 * included header. Nothing here holds run-time state.
 */
#pragma once
// The one list of every game-server message: client messages first, then
// server messages, each in registration order. Each entry is the message's
// record class and its wire name, which is the class name (checked below at
// compile time); the registrations and the name constants expand these lists,
// in the NAME(member, text) form of the game's name tables:
//
//   #define REGISTER(Class, text) net.RegisterC2S<Protocol::Class>(text);
//   QX_PROTOCOL_CLIENT_MESSAGES(REGISTER)
//
// ProtocolCatalogue::ForEachClientMessage / ForEachServerMessage call a
// visitor with (name, std::type_identity<Message>) in the same order.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/net/protocol/PushMessages.h"
#include "game/net/protocol/ServerTimerMessages.h"

// clang-format off
#define QX_PROTOCOL_CLIENT_MESSAGES(MESSAGE) \
    MESSAGE(C2S_add_counter, "C2S_add_counter") \
    MESSAGE(C2S_adwords, "C2S_adwords") \
    MESSAGE(C2S_ad_event, "C2S_ad_event") \
    MESSAGE(C2S_app_promo_task, "C2S_app_promo_task") \
    MESSAGE(C2S_broadcast, "C2S_broadcast") \
    MESSAGE(C2S_clear_push, "C2S_clear_push") \
    MESSAGE(C2S_common_raffle_extra_info, "C2S_common_raffle_extra_info") \
    MESSAGE(C2S_common_raffle_history, "C2S_common_raffle_history") \
    MESSAGE(C2S_common_raffle_pool_buy_ticket, "C2S_common_raffle_pool_buy_ticket") \
    MESSAGE(C2S_common_raffle_pool_free_ticket, "C2S_common_raffle_pool_free_ticket") \
    MESSAGE(C2S_credit2USD, "C2S_credit2USD") \
    MESSAGE(C2S_daily_check_in, "C2S_daily_check_in") \
    MESSAGE(C2S_daily_sign_in, "C2S_daily_sign_in") \
    MESSAGE(C2S_free_chest, "C2S_free_chest") \
    MESSAGE(C2S_friends_info, "C2S_friends_info") \
    MESSAGE(C2S_game_data, "C2S_game_data") \
    MESSAGE(C2S_game_finish, "C2S_game_finish") \
    MESSAGE(C2S_get_common_raffle_reward, "C2S_get_common_raffle_reward") \
    MESSAGE(C2S_get_counter, "C2S_get_counter") \
    MESSAGE(C2S_get_preference, "C2S_get_preference") \
    MESSAGE(C2S_get_verify_code, "C2S_get_verify_code") \
    MESSAGE(C2S_gift_country, "C2S_gift_country") \
    MESSAGE(C2S_gift_list, "C2S_gift_list") \
    MESSAGE(C2S_heartbeat, "C2S_heartbeat") \
    MESSAGE(C2S_info, "C2S_info") \
    MESSAGE(C2S_invited, "C2S_invited") \
    MESSAGE(C2S_invite_wakeup, "C2S_invite_wakeup") \
    MESSAGE(C2S_invite_wakeup_collect, "C2S_invite_wakeup_collect") \
    MESSAGE(C2S_lucky_spin, "C2S_lucky_spin") \
    MESSAGE(C2S_paypaltrial_reduce_time, "C2S_paypaltrial_reduce_time") \
    MESSAGE(C2S_preferences, "C2S_preferences") \
    MESSAGE(C2S_push, "C2S_push") \
    MESSAGE(C2S_ranking_v2, "C2S_ranking_v2") \
    MESSAGE(C2S_redeem, "C2S_redeem") \
    MESSAGE(C2S_redeem_cash, "C2S_redeem_cash") \
    MESSAGE(C2S_redeem_history, "C2S_redeem_history") \
    MESSAGE(C2S_redeem_invite, "C2S_redeem_invite") \
    MESSAGE(C2S_redeem_spec_coin, "C2S_redeem_spec_coin") \
    MESSAGE(C2S_reg_login, "C2S_reg_login") \
    MESSAGE(C2S_reward, "C2S_reward") \
    MESSAGE(C2S_reward_control, "C2S_reward_control") \
    MESSAGE(C2S_set_personal, "C2S_set_personal") \
    MESSAGE(C2S_timer_add, "C2S_timer_add") \
    MESSAGE(C2S_timer_del, "C2S_timer_del") \
    MESSAGE(C2S_timer_sync, "C2S_timer_sync") \
    MESSAGE(C2S_update_credit, "C2S_update_credit") \
    MESSAGE(C2S_update_spec_coin, "C2S_update_spec_coin") \
    MESSAGE(C2S_update_usd, "C2S_update_usd") \
    MESSAGE(C2S_user_event, "C2S_user_event") \
    MESSAGE(C2S_user_status, "C2S_user_status") \
    MESSAGE(C2S_verify_code, "C2S_verify_code")

// This list does not mirror the client list, so the two must not be paired by index: entry 0 is
// S2C_app_promo_task here but C2S_add_counter there. S2C_except, S2C_game_award_times,
// S2C_timer_out and S2C_unlogined have no client entry of the same stem, and C2S_add_counter,
// C2S_game_data and C2S_reward_control, among others, have no server one. As in the client list,
// every line but the last needs its backslash, or the macro ends early and the remaining entries
// become stray code.
#define QX_PROTOCOL_SERVER_MESSAGES(MESSAGE) \
    MESSAGE(S2C_app_promo_task, "S2C_app_promo_task") \
    MESSAGE(S2C_broadcast, "S2C_broadcast") \
    MESSAGE(S2C_common_raffle_extra_info, "S2C_common_raffle_extra_info") \
    MESSAGE(S2C_common_raffle_history, "S2C_common_raffle_history") \
    MESSAGE(S2C_common_raffle_pool_buy_ticket, "S2C_common_raffle_pool_buy_ticket") \
    MESSAGE(S2C_common_raffle_pool_free_ticket, "S2C_common_raffle_pool_free_ticket") \
    MESSAGE(S2C_credit2USD, "S2C_credit2USD") \
    MESSAGE(S2C_daily_check_in, "S2C_daily_check_in") \
    MESSAGE(S2C_daily_sign_in, "S2C_daily_sign_in") \
    MESSAGE(S2C_except, "S2C_except") \
    MESSAGE(S2C_free_chest, "S2C_free_chest") \
    MESSAGE(S2C_friends_info, "S2C_friends_info") \
    MESSAGE(S2C_game_award_times, "S2C_game_award_times") \
    MESSAGE(S2C_get_common_raffle_reward, "S2C_get_common_raffle_reward") \
    MESSAGE(S2C_get_counter, "S2C_get_counter") \
    MESSAGE(S2C_get_preference, "S2C_get_preference") \
    MESSAGE(S2C_get_verify_code, "S2C_get_verify_code") \
    MESSAGE(S2C_gift_country, "S2C_gift_country") \
    MESSAGE(S2C_gift_list, "S2C_gift_list") \
    MESSAGE(S2C_heartbeat, "S2C_heartbeat") \
    MESSAGE(S2C_info, "S2C_info") \
    MESSAGE(S2C_invited, "S2C_invited") \
    MESSAGE(S2C_invite_wakeup, "S2C_invite_wakeup") \
    MESSAGE(S2C_invite_wakeup_collect, "S2C_invite_wakeup_collect") \
    MESSAGE(S2C_lucky_spin, "S2C_lucky_spin") \
    MESSAGE(S2C_paypaltrial_reduce_time, "S2C_paypaltrial_reduce_time") \
    MESSAGE(S2C_preferences, "S2C_preferences") \
    MESSAGE(S2C_push, "S2C_push") \
    MESSAGE(S2C_ranking_v2, "S2C_ranking_v2") \
    MESSAGE(S2C_redeem, "S2C_redeem") \
    MESSAGE(S2C_redeem_cash, "S2C_redeem_cash") \
    MESSAGE(S2C_redeem_history, "S2C_redeem_history") \
    MESSAGE(S2C_redeem_invite, "S2C_redeem_invite") \
    MESSAGE(S2C_redeem_spec_coin, "S2C_redeem_spec_coin") \
    MESSAGE(S2C_reg_login, "S2C_reg_login") \
    MESSAGE(S2C_reward, "S2C_reward") \
    MESSAGE(S2C_set_personal, "S2C_set_personal") \
    MESSAGE(S2C_timer_add, "S2C_timer_add") \
    MESSAGE(S2C_timer_del, "S2C_timer_del") \
    MESSAGE(S2C_timer_out, "S2C_timer_out") \
    MESSAGE(S2C_timer_sync, "S2C_timer_sync") \
    MESSAGE(S2C_unlogined, "S2C_unlogined") \
    MESSAGE(S2C_update_credit, "S2C_update_credit") \
    MESSAGE(S2C_update_spec_coin, "S2C_update_spec_coin") \
    MESSAGE(S2C_update_usd, "S2C_update_usd") \
    MESSAGE(S2C_user_event, "S2C_user_event") \
    MESSAGE(S2C_user_status, "S2C_user_status") \
    MESSAGE(S2C_verify_code, "S2C_verify_code")
// clang-format on

namespace ProjectApp::Protocol {

// Yields one array element with its own comma; the comma left after the last element is legal in a
// braced list. The class argument is unused here. This helper and the two below are undefined at
// the end of the header, while the two list macros stay defined for the code that registers
// messages.
#define QX_PROTOCOL_NAME_(Class, text) std::string_view(text),
// Works only inside a function whose callable is named visitor, since the macro uses that name
// directly. The type_identity object is an empty tag: it hands over the message type without
// constructing a message. Because the class is named here, an entry whose record is not declared
// fails to compile.
#define QX_PROTOCOL_VISIT_(Class, text) visitor(std::string_view(text), std::type_identity<Class>{});
// The # operator turns the class argument into a string, so C2S_push is compared with its own text
// "C2S_push". A mistyped wire name thus stops the build with a message naming the class. The macro
// supplies its own semicolon, which is why the expansions below have none.
#define QX_PROTOCOL_SELF_NAMED_(Class, text) \
    static_assert(std::string_view(#Class) == (text), "the wire name of " #Class " must be its class name");

// Only static members, so it is used without an object. The names and the visits come from the
// same lists, so position i in an array is the message of the i-th visitor call. An entry inserted
// in the middle shifts the later positions, so an index is no lasting identifier.
struct ProtocolCatalogue {
    // The element type and the length are deduced from the expanded list, so no count has to be
    // kept in step with it. The views point at string literals and stay valid for the whole run.
    static constexpr std::array clientNames{QX_PROTOCOL_CLIENT_MESSAGES(QX_PROTOCOL_NAME_)};
    static constexpr std::array serverNames{QX_PROTOCOL_SERVER_MESSAGES(QX_PROTOCOL_NAME_)};

    // The visitor is called once per entry with a different tag type each time, so it has to
    // compile for all of them, as a generic lambda does. A lambda can recover the message type
    // from the tag's nested type member.
    template <typename Visitor>
    static void ForEachClientMessage(Visitor&& visitor) {
        // For C2S_push this expands to visitor("C2S_push", type_identity of C2S_push). The visitor
        // is called as a named object and not forwarded, because it is used again for the next
        // entry.
        QX_PROTOCOL_CLIENT_MESSAGES(QX_PROTOCOL_VISIT_)
    }
    template <typename Visitor>
    static void ForEachServerMessage(Visitor&& visitor) {
        QX_PROTOCOL_SERVER_MESSAGES(QX_PROTOCOL_VISIT_)
    }
};

// Expanded at namespace scope, where the entries become bare static_asserts: they cost nothing at
// run time and are checked wherever this header is included.
QX_PROTOCOL_CLIENT_MESSAGES(QX_PROTOCOL_SELF_NAMED_)
QX_PROTOCOL_SERVER_MESSAGES(QX_PROTOCOL_SELF_NAMED_)

#undef QX_PROTOCOL_SELF_NAMED_
#undef QX_PROTOCOL_NAME_
#undef QX_PROTOCOL_VISIT_

}  // namespace ProjectApp::Protocol
