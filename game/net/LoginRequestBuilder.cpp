/*
 * Writes the login request section by section into the caller's payload, taking device facts from
 * the platform channel and the rest from stored data, the screen, the clock and the options. The
 * device, route, id and extra-name sections are created anew by emplace, so a payload filled
 * before keeps nothing of its earlier ones. The hashes of cached settings are left to
 * LoginWssConfig and LoginLocalData, and a closing log line reports the outcome.
 */
#include "game/net/LoginRequestBuilder.h"

#include <optional>
#include <string>

#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/time/TimeMgr.h"
#include "framework/ui/UIDefine.h"
#include "game/net/LoginLocalData.h"
#include "game/net/LoginWssConfig.h"
#include "platform/Channel.h"
#include "platform/NativeTextLog.h"

namespace ProjectApp::LoginRequestBuilder {

using ZendricCore::LogUtil;

namespace {

constexpr const char* kTag = "[LoginRequestBuilder]";

std::string Presence(const Protocol::Text& value) {
    return value ? "present" : "absent";
}

}  // namespace

void Build(Protocol::C2S_reg_login_data& payload, const BuildOptions& options) {
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    if (!channel) LogUtil::LogWarning(std::string(kTag) + "No platform channel: the device facts stay empty");

    // 1. Version code, package id and debug flag.
    payload.ver_code = channel ? channel->ver_code() : 0;
    payload.pg = channel ? channel->pg() : std::string();
    payload.d = channel && channel->debug();

    // 2. The device record.
    Protocol::Info& info = payload.info.emplace();
    if (channel) {
        info.lang = channel->lang();
        info.ver = channel->ver();
        info.dev_fac = channel->dev_fac();
        info.channel = channel->channel();
        info.ver_code = channel->ver_code();
        info.sdk_int = channel->sdk_int();
    }
    // Taken from the payload, so both places carry the same package id, with or without a channel.
    info.pg = payload.pg;
    info.resolution = ZendricCore::ScreenConst::Get().ScreenSizeText;
    if (channel) {
        info.dev_model = channel->dev_model();
        info.network = channel->network();
    }
    info.tz = ZendricCore::TimeMgr::GetTimeZoneHours();
    if (channel) {
        info.imsi = channel->imsi();
        info.os_ver = channel->os_ver();
    }

    // 3. The network route.
    std::vector<std::string>& route = payload.network_config.emplace();
    // With neither flag set the list is present but empty.
    if (options.route.proxy) route.emplace_back("Proxy");
    if (options.route.vpn) route.emplace_back("VPN");

    // 4. The device ids.
    Protocol::CryptInfo& crypt = payload.crypt_info.emplace();
    // Comes from the device's own store, so it is asked for without a channel too. The reference
    // crypt is used again for the device hash and the log line below, so crypt_info must not be
    // emplaced a second time.
    crypt.uid = LoginLocalData::GetLocalUid();
    if (channel) {
        crypt.umid = channel->umid();
        crypt.idfa = channel->idfa();
        crypt.aid = channel->aid();
    }

    // 5. The sections asked for besides the login's own.
    std::vector<std::string>& extra = payload.extra_fields.emplace();
    extra = {kInviteWakeupField, kInviteField, kRedeemSpecCoinHistoryField};
    if (options.askSpecCoinSections) {
        extra.emplace_back(kSpecCoinsField);
        extra.emplace_back(kSpecCoinRecordsField);
    }
    // Appended as given: a name already in the list appears twice.
    extra.insert(extra.end(), options.extraInfoFields.begin(), options.extraInfoFields.end());

    // 6. The device hash.
    if (channel) crypt.hash = channel->hash();

    // 7. The server always sends its game settings (or says they are current).
    payload.game_settings = true;

    // 8. A binary connection cannot carry the settings inline.
    if (ZendricCore::AppRunFlags::IsConnectionTextMode()) {
        // The record is made with its zip flag before FillRequestHash runs, which adds the hash to
        // it, or leaves the hash out when no held file reads back.
        payload.game_settings_info.emplace().zip = true;
        LoginWssConfig::FillRequestHash(payload);
    } else {
        payload.game_settings_info.reset();
    }

    // 9. The cached operation configuration, when it can be used.
    payload.conf_hash.reset();
    LoginLocalData::FillConfHash(payload);

    // The ids are masked and the two hashes shown only as present or absent. In binary mode the
    // settings hash reads absent, since its record was reset.
    LogUtil::LogFormat(
        "{0}Build pg:{1} ver_code:{2} uid:{3} aid:{4} conf_hash:{5} settings_hash:{6}", kTag,
        payload.pg.value_or(""), payload.ver_code,
        crypt.uid ? ZendricPlugin::NativeTextLog::Masked(*crypt.uid) : std::string("absent"),
        ZendricPlugin::NativeTextLog::Masked(crypt.aid.value_or("")), Presence(payload.conf_hash),
        Presence(payload.game_settings_info ? payload.game_settings_info->hash : std::nullopt));
}

}  // namespace ProjectApp::LoginRequestBuilder
