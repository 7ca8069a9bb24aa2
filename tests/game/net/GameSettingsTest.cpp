// The server's game settings, received over the socket (LoginWssConfig) and
// by download (LoginObsoleteConfig), as the login's game-settings step.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/net/HttpTransport.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/core/NetConst.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/util/bytes/CompressUtil.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/crypto/Md5Util.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/net/LoginLocalData.h"
#include "game/net/LoginObsoleteConfig.h"
#include "game/net/LoginWssConfig.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
namespace LoginWssConfig = ProjectApp::LoginWssConfig;
namespace Protocol = ProjectApp::Protocol;
using namespace std::chrono_literals;
using namespace ZendricCore;
using ProjectApp::LoginObsoleteConfig;
using ProjectApp::PrefsKeyConst;

// The word "apple" also serves as a marker: finding it in the stored file would mean that the file
// is not enciphered.
constexpr const char* kSettings = R"({"ItemVO":[{"id":1,"name":"apple"}]})";
constexpr const char* kOtherSettings = R"({"ItemVO":[{"id":2,"name":"pear"}]})";

// MD5 of the given text. The socket tests use it as the name of the settings, the download tests
// as the checksum of the file as served.
std::string Digest(const std::string& text) {
    return Md5Util::GetMD5(text).value();
}

// Records the analytics events the channel is given.
class EventChannel : public ZendricPlugin::BaseChannel {
public:
    // The vector belongs to the fixture and has to outlive the channel, which is why the fixture
    // disposes of the channel in its destructor body, before its members go.
    explicit EventChannel(std::vector<std::pair<std::string, std::string>>* events) : events_(events) {}
    void onEventParam(const std::string& key, const std::string& value) override {
        events_->emplace_back(key, value);
    }
    // Kept as text in the same list, so that EventCount finds an event whichever of the two calls
    // reported it.
    void onEventValue(const std::string& key, int32_t value, bool) override {
        events_->emplace_back(key, std::to_string(value));
    }

private:
    std::vector<std::pair<std::string, std::string>>* events_;
};

class GameSettingsTest : public qxtest::FrameworkTest {
protected:
    GameSettingsTest() {
        AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        ZendricPlugin::Channel::Init(std::make_unique<EventChannel>(&events));
        // The query is static and refers to this fixture, so the destructor has to clear it. Tests
        // turn the network off by changing networkUp, which is read at each call.
        NetConst::NetAvailableQuery = [this] { return networkUp; };
        ProjectApp::LoginLocalData::EnsureDirectories();
        AppDispatcher::Instance().AddListener(AppMsg::GameSettingsRequest, requestListener);
    }
    ~GameSettingsTest() override {
        AppDispatcher::Instance().RemoveListener(AppMsg::GameSettingsRequest, requestListener);
        NetConst::NetAvailableQuery = nullptr;
        ZendricPlugin::Channel::Dispose();
    }

    // Stands for the rest of the login. Counting the calls, instead of setting a flag, also shows
    // a login that is continued twice.
    std::function<void()> Counter() {
        return [this] { ++continued; };
    }
    int EventCount(const std::string& key) const {
        int n = 0;
        for (const auto& [k, v] : events) n += k == key ? 1 : 0;
        return n;
    }

    std::vector<std::pair<std::string, std::string>> events;
    bool networkUp = true;
    int continued = 0;
    // Counts the GameSettingsRequest messages. The tests expect one for each attempt made while
    // the login waits, and none for the late download.
    int requestsPosted = 0;
    Action<const Payload&> requestListener{[this](const Payload&) { ++requestsPosted; }};
};

// ---- over the socket ----

Protocol::S2C_reg_login SocketReply(std::optional<std::string> hash, std::optional<std::string> zip) {
    Protocol::S2C_reg_login reply;
    Protocol::GameSettingsInfo& info = reply.data.emplace().game_settings_info.emplace();
    info.hash = std::move(hash);
    info.zip = std::move(zip);
    // The two versions differ so that the log line checked below, "Curr_Ver:3 | Latest_Ver:4",
    // would show them swapped.
    info.cur_ver = 3;
    info.latest_ver = 4;
    return reply;
}

