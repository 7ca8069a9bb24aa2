#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/AppRunFlags.h"
#include "framework/core/AppStrings.h"
#include "framework/core/NetConst.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/GameDataEventKey.h"
#include "game/data/player/GameDataField.h"
#include "game/data/player/GameDataMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ProjectApp::GameData;
using ProjectApp::GameDataMgr;
namespace Protocol = ProjectApp::Protocol;

namespace {

// The connection stand-in: records every C2S_game_data and answers with `accept`.
struct SentUploads {
    // The state is static because the sink is handed over as a plain function with no object
    // behind it. It therefore outlives a test, and the fixture's constructor resets it.
    static inline std::vector<Protocol::FieldValues> uploads;
    static inline bool accept = true;
    static bool Sink(const BaseC2SJsonProto& message) {
        // Messages of another type are answered but not recorded. An upload without data is kept
        // as an empty map, so it still counts in the size checks, and a refused upload leaves no
        // trace in the list.
        const auto* upload = dynamic_cast<const Protocol::C2S_game_data*>(&message);
        if (upload && accept) uploads.push_back(upload->data.value_or(Protocol::FieldValues{}));
        return accept;
    }
};

// The `game_data` of the login reply the test plays.
struct LoginReply {
    // While this is empty, Query returns null, which plays a login reply that has no game_data.
    static inline std::optional<JsonValue> gameData;
    static const JsonValue* Query() { return gameData ? &*gameData : nullptr; }
};

class GameDataMgrTest : public qxtest::FrameworkTest {
protected:
    GameDataMgrTest() {
        // The cache file is enciphered under the application's key and IV.
        AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        SentUploads::uploads.clear();
        SentUploads::accept = true;
        LoginReply::gameData.reset();
        Protocol::SetClientMessageSink(&SentUploads::Sink);
        GameDataMgr::SetLoginGameDataQuery(&LoginReply::Query);
        NetConst::NetAvailableQuery = [] { return true; };
        AppRunFlags::ConnectionOpenQuery = [] { return true; };
        GameDataDispatcher<int64_t>::Instance().AddListener(
            ProjectApp::GameDataEventKey::data_ver, [this](const ValueChange<int64_t>& change) {
                events.push_back("typed " + std::to_string(change.oldValue) + "->" + std::to_string(change.newValue));
            });
        DataFieldDispatcher::Instance().AddListener(ProjectApp::GameDataEventKey::data_ver,
                                                    [this](const Payload&) { events.push_back("field"); });
    }
    // Disposal comes first, while the hooks are still set, so whatever it calls finds them in
    // place. It is skipped when the test never started the manager or has already disposed it.
    ~GameDataMgrTest() override {
        if (started) GameDataMgr::Instance().Dispose();
        Protocol::SetClientMessageSink(nullptr);
        GameDataMgr::SetLoginGameDataQuery(nullptr);
        NetConst::NetAvailableQuery = nullptr;
    }

    // Runs Init and then StartUp. Cache file and server copy must be ready before this call if the
    // test wants them seen, and the started flag hands the disposal over to the destructor.
    GameDataMgr& Start() {
        GameDataMgr& mgr = GameDataMgr::Instance();
        mgr.Init();
        mgr.StartUp();
        started = true;
        return mgr;
    }
    static std::filesystem::path CacheFile() { return PathConst::CacheLocalGameDataFile(); }
    // Returns void because ASSERT_TRUE needs it. The folder is created first, as the file may be
    // the first one in it.
    static void WriteCache(int64_t dataVer) {
        std::filesystem::create_directories(CacheFile().parent_path());
        ASSERT_TRUE(JsonEncryptUtil::WriteObjectToFile(CacheFile(), GameData{dataVer}));
    }
    static std::optional<GameData> ReadCache() { return JsonEncryptUtil::ReadObjectFromFile<GameData>(CacheFile()); }
    static void ServerHolds(int64_t dataVer) { LoginReply::gameData = JsonUtil::ToJObject(GameData{dataVer}); }
    static JsonValue Number(int64_t value) {
        JsonValue json;
        json.slot().SetInt(value);
        return json;
    }
    // The flag is set before the message goes out, so listeners that run during the dispatch
    // already find the player logged in.
    static void Login() {
        AppRunFlags::SetLoggedIn(true);
        CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LoginSucceed, Payload{});
    }
    // A missing upload or field throws through at(), and a value that is not an integer gives -1,
    // which no test expects.
    static int64_t UploadedDataVer(size_t index) {
        return SentUploads::uploads.at(index).at(ProjectApp::GameDataField::data_ver).GetInt64().value_or(-1);
    }
    // Passes time in steps of one second, so a timer can be checked after each second and not only
    // at the end.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame(1.0f);
    }

    bool started = false;
    std::vector<std::string> events;
};

TEST_F(GameDataMgrTest, StartUpWithoutCacheMakesDefaultRecordAndAnnouncesIt) {
    int ready = 0;
    // The listener must be in place before Start, since the announcement is made while the manager
    // starts.
    CtrlDispatcher::Instance().AddListener(ProjectApp::CtrlMsg::GameDataReady, [&](const Payload&) { ++ready; });
    GameDataMgr& mgr = Start();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(mgr.DataVer(), 0);
    EXPECT_EQ(mgr.Record().data_ver, 0);
}

