/*
 * Checks what a login leaves on the device: that it reads back, that it is not legible on disk,
 * and which event removes which part of it. The tests mostly fill the store through
 * WriteEverything, cause one event and look at what is left; the events are a forgotten account, a
 * changed app version and a damaged file. The fixture sets the cipher key and creates the folders
 * before any save. It also drops the configuration held in memory, so one test cannot see that of
 * another. CheckVersion gets its app version from a channel that a test swaps to play an update.
 */
#include "game/net/LoginLocalData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "framework/core/AppStrings.h"
#include "framework/core/PathConst.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/PrefsKeyConst.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace {

namespace fs = std::filesystem;
namespace LoginLocalData = ProjectApp::LoginLocalData;
namespace Protocol = ProjectApp::Protocol;
using ProjectApp::GameData;
using ProjectApp::Preferences;
using ProjectApp::PrefsKeyConst;
using ZendricCore::PathConst;
using ZendricCore::PrefsUtil;

// Reports a fixed version name and code. Both are set at construction, so a test plays an app
// update by installing a new channel.
class VersionChannel : public ZendricPlugin::BaseChannel {
public:
    VersionChannel(std::string name, int32_t code) : name_(std::move(name)), code_(code) {}
    std::string ver() override { return name_; }
    int32_t ver_code() override { return code_; }

private:
    std::string name_;
    int32_t code_;
};

// Reads the file as it lies on disk, without deciphering. A missing file gives an empty text, in
// which no plain word can be found, so a caller has to check for emptiness first.
std::string ReadRaw(const std::string& path) {
    return engine::Files::ReadText(path).value_or("");
}

// Fills the fields that the cached reply keeps as well as those it must leave out; a field that is
// absent after reading back was then really dropped and not just never set. The marker texts are
// unusual enough to be searched for in the raw files.
Protocol::S2C_reg_login MakeReply() {
    Protocol::S2C_reg_login reply;
    // The reply's JSON text is kept apart from the parsed fields and need not match them; the
    // first test expects it back unchanged.
    reply.SetJson(R"({"type":"S2C_reg_login"})");
    Protocol::S2C_reg_login_data& d = reply.data.emplace();
    d.uid = "u-marker-5521";
    d.invite_code = "INVITE-MARKER";
    d.login_cnt = 7;
    d.b = true;
    d.conf_hash = "conf-hash-1";
    d.conf.emplace().lucky_spin.emplace().max = 9;
    d.game_settings_url = "https://settings.example/20220507150813.json";
    d.game_settings_info.emplace().hash = "h";
    d.preferences = ZendricCore::JsonValue::Parse(R"({"data_ver":3})").value();
    return reply;
}

class LoginLocalDataTest : public qxtest::FrameworkTest {
protected:
    // The cipher key comes first, as the saves and reads of the tests depend on it, and the
    // folders must exist before a file is written into them.
    LoginLocalDataTest() {
        ZendricCore::AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        LoginLocalData::ResetCachedConf();
        LoginLocalData::EnsureDirectories();
    }
    ~LoginLocalDataTest() override {
        ZendricPlugin::Channel::Dispose();
        LoginLocalData::ResetCachedConf();
    }