// Hash and content both come from the plain settings, which are compressed first and then written
// as Base64.
Protocol::S2C_reg_login ValidSocketReply(const std::string& settings) {
    return SocketReply(Digest(settings), CompressUtil::CompressToBase64(settings, -1).value());
}

TEST_F(GameSettingsTest, SettingsOverTheSocketAreStoredEncipheredAndNamedInTheNextRequest) {
    // Applied first so that the second call has an older file to replace; the test then checks
    // that this one is gone.
    LoginWssConfig::Apply(ValidSocketReply(kOtherSettings), Counter());
    LoginWssConfig::Apply(ValidSocketReply(kSettings), Counter());
    EXPECT_EQ(continued, 2);

    const std::string hash = Digest(kSettings);
    const std::string path = PathConst::WssGameConfigFileFor(hash);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(engine::Files::ReadText(path)->find("apple"), std::string::npos) << "stored in the clear";
    EXPECT_FALSE(fs::exists(PathConst::WssGameConfigFileFor(Digest(kOtherSettings)))) << "at most one file";
    // The hash is both part of the file's path and the key of its cipher, so the file can be read
    // back only with the right stored hash.
    EXPECT_EQ(ChannelStringCipher::Decrypt(path, *engine::Files::ReadText(path), hash), kSettings);
    EXPECT_EQ(PrefsUtil::ReadString(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash), hash);
    // Settings from the socket carry a "W" before their hash, while downloaded ones use the bare
    // file name. The prefix keeps the two sources apart.
    EXPECT_EQ(AppSetting::ClientConfigName, "W" + hash);
    EXPECT_EQ(AppSetting::ClientConfigKey, hash);
    EXPECT_TRUE(LoginWssConfig::HasLocalConfig());
    EXPECT_TRUE(LoginWssConfig::CanReadLocalConfig());
    EXPECT_TRUE(log.Contains("[LoginWssConfig]WssGameConfig Curr_Ver:3 | Latest_Ver:4"));

    // Nothing newer: the stored settings stay.
    LoginWssConfig::Apply(SocketReply(Digest(kOtherSettings), ""), Counter());
    EXPECT_EQ(continued, 3);
    EXPECT_TRUE(fs::exists(path));

    // Emptied as at a new start, so that the check at the end shows FillRequestHash setting the
    // name again from what is stored.
    AppSetting::ClientConfigName.clear();
    Protocol::C2S_reg_login_data request;
    LoginWssConfig::FillRequestHash(request);
    ASSERT_TRUE(request.game_settings_info);
    EXPECT_EQ(request.game_settings_info->hash, hash);
    EXPECT_EQ(AppSetting::ClientConfigName, "W" + hash);
}

TEST_F(GameSettingsTest, AFolderWhereTheSettingsFileBelongsIsMovedAsideAndTheSettingsAreStored) {
    const std::string hash = Digest(kSettings);
    const std::string path = PathConst::WssGameConfigFileFor(hash);
    // The inner folder makes the obstacle non-empty, so it could not be cleared away by a simple
    // fs::remove.
    fs::create_directories(fs::path(path) / "inner");
    LoginWssConfig::Apply(ValidSocketReply(kSettings), Counter());
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(ChannelStringCipher::Decrypt(path, *engine::Files::ReadText(path), hash), kSettings);
    EXPECT_TRUE(LoginWssConfig::CanReadLocalConfig());
    EXPECT_EQ(AppSetting::ClientConfigName, "W" + hash);
    EXPECT_EQ(log.Count(engine::LogType::Error, "was moved aside"), 1);
}

