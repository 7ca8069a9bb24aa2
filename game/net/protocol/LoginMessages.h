#pragma once
// The login request and reply (`C2S_reg_login`, `S2C_reg_login`) with their
// records, the heartbeat pair and the server's unasked notices. One header for
// the login topic; the login reply's payload `S2C_reg_login_data` is its main
// record.
//
// The reply's player record and game data are held as JSON here; the player
// data code reads them into its own records, which this layer does not see.

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"
#include "game/net/protocol/OperationConfig.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp::Protocol {

struct Info {
    Text pg;
    Text ver;
    int32_t ver_code = 0;
    int32_t sdk_int = 0;
    Text lang;
    Text dev_fac;
    Text dev_model;
    Text network;
    Text resolution;
    Text channel;
    Text imsi;
    int32_t tz = 0;
    Text os_ver;
    ZC_JSON_RECORD(Info, pg, ver, ver_code, sdk_int, lang, dev_fac, dev_model, network, resolution, channel, imsi, tz,
                   os_ver);
};

struct CryptInfo {
    Text aid;
    Text rc;
    Text umid;
    Text idfa;
    Text hash;
    // Null on a first login.
    Text uid;
    ZC_JSON_RECORD(CryptInfo, aid, rc, umid, idfa, hash, uid);
};

struct GameSettingsReqInfo {
    Text hash;
    bool zip = false;
    ZC_JSON_RECORD(GameSettingsReqInfo, hash, zip);
};

struct C2S_reg_login_data {
    Text pg;
    int32_t ver_code = 0;
    std::optional<Info> info;
    std::optional<CryptInfo> crypt_info;
    List<std::string> network_config;
    Text conf_hash;
    bool d = true;
    bool relogin = false;
    bool game_settings = false;
    std::optional<GameSettingsReqInfo> game_settings_info;
    List<std::string> extra_fields;
    ZC_JSON_RECORD(C2S_reg_login_data, pg, ver_code, info, crypt_info, network_config, conf_hash, d, relogin,
                   game_settings, game_settings_info, extra_fields);
};

struct Update {
    bool must = false;
    std::string ver;
    std::string pg;
    std::string log;
    Text url;
    Text md5;
    ZC_JSON_RECORD(Update, must, ver, pg, log, url, md5);
};

struct GameSettingsInfo {
    Text hash;
    Text zip;
    int32_t cur_ver = 0;
    int32_t latest_ver = 0;
    ZC_JSON_RECORD(GameSettingsInfo, hash, zip, cur_ver, latest_ver);
};

struct S2C_reg_login_data {
    std::string type;
    int32_t invite_count = 0;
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
    JsonValue preferences;
    JsonValue game_data;
    double gifts_credit_exchange_rate = 0;
    double tz = 0;
    bool need_app_list = false;
    std::optional<InviteWakeup> invite_wakeup;
    Text conf_hash;
    std::optional<Conf> conf;
    Text game_settings_url;
    std::optional<GameSettingsInfo> game_settings_info;
    std::optional<S2C_info_data> extra_fields;
    std::optional<DailySignInConf> daily_sign_in;
    ZC_JSON_RECORD(S2C_reg_login_data, type, invite_count, must_delay, uid, login_cnt, login_days, ip_country, country,
                   rc, rating_ui, update, ui, unlock_game, b, invite_code, now, reg_time, basic, personal, preferences,
                   game_data, gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, conf_hash, conf,
                   game_settings_url, game_settings_info, extra_fields, daily_sign_in);
};

QX_C2S_MESSAGE(C2S_reg_login, C2S_reg_login_data);

struct S2C_reg_login : S2CJsonProto<S2C_reg_login_data> {
    // Which successful login reply of this run this is, 1 for the first; set by
    // the login controller, not part of the wire object.
    int32_t sequenceNumber = 0;

    S2C_reg_login() : S2CJsonProto<S2C_reg_login_data>("S2C_reg_login") {}
    ZC_JSON_DERIVED_RECORD(S2C_reg_login, S2CJsonProto<S2C_reg_login_data>);
};

// No message carries it: the heartbeat's `data` is always null.
struct C2S_heartbeat_data {
    ZC_JSON_RECORD(C2S_heartbeat_data);
};

struct S2C_heartbeat_data {
    int32_t time = 0;
    ZC_JSON_RECORD(S2C_heartbeat_data, time);
};

QX_C2S_MESSAGE(C2S_heartbeat, C2S_heartbeat_data);
QX_S2C_MESSAGE(S2C_heartbeat, S2C_heartbeat_data);
QX_S2C_MESSAGE(S2C_except, JsonValue);
QX_S2C_MESSAGE(S2C_unlogined, JsonValue);

}  // namespace ProjectApp::Protocol
