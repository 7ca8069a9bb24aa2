#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/PathConst.h"
#include "framework/time/TimeMgr.h"
#include "framework/ui/UIDefine.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/net/LoginRequestBuilder.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::PrefsKeyConst;
using ZendricCore::JsonEncryptUtil;
using ZendricCore::PathConst;
using ZendricCore::PrefsUtil;
namespace Builder = ProjectApp::LoginRequestBuilder;
namespace Protocol = ProjectApp::Protocol;

constexpr const char* kUid = "u-7731904466";
constexpr const char* kAid = "aid-5c2e91f04b7d";
constexpr const char* kUmid = "umid-0a9f3e12c8";
constexpr const char* kIdfa = "idfa-8d41be7a90";
constexpr const char* kConfHash = "c0nfhash81";
constexpr const char* kSettingsHash = "5e771c9a42d0b8e613f2a4c7d9e0b1a3";  // a content digest, as the server names its settings

// A device whose every bridge answer is fixed, recording the calls in order.
class ScriptedLoginChannel : public ZendricPlugin::BaseChannel {
public:
    explicit ScriptedLoginChannel(std::vector<std::string>& calls) : calls_(calls) {}

    std::string pg() override { return Note("pg", "com.example.merge"); }
    int32_t ver_code() override { return Note("ver_code", 57); }
    std::string ver() override { return Note("ver", "1.5.7"); }
    std::string lang() override { return Note("lang", "pt-BR"); }
    std::string dev_fac() override { return Note("dev_fac", "Acme"); }
    std::string channel() override { return Note("channel", "gp"); }
    int32_t sdk_int() override { return Note("sdk_int", 33); }
    std::string dev_model() override { return Note("dev_model", "A-100"); }
    std::string network() override { return Note("network", "wifi"); }
    std::string imsi() override { return Note("imsi", "72410"); }
    std::string os_ver() override { return Note("os_ver", "13"); }
    std::string umid() override { return Note("umid", kUmid); }
    std::string idfa() override { return Note("idfa", kIdfa); }
    std::string aid() override { return Note("aid", kAid); }
    std::string hash() override { return Note("hash", "apkhash"); }
    bool debug() override { return Note("debug", true); }

private:
    template <typename T>
    T Note(const char* call, T answer) {
        calls_.emplace_back(call);
        return answer;
    }
    std::vector<std::string>& calls_;
};

class LoginRequestTest : public qxtest::FrameworkTest {
protected:
    LoginRequestTest() {
        // The text cipher of the stored player id.
        ZendricCore::AppConst::AesKey = "0123456789abcdef";
        ZendricCore::AppConst::AesIv = "fedcba9876543210";
        ZendricPlugin::Channel::Init(std::make_unique<ScriptedLoginChannel>(calls));
        calls.clear();
    }
    ~LoginRequestTest() override {
        ZendricPlugin::Channel::Dispose();
        ZendricCore::AppConst::AesKey.clear();
        ZendricCore::AppConst::AesIv.clear();
    }

    static void StoreUid() {
        PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_localUid,
                               *JsonEncryptUtil::EncryptText({}, kUid, {}));
    }
    static void StoreConf() {
        std::filesystem::create_directories(PathConst::OperationConfigFolder());
        Protocol::Conf conf;
        ASSERT_TRUE(JsonEncryptUtil::WriteObjectToFile(PathConst::OperationConfigFile(), conf, kConfHash));
        PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_operationConfigLocalHash, kConfHash);
    }
    static void StoreSettings(const std::string& text) {
        std::filesystem::create_directories(PathConst::WssConfigFolder());
        ASSERT_TRUE(JsonEncryptUtil::WriteTextToFile(PathConst::WssGameConfigFileFor(kSettingsHash), text,
                                                     kSettingsHash));
        PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash, kSettingsHash);
    }

    std::vector<std::string> calls;
};