// The hash is the server's name for its settings: any plain file name will
// do, and nothing compares it with the content.
TEST_F(GameSettingsTest, SettingsOverTheSocketAreStoredUnderAnyHashThatIsAPlainFileName) {
    const std::string zip = CompressUtil::CompressToBase64(kOtherSettings, -1).value();
    // Neither name is the MD5 of the content: the first does not look like a digest, and the
    // second is the digest of a different text. Both have to work, which rules out a hidden
    // comparison.
    for (const std::string& hash : {std::string("settings-v7"), Digest("something else")}) {
        SCOPED_TRACE(hash);
        LoginWssConfig::Apply(SocketReply(hash, zip), Counter());
        const std::string path = PathConst::WssGameConfigFileFor(hash);
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(ChannelStringCipher::Decrypt(path, *engine::Files::ReadText(path), hash), kOtherSettings);
        EXPECT_EQ(PrefsUtil::ReadString(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash), hash);
        EXPECT_EQ(AppSetting::ClientConfigName, "W" + hash);
        EXPECT_TRUE(LoginWssConfig::CanReadLocalConfig());
        Protocol::C2S_reg_login_data request;
        LoginWssConfig::FillRequestHash(request);
        ASSERT_TRUE(request.game_settings_info);
        EXPECT_EQ(request.game_settings_info->hash, hash);
    }
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[LoginWssConfig]WssGameConfig refused"), 0);
}

TEST_F(GameSettingsTest, SettingsOverTheSocketWithoutAPlainNameOrThatDoNotInflateAreRefused) {
    // Puts valid settings in place first, so that each refusal can be checked against something
    // that must survive it.
    LoginWssConfig::Apply(ValidSocketReply(kSettings), Counter());
    const std::string held = Digest(kSettings);
    const std::string zip = CompressUtil::CompressToBase64(kOtherSettings, -1).value();
    struct Case {
        const char* name;
        Protocol::S2C_reg_login reply;
    };
    // The first three rows pair a usable zip with an unusable or missing name. The last has a
    // fitting name and fails on its content alone.
    const Case cases[] = {
        {"a path", SocketReply("../../escape", zip)},
        {"a hidden name", SocketReply(".hidden", zip)},
        {"no hash", SocketReply(std::nullopt, zip)},
        {"does not inflate", SocketReply(Digest(kOtherSettings), "bm90IHpsaWI=")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const int before = continued;
        LoginWssConfig::Apply(c.reply, Counter());
        // A refusal must not hold up the login: the continuation still runs, and only once.
        EXPECT_EQ(continued, before + 1);
        EXPECT_GE(log.Count(engine::LogType::Error, "[LoginWssConfig]WssGameConfig refused"), 1);
        EXPECT_EQ(PrefsUtil::ReadString(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash), held);
        EXPECT_EQ(AppSetting::ClientConfigName, "W" + held);
        EXPECT_TRUE(LoginWssConfig::CanReadLocalConfig());
        // Only the held file may be in the folder, so a partly written or temporary file left by a
        // refusal also fails here.
        ASSERT_EQ(
            std::distance(fs::directory_iterator(PathConst::WssConfigFolder()), fs::directory_iterator{}), 1);
    }
    // The count above covers the socket settings folder alone; this looks for the file of the path
    // row outside it.
    EXPECT_FALSE(fs::exists(PathConst::ConfigFolder() + "escape.bytes"));
}

// ---- by download ----

class GameSettingsDownloadTest : public GameSettingsTest {
protected:
    // The file name in the address, without its extension, becomes both the name of the stored
    // file and ClientConfigName.
    static constexpr const char* kName = "20230101000000";
    GameSettingsDownloadTest() {
        EXPECT_TRUE(server.Start());
        url = server.Url("http", std::string("/cfg/") + kName + ".json");
        // Enciphered with the name and the address, so the stored file belongs to the address it
        // came from.
        served = JsonEncryptUtil::EncryptText(kName, kSettings, url).value();
    }
    ~GameSettingsDownloadTest() override {
        // Ended before the server, so that a late download still pending cannot start against a
        // stopped server.
        settings.reset();
        server.Stop();
        EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(3s));
    }

    Protocol::S2C_reg_login Reply(std::optional<std::string> hash = std::nullopt) const {
        Protocol::S2C_reg_login reply;
        reply.data.emplace().game_settings_url = url;
        // Without a hash the reply has no game_settings_info at all, and the downloaded file is
        // accepted unchecked.
        if (hash) reply.data->game_settings_info.emplace().hash = *hash;
        return reply;
    }
    std::string StoredFile() const { return PathConst::ObsoleteConfigFolder() + kName + ".bytes"; }
    bool WaitFor(const std::function<bool()>& done) { return qxtest::PumpUntil(*host, done); }
    // Runs frames of 1/30 s on the virtual clock.
    void Advance(float seconds) {
        // Moves only the virtual clock, while sockets work in real time. That is why the tests
        // follow it with PumpFor or WaitFor before they look at the server or the file.
        for (float t = 0; t < seconds; t += 1.0f / 30) Frame(1.0f / 30);
    }

    qxtest::LoopbackServer server;
    std::string url;
    std::string served;
    // Optional so that the destructor can end it early, ahead of the server.
    std::optional<LoginObsoleteConfig> settings{std::in_place};
};

