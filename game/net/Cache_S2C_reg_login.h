#pragma once
// The login reply as the device keeps it for an offline login: the envelope,
// the reply's raw JSON and the reply's payload without what has its own store
// (the player record and the game data have their own files) or must come
// fresh from the server (the operation configuration and its hash, the game
// settings, the `b` flag). Its member names are the JSON keys of the login
// reply, so its text reads back as a login reply.

#include <optional>
#include <string>

#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp::Protocol {

struct Cache_S2C_reg_login_data {
    double must_delay = 0;
    Text uid;
    int32_t login_cnt = 0;
    int32_t login_days = 0;
    std::string ip_country;
    std::string country;
    Text rc;
    Text rating_ui;
    std::optional<Update> update;
    Text ui;
    Text unlock_game;
    bool b = false;
    Text invite_code;
    int32_t now = 0;
    int32_t reg_time = 0;
    std::optional<Basic> basic;
    std::optional<Personal> personal;
    double gifts_credit_exchange_rate = 0;
    double tz = 0;
    bool need_app_list = false;
    std::optional<InviteWakeup> invite_wakeup;
    Text conf_hash;
    std::optional<Conf> conf;
    Text game_settings_url;
    std::optional<GameSettingsInfo> game_settings_info;
    std::optional<S2C_info_data> extra_fields;
    ZC_JSON_RECORD(Cache_S2C_reg_login_data, must_delay, uid, login_cnt, login_days, ip_country, country, rc,
                   rating_ui, update, ui, unlock_game, b, invite_code, now, reg_time, basic, personal,
                   gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, conf_hash, conf,
                   game_settings_url, game_settings_info, extra_fields);
};

struct Cache_S2C_reg_login {
    std::string type;
    std::string err;
    std::string json;  // the reply's raw JSON as it was received
    std::optional<Cache_S2C_reg_login_data> data;
    ZC_JSON_RECORD(Cache_S2C_reg_login, type, err, json, data);
};

}  // namespace ProjectApp::Protocol