TEST_F(LoginRequestTest, EveryMemberComesFromItsSourceInOrder) {
    StoreUid();
    StoreConf();
    StoreSettings(R"({"Language":[]})");
    calls.clear();

    Protocol::C2S_reg_login_data payload;
    Builder::Build(payload);

    EXPECT_EQ(calls, (std::vector<std::string>{"ver_code", "pg", "debug", "lang", "ver", "dev_fac", "channel",
                                               "ver_code", "sdk_int", "dev_model", "network", "imsi",
                                               "os_ver", "umid", "idfa", "aid", "hash"}));
    // The eleven members.
    EXPECT_EQ(payload.pg, "com.example.merge");
    EXPECT_EQ(payload.ver_code, 57);
    ASSERT_TRUE(payload.info);
    ASSERT_TRUE(payload.crypt_info);
    EXPECT_EQ(payload.network_config, std::vector<std::string>{});
    EXPECT_EQ(payload.conf_hash, kConfHash);
    EXPECT_TRUE(payload.d);
    EXPECT_FALSE(payload.relogin);  // the controller's to set
    EXPECT_TRUE(payload.game_settings);
    ASSERT_TRUE(payload.game_settings_info);
    EXPECT_EQ(payload.extra_fields,
              (std::vector<std::string>{"invite_wakeup", "invite", "redeem_spec_coin_history"}));

    const Protocol::Info& info = *payload.info;
    EXPECT_EQ(info.lang, "pt-BR");
    EXPECT_EQ(info.ver, "1.5.7");
    EXPECT_EQ(info.dev_fac, "Acme");
    EXPECT_EQ(info.channel, "gp");
    EXPECT_EQ(info.ver_code, 57);
    EXPECT_EQ(info.sdk_int, 33);
    EXPECT_EQ(info.pg, "com.example.merge");
    const ZendricCore::ScreenConst& screen = ZendricCore::ScreenConst::Get();
    EXPECT_EQ(info.resolution, std::to_string(static_cast<int>(screen.ScreenSize.x)) + "x" +
                                   std::to_string(static_cast<int>(screen.ScreenSize.y)));
    EXPECT_EQ(info.dev_model, "A-100");
    EXPECT_EQ(info.network, "wifi");
    EXPECT_EQ(info.tz, ZendricCore::TimeMgr::GetTimeZoneHours());
    EXPECT_EQ(info.imsi, "72410");
    EXPECT_EQ(info.os_ver, "13");

    const Protocol::CryptInfo& crypt = *payload.crypt_info;
    EXPECT_EQ(crypt.uid, kUid);
    EXPECT_EQ(crypt.umid, kUmid);
    EXPECT_EQ(crypt.idfa, kIdfa);
    EXPECT_EQ(crypt.aid, kAid);
    EXPECT_EQ(crypt.hash, "apkhash");
    EXPECT_FALSE(crypt.rc);

    EXPECT_EQ(payload.game_settings_info->hash, kSettingsHash);
    EXPECT_TRUE(payload.game_settings_info->zip);
    // The cached settings become the configuration loader's file.
    EXPECT_EQ(ZendricCore::AppSetting::ClientConfigServerVersion, std::string("W") + kSettingsHash);
}

TEST_F(LoginRequestTest, PersonalValuesNeverReachTheLog) {
    StoreUid();
    log.Clear();
    Protocol::C2S_reg_login_data payload;
    Builder::Build(payload);
    ASSERT_EQ(payload.crypt_info->uid, kUid);
    EXPECT_TRUE(log.Contains("[LoginRequestBuilder]Build"));
    for (const engine::LogEntry& line : log.Lines()) {
        for (const char* personal : {kUid, kAid, kUmid, kIdfa}) {
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
        }
    }
}