TEST_F(GameSettingsDownloadTest, ADownloadedFileIsStoredAsReceivedAndNotFetchedAgain) {
    server.SetFile(std::string("/cfg/") + kName + ".json", served);
    // The digest is that of the enciphered bytes as served, not of the plain settings inside them.
    settings->Apply(Reply(Digest(served)), Counter());
    ASSERT_TRUE(WaitFor([&] { return continued > 0; }));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(requestsPosted, 1);
    EXPECT_EQ(engine::Files::ReadText(StoredFile()), served);
    EXPECT_EQ(LoginObsoleteConfig::GetLocalUrl(), url);
    EXPECT_TRUE(LoginObsoleteConfig::HasLocalConfig());
    EXPECT_TRUE(LoginObsoleteConfig::CanReadLocalConfig());
    EXPECT_EQ(AppSetting::ClientConfigName, kName);
    EXPECT_EQ(EventCount("game_settings_url_request"), 1);
    EXPECT_EQ(EventCount("game_settings_url_success"), 1);
    EXPECT_EQ(EventCount("game_settings_url_fail"), 0);
    EXPECT_FALSE(log.Contains("/cfg/")) << "the address's path is logged";

    // The same address with its file held: no download.
    settings->Apply(Reply(), Counter());
    // Checked without pumping a frame: with the file already held, Apply continues the login
    // before it returns.
    EXPECT_EQ(continued, 2);
    // The built-in version: no download, and the shipped tables are read.
    AppSetting::ClientConfigVersion = "20220507150813";
    Protocol::S2C_reg_login builtIn;
    builtIn.data.emplace().game_settings_url = server.Url("http", "/cfg/20220507150813.json");
    settings->Apply(builtIn, Counter());
    EXPECT_EQ(continued, 3);
    // An empty name stands for the built-in tables, so the name of the earlier download has to be
    // cleared.
    EXPECT_TRUE(AppSetting::ClientConfigName.empty());
    // Gives a stray request time to reach the server before the count is checked.
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(server.httpCount(), 1);
    EXPECT_EQ(requestsPosted, 1);
}

TEST_F(GameSettingsDownloadTest, AFolderWhereTheDownloadedFileBelongsIsMovedAsideAndTheFileIsStored) {
    fs::create_directories(fs::path(StoredFile()) / "inner");
    server.SetFile(std::string("/cfg/") + kName + ".json", served);
    settings->Apply(Reply(Digest(served)), Counter());
    ASSERT_TRUE(WaitFor([&] { return continued > 0; }));
    EXPECT_EQ(continued, 1);
    // The folder is moved aside within the first attempt, so no second download is needed.
    EXPECT_EQ(server.httpCount(), 1);
    EXPECT_EQ(engine::Files::ReadText(StoredFile()), served);
    EXPECT_TRUE(LoginObsoleteConfig::CanReadLocalConfig());
    EXPECT_EQ(AppSetting::ClientConfigName, kName);
    EXPECT_EQ(log.Count(engine::LogType::Error, "was moved aside"), 1);
}

