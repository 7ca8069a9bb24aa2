/*
 * Declares the payload structs first and then, at the end, binds each one to its message type
 * through the QX macros. Every payload lists its members a second time in ZC_JSON_RECORD, so a
 * member that is added, renamed or removed has to be changed in both places. Records nested in a
 * reply are declared before the reply that holds them. Names starting with C2S are requests and
 * those starting with S2C are replies.
 */
#pragma once
// Messages of redemptions, gift cards, credit conversion, phone verification
// and the PayPal trial, with their records. One header for the cash-out topic;
// each message is declared with its payload.
//
// The redemption requests exist for the protocol's sake: redemptions run on
// the device, so most of them have no sender.

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp::Protocol {

// The item is named by id alone; no amount travels with it, unlike C2S_redeem_cash_data.
struct C2S_redeem_data {
    int32_t id = 0;
    Text redeem_email;
    Text mobile;
    ZC_JSON_RECORD(C2S_redeem_data, id, redeem_email, mobile);
};

// An empty record: the payload itself tells nothing about the outcome.
struct S2C_redeem_data {
    ZC_JSON_RECORD(S2C_redeem_data);
};

struct C2S_redeem_cash_data {
    double amount = 0;
    Text redeem_email;
    Text mobile;
    // A flag here, while the member of the same name in S2C_credit2USD_data is an amount.
    bool USD = false;
    Text country;
    bool paypal_trial = false;
    ZC_JSON_RECORD(C2S_redeem_cash_data, amount, redeem_email, mobile, USD, country, paypal_trial);
};

struct S2C_redeem_cash_data {
    ZC_JSON_RECORD(S2C_redeem_cash_data);
};

struct C2S_redeem_invite_data {
    int32_t id = 0;
    Text redeem_email;
    ZC_JSON_RECORD(C2S_redeem_invite_data, id, redeem_email);
};

struct S2C_redeem_invite_data {
    ZC_JSON_RECORD(S2C_redeem_invite_data);
};

struct C2S_redeem_spec_coin_data {
    // A float holds whole numbers exactly only up to 16,777,216; 16,777,217 would already be
    // rounded. The cash request uses a double.
    float amount = 0;
    Text redeem_email;
    Text mobile;
    Text type;
    Text redeem_type;
    Text country;
    int32_t item_id = 0;
    int32_t limit_cnt = 0;
    ZC_JSON_RECORD(C2S_redeem_spec_coin_data, amount, redeem_email, mobile, type, redeem_type, country, item_id,
                   limit_cnt);
};

struct S2C_redeem_spec_coin_data {
    ZC_JSON_RECORD(S2C_redeem_spec_coin_data);
};

// One row of the history reply. Coins and amount are separate values of different precision, so
// neither should be derived from the other here.
struct SpecCoinRecordData {
    int32_t time = 0;
    int32_t status = 0;
    float coins = 0;
    double amount = 0;
    Text country;
    Text currency;
    Text redeem_type;
    ZC_JSON_RECORD(SpecCoinRecordData, time, status, coins, amount, country, currency, redeem_type);
};

struct C2S_redeem_history_data {
    // A fresh payload already asks for this type; a sender that wants another has to overwrite it.
    Text type = "PP";
    ZC_JSON_RECORD(C2S_redeem_history_data, type);
};

// The type travels beside the rows, so a receiver can tell which history it holds without
// remembering the request.
struct S2C_redeem_history_data {
    Text type;
    List<SpecCoinRecordData> records;
    ZC_JSON_RECORD(S2C_redeem_history_data, type, records);
};

struct C2S_credit2USD_data {
    int32_t credit = 0;
    ZC_JSON_RECORD(C2S_credit2USD_data, credit);
};

struct S2C_credit2USD_data {
    // The converted amount is taken from here; neither message carries the rate, so it cannot be
    // worked out from the credits sent.
    double USD = 0;
    ZC_JSON_RECORD(S2C_credit2USD_data, USD);
};

struct C2S_gift_country_data {
    ZC_JSON_RECORD(C2S_gift_country_data);
};

struct S2C_gift_country_data {
    List<std::string> countries;
    ZC_JSON_RECORD(S2C_gift_country_data, countries);
};

// The country selects the list; the empty default names none.
struct C2S_gift_list_data {
    Text country;
    ZC_JSON_RECORD(C2S_gift_list_data, country);
};

struct Gifts {
    Text provider;
    int32_t id = 0;
    Text currency;
    Text type;
    int32_t credit = 0;
    double amount = 0;
    int32_t expire = 0;
    ZC_JSON_RECORD(Gifts, provider, id, currency, type, credit, amount, expire);
};

// Groups gifts under a provider, which each gift also names itself. The reply thus nests three
// levels: gift_list, group, gift.
struct DiamondTypeCardData {
    Text provider;
    List<Gifts> gifts;
    ZC_JSON_RECORD(DiamondTypeCardData, provider, gifts);
};

struct S2C_gift_list_data {
    List<DiamondTypeCardData> gift_list;
    ZC_JSON_RECORD(S2C_gift_list_data, gift_list);
};

struct C2S_get_verify_code_data {
    // Text keeps a leading plus sign or zero that a number would lose.
    Text phone_number;
    ZC_JSON_RECORD(C2S_get_verify_code_data, phone_number);
};

// 200: the code was sent.
struct S2C_get_verify_code_data {
    // Starts at 0, which is not the success value, so a payload left unfilled does not read as
    // sent.
    int32_t status = 0;
    ZC_JSON_RECORD(S2C_get_verify_code_data, status);
};

// The number is repeated with the code, so the request can be understood without the one before
// it.
struct C2S_verify_code_data {
    Text phone_number;
    // As text, a code such as 0042 keeps its zeros; as a number it would become 42.
    Text code;
    ZC_JSON_RECORD(C2S_verify_code_data, phone_number, code);
};

// 200: the number is verified.
struct S2C_verify_code_data {
    int32_t status = 0;
    ZC_JSON_RECORD(S2C_verify_code_data, status);
};

struct C2S_paypaltrial_reduce_time_data {
    ZC_JSON_RECORD(C2S_paypaltrial_reduce_time_data);
};

// 0: the time was reduced.
struct S2C_paypaltrial_reduce_time_data {
    // Success is 0 here but 200 in the verification replies, so one shared status check would not
    // fit both.
    int32_t status = 0;
    ZC_JSON_RECORD(S2C_paypaltrial_reduce_time_data, status);
};

// One request can ask for several friends at once.
struct C2S_friends_info_data {
    List<std::string> uids;
    ZC_JSON_RECORD(C2S_friends_info_data, uids);
};

// Each row carries its uid, so rows can be matched to the request without relying on their order.
struct FriendInfo {
    Text uid;
    int32_t valid_online_time = 0;
    Text icon;
    Text nick;
    ZC_JSON_RECORD(FriendInfo, uid, valid_online_time, icon, nick);
};

struct S2C_friends_info_data {
    // Text, unlike the integer status of the other replies here.
    Text status;
    List<FriendInfo> result;
    ZC_JSON_RECORD(S2C_friends_info_data, status, result);
};

// The cash and gift histories with the time as text; no message holds them.
using CashRecordItemData = CashRecord<Text>;
using GiftRecordItemData = GiftRecord<Text>;

// The macros name the payload types, so they have to stay below the structs.
QX_C2S_MESSAGE(C2S_redeem, C2S_redeem_data);
QX_S2C_MESSAGE(S2C_redeem, S2C_redeem_data);
QX_C2S_MESSAGE(C2S_redeem_cash, C2S_redeem_cash_data);
QX_S2C_MESSAGE(S2C_redeem_cash, S2C_redeem_cash_data);
QX_C2S_MESSAGE_MADE(C2S_redeem_invite, C2S_redeem_invite_data);
QX_S2C_MESSAGE(S2C_redeem_invite, S2C_redeem_invite_data);
QX_C2S_MESSAGE_MADE(C2S_redeem_spec_coin, C2S_redeem_spec_coin_data);
QX_S2C_MESSAGE(S2C_redeem_spec_coin, S2C_redeem_spec_coin_data);
QX_C2S_MESSAGE_MADE(C2S_redeem_history, C2S_redeem_history_data);
QX_S2C_MESSAGE_MADE(S2C_redeem_history, S2C_redeem_history_data);
QX_C2S_MESSAGE(C2S_credit2USD, C2S_credit2USD_data);
QX_S2C_MESSAGE(S2C_credit2USD, S2C_credit2USD_data);
QX_C2S_MESSAGE(C2S_gift_country, C2S_gift_country_data);
QX_S2C_MESSAGE(S2C_gift_country, S2C_gift_country_data);
QX_C2S_MESSAGE(C2S_gift_list, C2S_gift_list_data);
QX_S2C_MESSAGE(S2C_gift_list, S2C_gift_list_data);
QX_C2S_MESSAGE(C2S_get_verify_code, C2S_get_verify_code_data);
QX_S2C_MESSAGE(S2C_get_verify_code, S2C_get_verify_code_data);
QX_C2S_MESSAGE(C2S_verify_code, C2S_verify_code_data);
QX_S2C_MESSAGE(S2C_verify_code, S2C_verify_code_data);
QX_C2S_MESSAGE_MADE(C2S_paypaltrial_reduce_time, C2S_paypaltrial_reduce_time_data);
QX_S2C_MESSAGE_MADE(S2C_paypaltrial_reduce_time, S2C_paypaltrial_reduce_time_data);
QX_C2S_MESSAGE(C2S_friends_info, C2S_friends_info_data);
QX_S2C_MESSAGE(S2C_friends_info, S2C_friends_info_data);

}  // namespace ProjectApp::Protocol