    // Calling it again replaces the channel, so the next CheckVersion sees the new version.
    void UseVersion(const std::string& name, int32_t code) {
        ZendricPlugin::Channel::Init(std::make_unique<VersionChannel>(name, code));
    }
    // The callers give the server's record and the device's different versions and dates (4 and
    // "server-day", 5 and "device-day"), so reading the wrong file shows in the value.
    static Preferences Record(int64_t version, const std::string& date) {
        Preferences record;
        record.data_ver = version;
        record.date = date;
        return record;
    }
    // Every cache file and a file in each settings folder and the log folder.
    static void WriteEverything() {
        LoginLocalData::SaveOperationConfig(MakeReply());
        LoginLocalData::SaveS2CLoginMsgLocalCache(MakeReply());
        LoginLocalData::SaveServerPreferencesCache(Record(4, "server-day"));
        LoginLocalData::SaveLocalPreferencesCache(Record(5, "device-day"));
        GameData game;
        game.data_ver = 11;
        LoginLocalData::SaveGameDataCache(game);
        // Only the existence of these files matters, so they hold a single character and bypass
        // the cipher. The last one lies directly in the data folder and belongs to no cache, which
        // shows whether a wipe clears the folder itself or just the known files.
        for (const std::string& path :
             {PathConst::WssConfigFolder() + "Wabc.bytes",
              PathConst::ObsoleteConfigFolder() + "settings.bytes", PathConst::LogFolder() + "run.log",
              PathConst::DataFolder() + "stray.bytes"}) {
            ASSERT_TRUE(engine::Files::WriteAtomic(path, std::string_view("x")));
        }
    }
};

TEST_F(LoginLocalDataTest, CacheFilesReadBackAndAreNotPlainTextOnDisk) {
    EXPECT_FALSE(LoginLocalData::HasOperationConfig());
    // With nothing stored the hash stays unset rather than empty; the same request is filled again
    // below, once a configuration exists.
    Protocol::C2S_reg_login_data request;
    LoginLocalData::FillConfHash(request);
    EXPECT_FALSE(request.conf_hash.has_value());

    WriteEverything();
    for (const std::string& path :
         {PathConst::OperationConfigFile(), PathConst::CacheLoginMsgFile(),
          PathConst::CacheServerPreferencesFile(), PathConst::CacheLocalPreferencesFile(),
          PathConst::CacheLocalGameDataFile()}) {
        SCOPED_TRACE(path);
        const std::string raw = ReadRaw(path);
        // Without this check a missing file would pass the search below for nothing.
        ASSERT_FALSE(raw.empty());
        // The brace stands for any JSON object, the other words for field names and values of the
        // different files. Each file is searched for all of them.
        for (const char* plain :
             {"{", "INVITE-MARKER", "u-marker-5521", "device-day", "lucky_spin", "data_ver"}) {
            EXPECT_EQ(raw.find(plain), std::string::npos) << plain;
        }
    }

    EXPECT_TRUE(LoginLocalData::HasOperationConfig());
    EXPECT_TRUE(LoginLocalData::CanReadOperationConfig());
    LoginLocalData::FillConfHash(request);
    EXPECT_EQ(request.conf_hash, "conf-hash-1");
    // A reply without configuration gets the stored one.
    Protocol::S2C_reg_login bare;
    bare.data.emplace();
    // data is present but has no conf, which is how a server reply looks when it leaves the
    // configuration out. The stored one is filled in, recognisable by the 9 from MakeReply.
    LoginLocalData::UpdateOperationConfig(bare);
    ASSERT_TRUE(bare.data->conf && bare.data->conf->lucky_spin);
    EXPECT_EQ(bare.data->conf->lucky_spin->max, 9);

    const auto cached = LoginLocalData::ReadS2CLoginMsgLocalCache();
    ASSERT_TRUE(cached && cached->data);
    EXPECT_EQ(cached->data->uid, "u-marker-5521");
    EXPECT_EQ(cached->data->invite_code, "INVITE-MARKER");
    EXPECT_EQ(cached->data->login_cnt, 7);
    EXPECT_EQ(cached->GetJson(), R"({"type":"S2C_reg_login"})");
    // What must come fresh from the server, or has its own file, is not in the cached reply.
    EXPECT_FALSE(cached->data->b);
    EXPECT_FALSE(cached->data->conf_hash.has_value());
    EXPECT_FALSE(cached->data->conf.has_value());
    EXPECT_FALSE(cached->data->game_settings_url.has_value());
    EXPECT_FALSE(cached->data->game_settings_info.has_value());
    EXPECT_TRUE(cached->data->preferences.IsNull());
    EXPECT_TRUE(cached->data->game_data.IsNull());

    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->date, "server-day");
    EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->data_ver, 5);
    EXPECT_EQ(LoginLocalData::ReadLocalGameDataCache()->data_ver, 11);
}