TEST_F(GameDataMgrTest, TicksWithEmptyQueuesChangeNothing) {
    WriteCache(4);
    GameDataMgr& mgr = Start();
    // Only the flag is set and no login message is sent, so the comparison with the server's copy
    // is not what gets tested. Five seconds cover several ticks of both queues.
    AppRunFlags::SetLoggedIn(true);
    Seconds(5);
    EXPECT_EQ(mgr.DataVer(), 4);
    EXPECT_TRUE(SentUploads::uploads.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(GameDataMgrTest, QueuedChangeIsSavedAndUploadedAtTheSlowTickWithVersionOneHigher) {
    WriteCache(7);
    ServerHolds(7);
    GameDataMgr& mgr = Start();
    Login();
    ASSERT_TRUE(SentUploads::uploads.empty()) << "equal copies: nothing to send";

    // The queued value equals the present one, so the step from 7 to 8 comes from the flush itself
    // and not from the value.
    mgr.QueueChange(ProjectApp::GameDataField::data_ver, Number(7));
    Seconds(1);
    EXPECT_EQ(mgr.DataVer(), 7) << "the slow queue waits for its 2 s tick";
    Seconds(1);
    EXPECT_EQ(mgr.DataVer(), 8);
    EXPECT_EQ(events, (std::vector<std::string>{"typed 7->8", "field"}));
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    EXPECT_EQ(UploadedDataVer(0), 8);
    ASSERT_TRUE(ReadCache());
    EXPECT_EQ(ReadCache()->data_ver, 8);
    // After an accepted upload the manager's picture of the server moves along to 8, which is the
    // base for the next difference.
    EXPECT_EQ(mgr.ServerCopy().Find("data_ver").GetInt64(), 8);

    // Two more slow ticks pass with an empty queue, and neither may raise the version.
    Seconds(4);
    EXPECT_EQ(mgr.DataVer(), 8) << "one queued change raises the version once";
}

TEST_F(GameDataMgrTest, FastQueueFlushesEverySecond) {
    GameDataMgr& mgr = Start();
    Login();
    // With no cache the record starts at 0. One second is enough here, where the slow queue would
    // still be waiting, and the flush turns 0 into 1.
    mgr.QueueFastChange(ProjectApp::GameDataField::data_ver, Number(0));
    Seconds(1);
    EXPECT_EQ(mgr.DataVer(), 1);
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    EXPECT_EQ(UploadedDataVer(0), 1);
}

TEST_F(GameDataMgrTest, OfflineFlushKeepsTheCacheAndTheNextLoginSendsTheDifference) {
    WriteCache(3);
    ServerHolds(3);
    GameDataMgr& mgr = Start();
    mgr.QueueChange(ProjectApp::GameDataField::data_ver, Number(3));
    // The pause message flushes the slow queue at once, with no frame run. The player is not
    // logged in, so version 4 reaches the cache file but not the connection.
    AppDispatcher::Instance().Dispatch(AppMsg::ApplicationPause, Payload(true));
    EXPECT_EQ(mgr.DataVer(), 4);
    ASSERT_TRUE(ReadCache());
    EXPECT_EQ(ReadCache()->data_ver, 4) << "saved although nothing could be sent";
    EXPECT_TRUE(SentUploads::uploads.empty());

    // Login compares the cached 4 with the server's 3 and sends the newer client copy.
    Login();
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    EXPECT_EQ(UploadedDataVer(0), 4);
}

TEST_F(GameDataMgrTest, RefusedUploadKeepsTheServerCopySoTheNextFlushSendsAgain) {
    WriteCache(1);
    ServerHolds(1);
    GameDataMgr& mgr = Start();
    Login();
    SentUploads::accept = false;
    mgr.SetAndFlush(ProjectApp::GameDataField::data_ver, Number(1));
    // The local version rises to 2 even though the upload was refused, while the server copy stays
    // at 1. That gap is what makes the next flush send again.
    EXPECT_EQ(mgr.DataVer(), 2);
    EXPECT_EQ(mgr.ServerCopy().Find("data_ver").GetInt64(), 1);

    SentUploads::accept = true;
    mgr.SetAndFlush(ProjectApp::GameDataField::data_ver, Number(2));
    // Refused uploads are not recorded, so the single entry is the second attempt, and it carries
    // version 3, not 2.
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    EXPECT_EQ(UploadedDataVer(0), 3);
    EXPECT_EQ(mgr.ServerCopy().Find("data_ver").GetInt64(), 3);
}

TEST_F(GameDataMgrTest, DiffUploadSendsOnlyMembersThatDiffer) {
    GameDataMgr& mgr = Start();
    AppRunFlags::SetLoggedIn(true);
    // The four cases of a comparison: data_ver changed, same is equal down to its nested array,
    // gone exists only in the old copy and added only in the new one.
    const JsonValue old = *JsonValue::Parse(R"({"data_ver":2,"same":{"a":[1,2]},"gone":1})");
    const JsonValue current = *JsonValue::Parse(R"({"data_ver":3,"same":{"a":[1,2]},"added":"x"})");
    EXPECT_TRUE(mgr.DiffUpload(old, current));
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    const Protocol::FieldValues& sent = SentUploads::uploads[0];
    // Only the changed and the added member travel; a member that has disappeared is not reported.
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent.count("data_ver") && sent.count("added"));

    // True means that the server holds the current state, not that something was sent.
    EXPECT_TRUE(mgr.DiffUpload(current, current)) << "nothing differs: the server holds it already";
    EXPECT_EQ(SentUploads::uploads.size(), 1u);

    // Logged out, the same difference that was sent above gives false and no upload.
    AppRunFlags::SetLoggedIn(false);
    EXPECT_FALSE(mgr.DiffUpload(old, current));
    EXPECT_EQ(SentUploads::uploads.size(), 1u);
}

// At the first login the copy with the higher data_ver wins, in either
// direction; a record that is not the cached one never beats the server's.
struct LoginCase {
    const char* name;
    std::optional<int64_t> cached;  // none: no cache file
    bool corruptCache;              // a cache file that cannot be read
    std::optional<int64_t> server;  // none: the reply has no game_data
    // The version the manager must hold after login, whichever copy it came from.
    int64_t recordAfter;
    std::optional<int64_t> uploaded;  // the data_ver uploaded, none: nothing sent
};

TEST_F(GameDataMgrTest, LoginKeepsTheCopyWithTheHigherVersion) {
    // The version alone decides: 9 beats 7 from either side, and equal copies cause no upload.
    // When the server has none, a cached 7 is sent, but a default record made for want of a
    // readable cache is not.
    const LoginCase cases[] = {
        {"server newer", 7, false, 9, 9, std::nullopt},
        {"client newer", 9, false, 7, 9, 9},
        {"equal", 7, false, 7, 7, std::nullopt},
        {"server has none", 7, false, std::nullopt, 7, 7},
        {"no cache, server has one", std::nullopt, false, 9, 9, std::nullopt},
        {"no cache, server has none", std::nullopt, false, std::nullopt, 0, std::nullopt},
        {"unreadable cache, server has one", std::nullopt, true, 5, 5, std::nullopt},
        {"unreadable cache, server has none", std::nullopt, true, std::nullopt, 0, std::nullopt},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A row may leave a cache file behind, such as version 9 from the first one, so it is
        // deleted before the next row. Removing a file that does not exist is no error here.
        std::filesystem::remove(CacheFile());
        if (c.cached) WriteCache(*c.cached);
        if (c.corruptCache) {
            std::filesystem::create_directories(CacheFile().parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the manager starts.
            std::ofstream(CacheFile()) << "not a cipher text";
        }
        LoginReply::gameData.reset();
        if (c.server) ServerHolds(*c.server);
        SentUploads::uploads.clear();
        // Logs out the previous row's player, so that the manager starts as it would before a
        // first login.
        AppRunFlags::SetLoggedIn(false);

        GameDataMgr& mgr = Start();
        Login();
        EXPECT_EQ(mgr.Record().data_ver, c.recordAfter);
        EXPECT_EQ(mgr.DataVer(), c.recordAfter);
        if (c.uploaded) {
            ASSERT_EQ(SentUploads::uploads.size(), 1u);
            EXPECT_EQ(UploadedDataVer(0), *c.uploaded);
        } else {
            EXPECT_TRUE(SentUploads::uploads.empty());
        }
        // A missing or unreadable cache counts as -1, so any server version from 0 up is newer: 5
        // > -1 means the file must now hold 5. With equal copies, 7 > 7 is false and the file is
        // not checked.
        if (c.server && *c.server > c.cached.value_or(-1)) {
            ASSERT_TRUE(ReadCache()) << "the server's record is kept on the device";
            EXPECT_EQ(ReadCache()->data_ver, *c.server);
        }
        // Each row needs a fresh start of the shared manager. The flag is cleared so that the
        // destructor does not dispose it again; if an assertion ends the test earlier, the flag is
        // still set and the destructor does the work.
        mgr.Dispose();
        started = false;
    }
}

TEST_F(GameDataMgrTest, TakingTheServerCopyAnnouncesTheNewVersion) {
    WriteCache(7);
    ServerHolds(9);
    Start();
    Login();
    // The server's 9 is taken as it is. Only a flush of local changes adds one.
    EXPECT_EQ(events, (std::vector<std::string>{"typed 7->9", "field"}));
}

TEST_F(GameDataMgrTest, DisposeBeforeFlushesPendingChanges) {
    GameDataMgr& mgr = Start();
    Login();
    mgr.QueueChange(ProjectApp::GameDataField::data_ver, Number(0));
    // No frame runs between queueing and this call, so the version can only have risen from 0 to 1
    // through this flush.
    mgr.DisposeBefore();
    EXPECT_EQ(mgr.DataVer(), 1);
    EXPECT_EQ(SentUploads::uploads.size(), 1u);
}

}  // namespace