TEST_F(GameSettingsDownloadTest, AFileThatDoesNotMatchTheRepliesHashIsRefusedAndTheLoginGoesOnOnce) {
    server.SetFile(std::string("/cfg/") + kName + ".json", served);
    // The server answers each request properly, so the hash is the only reason to refuse the file.
    settings->Apply(Reply(Digest("another file")), Counter());
    ASSERT_TRUE(WaitFor([&] { return continued > 0; }));
    // Frames after the first continuation, in which a second one would show up.
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(settings->attempts(), LoginObsoleteConfig::maxAttempts);
    EXPECT_EQ(requestsPosted, 2);
    EXPECT_FALSE(fs::exists(StoredFile()));
    // The address is stored only along with its file. If it stayed behind here, it would name a
    // file that does not exist.
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeyConst::LoginCtrl_configLocalUrl));
    EXPECT_EQ(log.Count(engine::LogType::Error, "does not match its hash"), 2);
    EXPECT_TRUE(AppSetting::ClientConfigName.empty()) << "the built-in settings must stand";
}

TEST_F(GameSettingsDownloadTest, AfterTwoFailuresWithTheNetworkUpOneMoreDownloadFollowsTenSecondsLater) {
    // The server has no file at this address yet, so both attempts fail although the network is
    // reported as up.
    settings->Apply(Reply(), Counter());
    ASSERT_TRUE(WaitFor([&] { return continued > 0; }));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(EventCount("game_settings_url_request"), 2);
    EXPECT_EQ(EventCount("game_settings_url_fail"), 2);
    EXPECT_TRUE(AppSetting::ClientConfigName.empty());
    EXPECT_TRUE(settings->IsLateDownloadPending());
    server.SetFile(std::string("/cfg/") + kName + ".json", served);
    // 9.5 s is short of the ten seconds, so the count stays at the two failed requests. The
    // further 0.6 s makes 10.1 s and sets off the late download.
    Advance(9.5f);
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(server.httpCount(), 2);
    Advance(0.6f);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(StoredFile()); }));
    // The login went on long ago; the late download must neither continue it again nor post
    // another request.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(requestsPosted, 2);
    EXPECT_TRUE(log.Contains("[LoginObsoleteConfig]Save Update Config Succeed"));
    // Stored for the next run only: this run's tables stay the built-in ones.
    EXPECT_TRUE(AppSetting::ClientConfigName.empty());
}

TEST_F(GameSettingsDownloadTest, ADownloadThatFailedWithTheNetworkDownIsMadeWhenTheNetworkReturns) {
    // Changes only the answer of the query. The loopback server can still be reached, and the
    // downloads fail because it has no file yet.
    networkUp = false;
    settings->Apply(Reply(), Counter());
    ASSERT_TRUE(WaitFor([&] { return continued > 0; }));
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(continued, 1) << "the login must go on without the settings";
    EXPECT_TRUE(AppSetting::ClientConfigName.empty());
    EXPECT_TRUE(settings->IsLateDownloadPending());
    // Longer than the ten seconds of the timed retry, which shows that with the network down the
    // retry waits for the connection and not for the clock.
    Advance(12);
    EXPECT_EQ(server.httpCount(), 2) << "nothing is tried while the network is down";

    // Set before the message goes out, so that the query already reports the network as up when
    // the download is started.
    networkUp = true;
    server.SetFile(std::string("/cfg/") + kName + ".json", served);
    ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetConnected, Payload(true));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(StoredFile()); }));
    EXPECT_FALSE(settings->IsLateDownloadPending());
    EXPECT_EQ(continued, 1);
    // The address is now stored with its file, so a later reply with the same address needs no
    // download.
    EXPECT_EQ(LoginObsoleteConfig::GetLocalUrl(), url);
}

}  // namespace