TEST_F(LoginRequestTest, FirstStartCarriesNoCachedIdOrHash) {
    Protocol::C2S_reg_login_data payload;
    Builder::Build(payload);
    EXPECT_FALSE(payload.crypt_info->uid);
    EXPECT_FALSE(payload.conf_hash);
    ASSERT_TRUE(payload.game_settings_info);
    EXPECT_FALSE(payload.game_settings_info->hash);
    EXPECT_TRUE(payload.game_settings_info->zip);
    EXPECT_TRUE(payload.game_settings);
}

TEST_F(LoginRequestTest, UnusableCachesAreLeftOutOfTheRequest) {
    struct Case {
        const char* name;
        void (*prepare)();
    };
    const Case cases[] = {
        {"uid that does not decipher",
         [] { PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_localUid, "not base64 !"); }},
        {"conf hash without its file",
         [] { PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_operationConfigLocalHash, kConfHash); }},
        {"conf file that does not decipher",
         [] {
             StoreConf();
             std::ofstream(PathConst::OperationConfigFile(), std::ios::trunc) << "garbage";
         }},
        {"settings hash without its file",
         [] { PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash, kSettingsHash); }},
        {"settings file that is not JSON", [] { StoreSettings("not json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsUtil::DeleteAll();
        std::filesystem::remove_all(PathConst::DataFolder());
        c.prepare();
        Protocol::C2S_reg_login_data payload;
        Builder::Build(payload);
        EXPECT_FALSE(payload.crypt_info->uid);
        EXPECT_FALSE(payload.conf_hash);
        EXPECT_FALSE(payload.game_settings_info->hash);
    }
}

TEST_F(LoginRequestTest, RouteAndSectionListsKeepTheirOrder) {
    Protocol::C2S_reg_login_data payload;
    Builder::BuildOptions options;
    options.route = {.proxy = true, .vpn = true};
    options.askSpecCoinSections = true;
    options.extraInfoFields = {"paypal_trial"};
    Builder::Build(payload, options);
    EXPECT_EQ(payload.network_config, (std::vector<std::string>{"Proxy", "VPN"}));
    EXPECT_EQ(payload.extra_fields,
              (std::vector<std::string>{"invite_wakeup", "invite", "redeem_spec_coin_history", "SPEC_COINs",
                                        "SPEC_COIN_records", "paypal_trial"}));

    options = {};
    options.route.vpn = true;
    Builder::Build(payload, options);
    EXPECT_EQ(payload.network_config, std::vector<std::string>{"VPN"});
    // The game's own switch is off.
    EXPECT_EQ(payload.extra_fields->size(), 3u);
}

TEST_F(LoginRequestTest, ASecondBuildInTheRunGivesTheSameRequest) {
    StoreUid();
    StoreConf();
    Protocol::C2S_reg_login_data first;
    Builder::Build(first);
    Protocol::C2S_reg_login_data second;
    Builder::Build(second);
    second.relogin = true;  // what the controller changes for a relogin
    first.relogin = true;
    EXPECT_EQ(ZendricCore::JsonUtil::ToJson(first), ZendricCore::JsonUtil::ToJson(second));
}

TEST_F(LoginRequestTest, BinaryModeAsksForNoSettingsRecord) {
    ZendricCore::AppRunFlags::ConnectionTextModeQuery = [] { return false; };
    Protocol::C2S_reg_login_data payload;
    Builder::Build(payload);
    EXPECT_TRUE(payload.game_settings);
    EXPECT_FALSE(payload.game_settings_info);
}

TEST_F(LoginRequestTest, WithoutAChannelTheDeviceFactsStayEmpty) {
    ZendricPlugin::Channel::Dispose();
    Protocol::C2S_reg_login_data payload;
    Builder::Build(payload);
    EXPECT_EQ(payload.pg, "");
    EXPECT_EQ(payload.ver_code, 0);
    EXPECT_FALSE(payload.d);
    EXPECT_EQ(payload.info->lang, std::nullopt);
    EXPECT_EQ(payload.crypt_info->aid, std::nullopt);
    EXPECT_TRUE(payload.game_settings);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[LoginRequestBuilder]No platform channel"), 1);
}

}  // namespace