TEST_F(LoginLocalDataTest, TheFirstPlayerIdIsKeptEncipheredAndNeverLogged) {
    EXPECT_FALSE(LoginLocalData::GetLocalUid().has_value());
    LoginLocalData::SetLocalUid("u-first-8841");
    // The first id wins: a second one is ignored while one is stored.
    LoginLocalData::SetLocalUid("u-second-9932");
    EXPECT_EQ(LoginLocalData::GetLocalUid(), "u-first-8841");
    const std::string stored = PrefsUtil::ReadString(PrefsKeyConst::LoginCtrl_localUid);
    // Searches for the front part alone, so a partly legible id would fail too.
    EXPECT_EQ(stored.find("u-first"), std::string::npos);
    EXPECT_FALSE(log.Contains("u-first-8841"));
    // The refused id must stay out of the log just as the stored one does.
    EXPECT_FALSE(log.Contains("u-second-9932"));
}

TEST_F(LoginLocalDataTest, ForgettingTheAccountResetsThePlayerIdAndEveryCacheOfItTogether) {
    WriteEverything();
    LoginLocalData::SetLocalUid("u-old-7710");
    // Lives in the same preference store as the player id, so it shows that only the account's own
    // entries are removed and not the whole store.
    PrefsUtil::WriteString(PrefsKeyConst::comboCount, "3");
    LoginLocalData::ForgetAccount();

    EXPECT_FALSE(LoginLocalData::GetLocalUid().has_value());
    EXPECT_FALSE(LoginLocalData::HasS2CLoginMsgLocalCache());
    EXPECT_FALSE(LoginLocalData::HasServerPreferencesCache());
    EXPECT_FALSE(LoginLocalData::ReadLocalPreferencesCache()) << "the device's record is the old account's too";
    EXPECT_FALSE(LoginLocalData::ReadLocalGameDataCache());
    // The folder itself must remain, so that the next account's caches can be saved.
    EXPECT_TRUE(fs::is_directory(PathConst::CacheFolder()));
    EXPECT_EQ(PrefsUtil::ReadString(PrefsKeyConst::comboCount), "3") << "save data shared by accounts stays";
    EXPECT_TRUE(log.Contains("[LoginLocalData]The player id and the caches of the previous account are reset"));
    EXPECT_FALSE(log.Contains("u-old-7710"));

    // The new account's id is stored as a first one.
    LoginLocalData::SetLocalUid("u-new-2204");
    EXPECT_EQ(LoginLocalData::GetLocalUid(), "u-new-2204");
}

