#pragma once
// Messages of the player records and their balances (personal section,
// invitation code, player-record and game-data uploads, credit, cash and
// special-coin changes) and of the user-session uploads. One header for the
// player-record topic; each message is declared with its payload.
//
// The uploads `C2S_preferences` and `C2S_game_data` carry the record's
// top-level fields with their new values, as any JSON, in the record's order
// (FieldValues).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/net/protocol/FieldValues.h"
#include "game/net/protocol/JsonProto.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp::Protocol {

struct C2S_set_personal_data {
    Text nick;
    Text icon;
    Text sex;
    Text mobile;
    Text email;
    Text firebase_token;
    ZC_JSON_RECORD(C2S_set_personal_data, nick, icon, sex, mobile, email, firebase_token);
};

struct C2S_set_personal : C2SJsonProto<C2S_set_personal_data> {
    C2S_set_personal() : C2SJsonProto<C2S_set_personal_data>("C2S_set_personal") {}
    ZC_JSON_DERIVED_RECORD(C2S_set_personal, C2SJsonProto<C2S_set_personal_data>);

    // Copies the six personal fields into the payload, making it when the
    // caller has not.
    void SetData(const Personal& personal) {
        C2S_set_personal_data& d = data ? *data : data.emplace();
        d.nick = personal.nick;
        d.sex = personal.sex;
        d.icon = personal.icon;
        d.mobile = personal.mobile;
        d.email = personal.email;
        d.firebase_token = personal.firebase_token;
    }
};

QX_S2C_MESSAGE(S2C_set_personal, JsonValue);

struct C2S_invited_data {
    Text code;
    ZC_JSON_RECORD(C2S_invited_data, code);
};

struct S2C_invited_data {
    int32_t invited = 0;
    int32_t credit = 0;
    ZC_JSON_RECORD(S2C_invited_data, invited, credit);
};

QX_C2S_MESSAGE(C2S_invited, C2S_invited_data);
QX_S2C_MESSAGE(S2C_invited, S2C_invited_data);

QX_C2S_MESSAGE(C2S_preferences, FieldValues);
QX_S2C_MESSAGE(S2C_preferences, FieldValues);

struct C2S_get_preference_data {
    Text uid;
    ZC_JSON_RECORD(C2S_get_preference_data, uid);
};

struct S2C_get_preference_data {
    // The player record, read by the player data code.
    JsonValue preferences;
    ZC_JSON_RECORD(S2C_get_preference_data, preferences);
};

QX_C2S_MESSAGE(C2S_get_preference, C2S_get_preference_data);
QX_S2C_MESSAGE(S2C_get_preference, S2C_get_preference_data);

QX_C2S_MESSAGE(C2S_game_data, FieldValues);

struct C2S_update_credit_data {
    int32_t change = 0;
    Text from;
    MixedList conf_pos;
    ZC_JSON_RECORD(C2S_update_credit_data, change, from, conf_pos);
};

struct S2C_update_credit_data {
    int32_t credit = 0;
    ZC_JSON_RECORD(S2C_update_credit_data, credit);
};

QX_C2S_MESSAGE(C2S_update_credit, C2S_update_credit_data);
QX_S2C_MESSAGE(S2C_update_credit, S2C_update_credit_data);

struct C2S_update_usd_data {
    float change = 0;
    Text from;
    MixedList conf_pos;
    MixedList day_limit_conf_pos;
    MixedList total_limit_conf_pos;
    ZC_JSON_RECORD(C2S_update_usd_data, change, from, conf_pos, day_limit_conf_pos, total_limit_conf_pos);
};

struct S2C_update_usd_data {
    double usd = 0;
    ZC_JSON_RECORD(S2C_update_usd_data, usd);
};

QX_C2S_MESSAGE(C2S_update_usd, C2S_update_usd_data);
QX_S2C_MESSAGE(S2C_update_usd, S2C_update_usd_data);

struct C2S_update_spec_coin_data {
    Text type = "PP";
    float change = 0;
    Text from;
    Text detail;
    MixedList conf_pos;
    ZC_JSON_RECORD(C2S_update_spec_coin_data, type, change, from, detail, conf_pos);
};

struct S2C_update_spec_coin_data {
    Text type;
    float change = 0;
    float spec_coin = 0;
    bool switch_open = false;
    ZC_JSON_RECORD(S2C_update_spec_coin_data, type, change, spec_coin, switch_open);
};

QX_C2S_MESSAGE_MADE(C2S_update_spec_coin, C2S_update_spec_coin_data);
QX_S2C_MESSAGE(S2C_update_spec_coin, S2C_update_spec_coin_data);

struct UserEvent {
    Text e;
    int32_t times = 0;
    ZC_JSON_RECORD(UserEvent, e, times);
};

struct C2S_user_event_data {
    int32_t session_time = 0;
    List<UserEvent> events;
    ZC_JSON_RECORD(C2S_user_event_data, session_time, events);
};

struct UserStatus {
    Text name;
    Text value;
    ZC_JSON_RECORD(UserStatus, name, value);
};

struct C2S_user_status_data {
    List<UserStatus> status;
    ZC_JSON_RECORD(C2S_user_status_data, status);
};

QX_C2S_MESSAGE_MADE(C2S_user_event, C2S_user_event_data);
QX_S2C_MESSAGE(S2C_user_event, JsonValue);
QX_C2S_MESSAGE_MADE(C2S_user_status, C2S_user_status_data);
QX_S2C_MESSAGE(S2C_user_status, JsonValue);

}  // namespace ProjectApp::Protocol