TEST_F(LoginLocalDataTest, AVersionChangeWipesAllButTheDevicesOwnRecordsOnce) {
    struct Case {
        const char* name;
        std::string versionName;
        int32_t versionCode;
    };
    // Each case changes one half of the version against 1.0.0 with code 10, so a check that
    // compared only the name or only the code would fail one of them.
    const Case cases[] = {{"new name", "1.0.1", 10}, {"new code", "1.0.0", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the version remembered by the case before, so each case begins as a first start.
        // Otherwise the second would start with 1.0.1 on record and already see a change at 1.0.0.
        PrefsUtil::DeleteAll();
        UseVersion("1.0.0", 10);
        LoginLocalData::CheckVersion();  // the first start only remembers the version
        WriteEverything();
        LoginLocalData::CheckVersion();
        EXPECT_TRUE(LoginLocalData::HasS2CLoginMsgLocalCache()) << "the same version wiped the data";

        UseVersion(c.versionName, c.versionCode);
        LoginLocalData::CheckVersion();
        EXPECT_FALSE(LoginLocalData::HasOperationConfig());
        EXPECT_FALSE(LoginLocalData::HasS2CLoginMsgLocalCache());
        EXPECT_FALSE(LoginLocalData::HasServerPreferencesCache());
        for (const std::string& path :
             {PathConst::WssConfigFolder() + "Wabc.bytes",
              PathConst::ObsoleteConfigFolder() + "settings.bytes", PathConst::LogFolder() + "run.log",
              PathConst::DataFolder() + "stray.bytes"}) {
            EXPECT_FALSE(fs::exists(path)) << path;
        }
        // The wipe empties the folders but must leave them in place, or put them back, since later
        // saves write into them.
        for (const std::string& folder :
             {PathConst::DataFolder(), PathConst::LogFolder(), PathConst::ConfigFolder(),
              PathConst::CacheFolder(), PathConst::OperationConfigFolder(), PathConst::WssConfigFolder(),
              PathConst::ObsoleteConfigFolder()}) {
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
        }
        // The device's changes may not be on the server yet: they survive the update.
        const auto local = LoginLocalData::ReadLocalPreferencesCache();
        ASSERT_TRUE(local);
        EXPECT_EQ(local->date, "device-day");
        ASSERT_TRUE(LoginLocalData::ReadLocalGameDataCache());
        EXPECT_EQ(LoginLocalData::ReadLocalGameDataCache()->data_ver, 11);
        // The new version is now the remembered one. This is what limits the wipe to a single
        // start.
        EXPECT_EQ(PrefsUtil::ReadString(PrefsKeyConst::LoginCtrl_beforeVerName), c.versionName);
        EXPECT_EQ(PrefsUtil::ReadInt(PrefsKeyConst::LoginCtrl_beforeVerCode), c.versionCode);

        // The next start of the same version wipes nothing.
        LoginLocalData::SaveS2CLoginMsgLocalCache(MakeReply());
        LoginLocalData::CheckVersion();
        EXPECT_TRUE(LoginLocalData::HasS2CLoginMsgLocalCache());
    }
}

TEST_F(LoginLocalDataTest, ACorruptCacheFileReadsAsNoneWithALoggedErrorAndNothingElseIsLost) {
    WriteEverything();
    // reads turns each reader into a plain yes or no, because the readers return different types
    // and could not share a table otherwise.
    struct Case {
        std::string path;
        std::function<bool()> reads;
        const char* error;
    };
    const Case cases[] = {
        {PathConst::CacheLoginMsgFile(),
         [] { return LoginLocalData::ReadS2CLoginMsgLocalCache().has_value(); },
         "[LoginLocalData]ReadS2CLoginMsgLocalCache Fail!"},
        {PathConst::CacheLocalPreferencesFile(),
         [] { return LoginLocalData::ReadLocalPreferencesCache().has_value(); },
         "[LoginLocalData]ReadLocalPreferencesCache Fail!"},
        {PathConst::CacheLocalGameDataFile(),
         [] { return LoginLocalData::ReadLocalGameDataCache().has_value(); },
         "[LoginLocalData]ReadLocalGameDataCache Fail!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(engine::Files::WriteAtomic(c.path, std::string_view("not a cipher text %%%")));
        // Cleared after the damage is done and before the read, so the single error counted below
        // comes from this read alone.
        log.Clear();
        EXPECT_FALSE(c.reads());
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
        EXPECT_TRUE(fs::exists(c.path)) << "a reader must not delete what it cannot read";
    }
    // The file still exists, so this answer has to come from trying to read it and not from
    // finding it.
    EXPECT_FALSE(LoginLocalData::CanReadS2CLoginMsgLocalCache());
    // These files were not damaged. They must still be readable after the failed reads, which
    // shows that one bad file does not take the others with it.
    EXPECT_TRUE(LoginLocalData::CanReadServerPreferencesCache());
    EXPECT_TRUE(LoginLocalData::CanReadOperationConfig());
    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->date, "server-day");
}

}  // namespace
