// The weak-network controller on the test host's virtual clock, with
// hand-made cached replies and player records and a recording connection.

#include "game/net/WeakNetworkCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppStrings.h"
#include "framework/core/NetConst.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginCtrl.h"
#include "game/net/LoginLocalData.h"
#include "game/net/LoginReplyRecords.h"
#include "game/net/LoginModel.h"
#include "game/net/NetworkErrorModel.h"
#include "game/net/WSNetMgr.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::Preferences;
using ProjectApp::WeakNetworkCtrl;
namespace LoginLocalData = ProjectApp::LoginLocalData;
namespace Protocol = ProjectApp::Protocol;

namespace {

// The connection stand-in: records every C2S_preferences and answers with `accept`.
struct SentUploads {
    // Static, because the sink is installed as a plain function pointer and cannot carry a
    // fixture. The fixture's constructor therefore has to reset both members for each test.
    static inline std::vector<Protocol::FieldValues> uploads;
    static inline bool accept = true;
    static bool Sink(const BaseC2SJsonProto& message) {
        const auto* upload = dynamic_cast<const Protocol::C2S_preferences*>(&message);
        // Other message types are let through without being recorded, and a refused upload is not
        // recorded either. An upload without data is kept as an empty set, so it still counts.
        if (upload && accept) uploads.push_back(upload->data.value_or(Protocol::FieldValues{}));
        return accept;
    }
};

// A text unlikely to turn up by chance, so a test can search the whole log for it and prove that
// the user id is not written there.
constexpr const char* kUid = "u-weak-marker-7731";

// The smallest reply the tests need. It carries no preferences: tests that merge put a record in
// themselves, while the offline login takes the records from their own cache files.
Protocol::S2C_reg_login MakeReply() {
    Protocol::S2C_reg_login reply;
    reply.SetJson(R"({"type":"S2C_reg_login"})");
    Protocol::S2C_reg_login_data& d = reply.data.emplace();
    d.uid = kUid;
    d.now = 1700000000;
    d.reg_time = 1700000000;
    d.conf_hash = "conf-hash-1";
    d.conf.emplace().lucky_spin.emplace().max = 9;
    return reply;
}

// The version decides which copy wins a merge, and the date tells afterwards which side the
// surviving record came from.
Preferences Record(int64_t version, const std::string& date, int32_t videoCount = 0) {
    Preferences record;
    record.data_ver = version;
    record.date = date;
    record.videoCount = videoCount;
    return record;
}

// Leaves a file that exists but does not parse, which the controller must treat differently from
// crashing or from reading an empty record.
void Corrupt(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "not a record";
}

class WeakNetworkCtrlTest : public qxtest::FrameworkTest {
protected:
    WeakNetworkCtrlTest() {
        AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        AppConst::IsWeakLogin = true;
        LoginLocalData::ResetCachedConf();
        // The directories must exist before a test writes its cache files.
        LoginLocalData::EnsureDirectories();
        SentUploads::uploads.clear();
        SentUploads::accept = true;
        // From here on uploads end in SentUploads, so no connection is needed to see what would be
        // sent.
        Protocol::SetClientMessageSink(&SentUploads::Sink);
        NetConst::NetAvailableQuery = [] { return true; };
        // The fixture shares ownership of the model, so a test can change shown and retry
        // directly.
        errorModel = std::make_shared<ProjectApp::NetworkErrorModel>();
        ModuleMgr::Instance().RegisterModel("NetworkErrorModel", errorModel);
        // Both messages land in one list, so tests can check their order as well as their
        // presence.
        CtrlDispatcher::Instance().AddListener(CtrlMsg::OpenNetworkError,
                                               [this](const Payload&) { seen.push_back("OpenNetworkError"); });
        CtrlDispatcher::Instance().AddListener(CtrlMsg::WeakNetworkLogin,
                                               [this](const Payload&) { seen.push_back("WeakNetworkLogin"); });
    }
    // The controllers go before the connection and the hooks they work with. The rest is
    // process-wide state that would otherwise leak into the next test. The platform channel has to
    // be disposed here too, because a test may install one that holds a reference to the fixture's
    // seen list.
    ~WeakNetworkCtrlTest() override {
        if (ctrl) ctrl->Dispose();
        if (login) login->Dispose();
        if (WSNetMgr::HasInstance()) WSNetMgr::Instance().Dispose();
        Protocol::SetClientMessageSink(nullptr);
        ZendricPlugin::Channel::Dispose();
        NetConst::NetAvailableQuery = nullptr;
        AppRunFlags::Reset();
        AppConst::IsWeakLogin = false;
        LoginLocalData::ResetCachedConf();
        ProjectApp::PreferencesMgrHooks::Reset();
    }
    using WSNetMgr = ProjectApp::WSNetMgr;

    // The returned reference is valid until ctrl is replaced or reset. Tests that start one
    // controller per row dispose and reset the previous one first, since assigning over it would
    // destroy it without Dispose.
    WeakNetworkCtrl& Start() {
        ctrl = std::make_unique<WeakNetworkCtrl>();
        ctrl->Construct();
        ctrl->Init();
        return *ctrl;
    }
    // A login controller before the weak-network one, over a connection that never opens.
    void StartLogin() {
        ModuleMgr::Instance().RegisterModel(ProjectApp::LoginModel::kModelName,
                                            std::make_shared<ProjectApp::LoginModel>());
        ModuleMgr::Instance().RegisterModel(ProjectApp::InfoModel::kModelName,
                                            std::make_shared<ProjectApp::InfoModel>());
        AppConst::ServerUrls = {"wss://one.example/"};
        WSNetMgr& net = WSNetMgr::Instance();
        // The race result is dropped, so a requested connection stays pending: connectRequested
        // can become true, but no channel is ever handed over.
        net.SetEndpointConnector([](const std::vector<std::string>&, WSNetMgr::ConnectResult) {});
        net.RegisterC2S<Protocol::C2S_reg_login>("C2S_reg_login");
        // As the game registers it: its records must read as the game's.
        net.RegisterS2C<Protocol::S2C_reg_login>("S2C_reg_login", &ProjectApp::LoginReplyRecords::Fit);
        net.Init();
        login = std::make_unique<ProjectApp::LoginCtrl>();
        login->Construct();
        login->Init();
    }
    // Sets the login flag and the connection's answer together, so that they cannot contradict
    // each other. The value is captured by copy because the query is called long after this
    // function has returned.
    static void LogIn(bool loggedIn) {
        AppRunFlags::IsLoggedIn = loggedIn;
        AppRunFlags::ConnectionOpenQuery = [loggedIn] { return loggedIn; };
    }
    // Every file an offline login is made from.
    static void WriteAllCaches(const Preferences& server, const Preferences& local) {
        LoginLocalData::SaveOperationConfig(MakeReply());
        LoginLocalData::SaveS2CLoginMsgLocalCache(MakeReply());
        LoginLocalData::SaveServerPreferencesCache(server);
        LoginLocalData::SaveLocalPreferencesCache(local);
    }
    // The stored hash "broken" matches the file name "Wbroken.bytes", so settings count as stored
    // but cannot be read. With no hash and no file the built-in settings are used, which is no
    // obstacle to an offline login.
    static void StoreUnreadableGameSettings() {
        std::filesystem::create_directories(PathConst::WssConfigFolder());
        Corrupt(PathConst::WssConfigFolder() + "Wbroken.bytes");
        PrefsUtil::WriteString(ProjectApp::PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash, "broken");
    }
    // Reads the record back out of the reply's JSON. value() throws if it does not parse, which
    // fails the test.
    static Preferences RecordOf(const Protocol::S2C_reg_login& reply) {
        return JsonUtil::FromJObject<Preferences>(reply.data->preferences).value();
    }
    bool Saw(const std::string& label) const { return std::find(seen.begin(), seen.end(), label) != seen.end(); }

    std::shared_ptr<ProjectApp::NetworkErrorModel> errorModel;
    // Declared before ctrl, so the weak-network controller is destroyed first, in the reverse of
    // the order in which they are started.
    std::unique_ptr<ProjectApp::LoginCtrl> login;
    std::unique_ptr<WeakNetworkCtrl> ctrl;
    std::vector<std::string> seen;
};

// Each row is one condition of the decision, in the order it is tested.
TEST_F(WeakNetworkCtrlTest, CanOfflineLoginFollowsItsConditionsInOrder) {
    struct Row {
        const char* name;
        std::function<void(WeakNetworkCtrl&)> arrange;
        bool expected;
    };
    const Preferences server = Record(3, "d-server");
    const Preferences local = Record(4, "d-local");
    const auto complete = [&](WeakNetworkCtrl&) { WriteAllCaches(server, local); };
    // Writes a complete set and then spoils one thing, so a row expecting false can fail for that
    // one reason only. spoil is captured by copy because it is a parameter that is gone by the
    // time the row runs, whereas the two records live as long as the test.
    const auto completeBut = [&](std::function<void()> spoil) {
        return [&, spoil](WeakNetworkCtrl&) {
            WriteAllCaches(server, local);
            spoil();
        };
    };
    const auto remove = [](std::string path) { return [path] { std::filesystem::remove(path); }; };
    const auto corrupt = [](std::string path) { return [path] { Corrupt(path); }; };
    const std::vector<Row> rows = {
        {"weak login off", [&](WeakNetworkCtrl& c) { complete(c); AppConst::IsWeakLogin = false; }, false},
        {"logged in", [&](WeakNetworkCtrl& c) { complete(c); LogIn(true); }, false},
        {"already offline, nothing cached", [](WeakNetworkCtrl& c) { c.SetWeakMode(true); }, true},
        {"nothing cached", [](WeakNetworkCtrl&) {}, false},
        {"game settings stored but unreadable", completeBut(StoreUnreadableGameSettings), false},
        {"no operation configuration", completeBut(remove(PathConst::OperationConfigFile())), false},
        {"no cached reply", completeBut(remove(PathConst::CacheLoginMsgFile())), false},
        {"no server record", completeBut(remove(PathConst::CacheServerPreferencesFile())), false},
        {"no device record", completeBut(remove(PathConst::CacheLocalPreferencesFile())), false},
        {"operation configuration unreadable", completeBut(corrupt(PathConst::OperationConfigFile())), false},
        {"cached reply unreadable", completeBut(corrupt(PathConst::CacheLoginMsgFile())), false},
        {"server record unreadable", completeBut(corrupt(PathConst::CacheServerPreferencesFile())), false},
        {"device record unreadable", completeBut(corrupt(PathConst::CacheLocalPreferencesFile())), false},
        {"complete, built-in game settings", complete, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from nothing: no cache files, no stored game settings, no hash, logged
        // out, weak login on. Without this, files written by one row would satisfy or break the
        // conditions of the next.
        LoginLocalData::ClearDirectories();
        std::filesystem::remove(PathConst::CacheLocalPreferencesFile());
        std::filesystem::remove_all(PathConst::WssConfigFolder());
        LoginLocalData::EnsureDirectories();
        PrefsUtil::DeleteKey(ProjectApp::PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash);
        // The first row turns this off, so it has to be restored for the rows after it.
        AppConst::IsWeakLogin = true;
        LogIn(false);
        // A new controller for each row, since the row that sets weak mode would otherwise make
        // the later ones succeed. It is started before arrange because that row needs the
        // controller itself.
        WeakNetworkCtrl& c = Start();
        row.arrange(c);
        EXPECT_EQ(c.CanOfflineLogin(), row.expected);
        // The readiness test ignores the logged-in state and nothing else.
        if (std::string(row.name) != "logged in") {
            EXPECT_EQ(c.CheckOfflineReady(), row.expected);
        }
        // The reconnect screen is held back only when an offline login is ready and weak login is
        // on; either one missing allows it.
        EXPECT_EQ(c.AllowReconnectScreen(), !c.offlineReady() || !AppConst::IsWeakLogin);
        ctrl->Dispose();
        ctrl.reset();
    }
}

TEST_F(WeakNetworkCtrlTest, OfflineLoginFromTheCachesPostsWeakNetworkLogin) {
    // The device record is newer (5 against 3), so the merge has changes to upload and the test
    // can see what happens when it cannot.
    WriteAllCaches(Record(3, "d-server"), Record(5, "d-local", 2));
    StartLogin();
    WeakNetworkCtrl& c = Start();
    ASSERT_TRUE(c.CanOfflineLogin());
    c.StartOfflineLogin();

    EXPECT_TRUE(Saw("WeakNetworkLogin"));
    EXPECT_TRUE(c.weakMode());
    EXPECT_TRUE(c.offlineReady());
    EXPECT_FALSE(c.AllowReconnectScreen());
    // An offline login lets the game run, but it must not pass for a server session.
    EXPECT_FALSE(AppRunFlags::IsServerReady());
    EXPECT_EQ(log.Count(engine::LogType::Info, "[WeakNetworkCtrl]IsInWeakNetworkMode: True"), 1);
    // The device's newer record won but could not be uploaded: the server copy stays.
    EXPECT_TRUE(SentUploads::uploads.empty());
    // Keeping version 3 here preserves the baseline: a later sync can still work out what the
    // server has not received.
    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, 3);
    EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->data_ver, 5);
    // The login handled a reply containing the user id, and no log line of any level may repeat
    // it.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(kUid), std::string::npos) << line.message;
}

TEST_F(WeakNetworkCtrlTest, TheOfflineLoginEndsWithTheActivationEventAndSendsNoReferrer) {
    // A device with an install referrer; what it is handed is noted beside the login's messages.
    class NotingChannel : public ZendricPlugin::BaseChannel {
    public:
        // The notes go into the fixture's seen list, so channel calls and controller messages
        // share one sequence.
        explicit NotingChannel(std::vector<std::string>& notes) : notes_(notes) {}
        std::string getAdWords() override {
            // Noted although nothing is sent, so that even asking for the referrer would show up
            // in the list.
            notes_.push_back("getAdWords");
            return "utm_source=shop";
        }
        void logFbEvent(const std::string& key) override { notes_.push_back("app event " + key); }

    private:
        std::vector<std::string>& notes_;
    };
    // Installed before the login starts, as the calls under test are made during it.
    ZendricPlugin::Channel::Init(std::make_unique<NotingChannel>(seen));
    WriteAllCaches(Record(3, "d-server"), Record(5, "d-local", 2));
    StartLogin();
    WeakNetworkCtrl& c = Start();
    ASSERT_TRUE(c.CanOfflineLogin());
    c.StartOfflineLogin();
    // Comparing the whole list checks three things at once: the activation event comes after the
    // login message, it is sent once, and getAdWords was not called.
    EXPECT_EQ(seen, (std::vector<std::string>{"WeakNetworkLogin", "app event fb_mobile_activate_app"}));
}

TEST_F(WeakNetworkCtrlTest, MergeByDataVersionUploadsTheDifferingMembers) {
    struct Row {
        const char* name;
        int64_t serverVer;
        int64_t localVer;
        int64_t winnerVer;
        std::vector<std::string> uploaded;  // empty: nothing sent
    };
    // In the tie both versions are 7, so data_ver does not differ and is left out of the upload;
    // only date and videoCount (0 against 4) are sent. With 8 against 9 the version differs as
    // well and goes along. With 12 against 11 the server wins and nothing is sent.
    const std::vector<Row> rows = {
        {"server newer", 12, 11, 12, {}},
        {"tie goes to the device", 7, 7, 7, {"date", "videoCount"}},
        {"device newer", 8, 9, 9, {"data_ver", "date", "videoCount"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SentUploads::uploads.clear();
        // Logged in, so an empty upload list means that nothing had to be sent and not that
        // sending was impossible.
        LogIn(true);
        LoginLocalData::SaveLocalPreferencesCache(Record(row.localVer, "d-local", 4));
        WeakNetworkCtrl& c = Start();
        Protocol::S2C_reg_login reply = MakeReply();
        reply.data->preferences = JsonUtil::ToJObject(Record(row.serverVer, "d-server"));

        c.MergePreferences(reply);

        // The winner ends up in four places: the reply handed on to the login, both cache files
        // and the controller's last server record. If one kept the losing version, the next
        // comparison would start from the wrong baseline.
        EXPECT_EQ(RecordOf(reply).data_ver, row.winnerVer);
        EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->data_ver, row.winnerVer);
        EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, row.winnerVer);
        EXPECT_EQ(JsonUtil::FromJObject<Preferences>(c.lastServerPreferences())->data_ver, row.winnerVer);
        if (row.uploaded.empty()) {
            EXPECT_TRUE(SentUploads::uploads.empty());
        } else {
            ASSERT_EQ(SentUploads::uploads.size(), 1u);
            std::vector<std::string> names;
            // The names come out in the order in which they are sent, so this comparison checks
            // the order too.
            for (const auto& [name, value] : SentUploads::uploads[0]) names.push_back(name);
            EXPECT_EQ(names, row.uploaded);
        }
        ctrl->Dispose();
        ctrl.reset();
    }
}

TEST_F(WeakNetworkCtrlTest, TheFirstLiveReplyAfterAnOfflineStartUploadsTheDeviceRecordUnlessTheServersIsNewer) {
    struct Row {
        const char* name;
        int64_t serverVer;
        int64_t localVer;
        std::vector<std::string> uploaded;  // empty: nothing sent
    };
    // The same versions as in the merge test, but the run has already loaded the device record.
    // With 12 against 11 a merge would replace the device copy; here it stays at 11 and nothing is
    // sent.
    const std::vector<Row> rows = {
        {"server newer: left for the next start", 12, 11, {}},
        {"tie goes to the device", 7, 7, {"date", "videoCount"}},
        {"device newer", 8, 9, {"data_ver", "date", "videoCount"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SentUploads::uploads.clear();
        LogIn(true);
        LoginLocalData::SaveLocalPreferencesCache(Record(row.localVer, "d-local", 4));
        WeakNetworkCtrl& c = Start();
        Protocol::S2C_reg_login reply = MakeReply();
        reply.data->preferences = JsonUtil::ToJObject(Record(row.serverVer, "d-server"));

        // Unlike MergePreferences, this compares and uploads without choosing a record for the
        // run.
        c.UploadOfflineRecord(reply);

        // The run keeps the record it loaded: the device copy is never replaced here.
        EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->data_ver, row.localVer);
        if (row.uploaded.empty()) {
            EXPECT_TRUE(SentUploads::uploads.empty());
        } else {
            ASSERT_EQ(SentUploads::uploads.size(), 1u);
            std::vector<std::string> names;
            for (const auto& [name, value] : SentUploads::uploads[0]) names.push_back(name);
            EXPECT_EQ(names, row.uploaded);
            EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, row.localVer)
                << "the uploaded record is the server's copy now";
        }
        ctrl->Dispose();
        ctrl.reset();
    }
}

// A server copy that does not read as its record fails the reply as it
// arrives: read as an empty record instead, the older device copy would win
// the merge and be uploaded over the server's.
TEST_F(WeakNetworkCtrlTest, ALoginReplyWhoseRecordsDoNotReadIsRefusedAndBothCopiesStay) {
    struct Row {
        const char* name;
        const char* data;
        bool delivered;
    };
    // The first three rows each break a record in a different way and must be refused whole. The
    // last two show the limits: well-formed records pass, and so does a reply without records.
    const Row rows[] = {
        {"preferences with a record where a text belongs", R"({"preferences":{"data_ver":9,"date":{"day":17}}})", false},
        {"preferences that are no record", R"({"preferences":"newest"})", false},
        {"game data with a list for its version", R"({"preferences":{"data_ver":9},"game_data":{"data_ver":[9]}})",
         false},
        {"records that read", R"({"preferences":{"data_ver":9,"date":"d-server"},"game_data":{"data_ver":2}})",
         true},
        {"no records at all", R"({"uid":"u"})", true},
    };
    // Versions 3 and 5 are the values both copies must still have after each row.
    WriteAllCaches(Record(3, "d-server"), Record(5, "d-local", 2));
    StartLogin();
    Start();
    // Set after the controllers have started, so that an upload would be possible and its absence
    // means something.
    LogIn(true);
    WSNetMgr& net = WSNetMgr::Instance();
    int parseErrors = 0;
    // Kept in a variable because the same listener has to be removed at the end. It refers to the
    // local counter, which is gone before the fixture's teardown runs.
    Action<const Payload&> onParseError{[&parseErrors](const Payload&) { ++parseErrors; }};
    AppDispatcher::Instance().AddListener(AppMsg::ProtoParseError, onParseError);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A refused reply leaves the status at PreferencesParseError, so each row has to start
        // again from Logining.
        net.SetLoginStatus(ZendricCore::LoginStatus::Logining);
        parseErrors = 0;
        net.ReceiveProtoMsg(std::string(R"({"type":"S2C_reg_login","data":)") + row.data + "}");
        WSNetDispatcher& queue = *WSNetDispatcher::Instance();
        // A reply that reads waits in the queue for the next frame, while a refused one does not
        // get that far.
        EXPECT_EQ(queue.QueuedCount(), row.delivered ? 1u : 0u);
        EXPECT_EQ(net.loginStatus(),
                  row.delivered ? ZendricCore::LoginStatus::Logining : ZendricCore::LoginStatus::PreferencesParseError);
        EXPECT_EQ(parseErrors, row.delivered ? 0 : 1);
        // Drops the accepted reply before the frame runs. Otherwise the login would handle it and
        // its merge could change the copies checked below.
        queue.ClearProtoMsg();
        Frame();
        EXPECT_TRUE(SentUploads::uploads.empty());
        EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, 3);
        EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->data_ver, 5);
    }
    AppDispatcher::Instance().RemoveListener(AppMsg::ProtoParseError, onParseError);
    // The first two rows fail in the preferences. The third fails in the game data, so it is not
    // counted on here.
    EXPECT_GE(log.Count(engine::LogType::Error, "[ProtoJson]Read S2C_reg_login Fail: data.preferences"), 2);
}

// With no device record there is nothing to compare, so the server's record wins without an upload
// and both copies start out equal.
TEST_F(WeakNetworkCtrlTest, FirstStartWritesTheServerRecordAsBothCopies) {
    LogIn(true);
    WeakNetworkCtrl& c = Start();
    Protocol::S2C_reg_login reply = MakeReply();
    reply.data->preferences = JsonUtil::ToJObject(Record(6, "d-server"));
    c.MergePreferences(reply);
    EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->date, "d-server");
    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->date, "d-server");
    EXPECT_TRUE(SentUploads::uploads.empty());
}

TEST_F(WeakNetworkCtrlTest, UnreadableDeviceRecordGivesWayToTheServer) {
    LogIn(true);
    // Version 50 would beat the server's 2 if it could be read, so the server's record surviving
    // shows that the broken file was ignored.
    LoginLocalData::SaveLocalPreferencesCache(Record(50, "d-local"));
    Corrupt(PathConst::CacheLocalPreferencesFile());
    WeakNetworkCtrl& c = Start();
    Protocol::S2C_reg_login reply = MakeReply();
    reply.data->preferences = JsonUtil::ToJObject(Record(2, "d-server"));
    c.MergePreferences(reply);
    EXPECT_EQ(RecordOf(reply).date, "d-server");
    EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->date, "d-server");
}

// An offline merge cannot upload; the first sync after the reconnect sends the
// changes made since the cached server copy, then refreshes that copy.
TEST_F(WeakNetworkCtrlTest, SyncAfterReconnectUploadsChangesSinceTheServerCopy) {
    // Logged out, so the device record wins with 5 against 4 but is not sent. The server copy is
    // written as 4, which records what the server really has.
    LogIn(false);
    LoginLocalData::SaveLocalPreferencesCache(Record(5, "d-local"));
    WeakNetworkCtrl& c = Start();
    Protocol::S2C_reg_login reply = MakeReply();
    reply.data->preferences = JsonUtil::ToJObject(Record(4, "d-server"));
    c.MergePreferences(reply);
    EXPECT_TRUE(SentUploads::uploads.empty());
    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, 4);

    LogIn(true);
    ASSERT_TRUE(ProjectApp::PreferencesMgrHooks::SyncRecord);
    // Compared with the cached server copy (version 4, d-server, count 0), all three members
    // differ and all three are sent, including those that had changed before the reconnect.
    ProjectApp::PreferencesMgrHooks::SyncRecord(Record(6, "d-local", 1));
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : SentUploads::uploads[0]) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"data_ver", "date", "videoCount"}));
    // The copy moves to 6 only because the upload was accepted; from now on that is the baseline
    // for the next difference.
    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, 6);
    EXPECT_EQ(LoginLocalData::ReadLocalPreferencesCache()->data_ver, 6);

    // A refused upload leaves the server copy for the next sync.
    SentUploads::accept = false;
    // Version 7 is refused, so the server copy stays at 6 and the next sync works out the same
    // changes again instead of losing them.
    ProjectApp::PreferencesMgrHooks::SyncRecord(Record(7, "d-local", 1));
    EXPECT_EQ(LoginLocalData::ReadServerPreferencesCache()->data_ver, 6);
}

TEST_F(WeakNetworkCtrlTest, ChangedMembersGoOutInTheRecordsOrder) {
    LogIn(false);
    // Device and server records are identical, so the merge leaves a clean baseline and each name
    // sent later comes from the changes below.
    LoginLocalData::SaveLocalPreferencesCache(Record(4, "d-server"));
    WeakNetworkCtrl& c = Start();
    Protocol::S2C_reg_login reply = MakeReply();
    reply.data->preferences = JsonUtil::ToJObject(Record(4, "d-server"));
    c.MergePreferences(reply);

    // Changed in an order of their own; the record lists date, lastLoginDays, coin, life, videoCount.
    Preferences changed = Record(5, "d-local", 3);
    changed.coin = 12.5;
    changed.life["3"] = 1;
    changed.lastLoginDays = 2;
    LogIn(true);
    ASSERT_TRUE(ProjectApp::PreferencesMgrHooks::SyncRecord);
    ProjectApp::PreferencesMgrHooks::SyncRecord(changed);

    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    const std::vector<std::string> inRecordOrder = {"data_ver", "date", "lastLoginDays", "coin", "life",
                                                    "videoCount"};
    // Members left at their baseline value do not appear, and the order is the record's own, not
    // the order of the assignments above.
    EXPECT_EQ(SentUploads::uploads[0].Names(), inRecordOrder);
    // The wire text keeps that order.
    const std::string text = JsonUtil::ToJson(SentUploads::uploads[0]);
    size_t previous = 0;
    for (const std::string& name : inRecordOrder) {
        // The quotes belong to the search, so a name is not found inside a longer one.
        const size_t at = text.find('"' + name + '"');
        // Has to come before the order check: npos is the largest size_t, so a missing name would
        // pass as being later than the previous one.
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GE(at, previous) << name << " in " << text;
        previous = at;
    }
}

TEST_F(WeakNetworkCtrlTest, DiffSendsOnlyLocalMembersThatDiffer) {
    LogIn(true);
    WeakNetworkCtrl& c = Start();
    // One member for each case: equal on both sides with a nested value, different, known only to
    // the server, and known only to the device.
    const JsonValue server = JsonValue::Parse(R"({"same":{"a":1},"changed":1,"onlyServer":2})").value();
    const JsonValue local = JsonValue::Parse(R"({"same":{"a":1},"changed":3,"onlyLocal":[1]})").value();
    ASSERT_TRUE(c.UploadPreferencesDiff(server, local));
    ASSERT_EQ(SentUploads::uploads.size(), 1u);
    const Protocol::FieldValues& sent = SentUploads::uploads[0];
    // onlyServer is not sent, so a member the device lacks is neither deleted nor reset on the
    // server.
    EXPECT_EQ(sent.size(), 2u);
    // The device's value is sent, 3 and not the server's 1.
    EXPECT_EQ(sent.at("changed").Dump(), "3");
    EXPECT_EQ(sent.at("onlyLocal").Dump(), "[1]");

    EXPECT_TRUE(c.UploadPreferencesDiff(local, local)) << "nothing to send counts as success";
    EXPECT_EQ(SentUploads::uploads.size(), 1u);
    LogIn(false);
    // There are differences to send but no login, so the call reports failure. A caller can tell
    // this from the case above, where nothing needed sending.
    EXPECT_FALSE(c.UploadPreferencesDiff(server, local));
    EXPECT_EQ(SentUploads::uploads.size(), 1u);
}

TEST_F(WeakNetworkCtrlTest, ActionNeedingTheServerWhileNotLoggedInAsksForTheNetworkError) {
    WeakNetworkCtrl& c = Start();
    LogIn(true);
    // The result means that the action is blocked: false when logged in, true when the player was
    // held back. A caller stops on true.
    EXPECT_FALSE(c.CheckLoginOrPrompt());
    EXPECT_TRUE(seen.empty());

    LogIn(false);
    EXPECT_TRUE(c.CheckLoginOrPrompt());
    EXPECT_EQ(seen, std::vector<std::string>{"OpenNetworkError"});

    // The record manager's balance prompt goes the same way.
    ASSERT_TRUE(ProjectApp::PreferencesMgrHooks::ShowNetworkPrompt);
    ProjectApp::PreferencesMgrHooks::ShowNetworkPrompt();
    EXPECT_EQ(seen.size(), 2u);

    // Once shown, no new request; with retry off nothing happens at all.
    errorModel->shown = true;
    errorModel->retry = false;
    EXPECT_TRUE(c.CheckLoginOrPrompt());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WeakNetworkCtrlTest, RetryOnWhileNotLoggedInStartsALogin) {
    StartLogin();
    Start();
    LogIn(false);
    // Turning retry off must not connect, so this comes first; once a connection has been
    // requested, the check could no longer show it.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NetworkRetryChanged, Payload{false});
    EXPECT_FALSE(WSNetMgr::Instance().connectRequested());
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NetworkRetryChanged, Payload{true});
    // Only the request can be checked, since the connector installed by StartLogin never answers.
    EXPECT_TRUE(WSNetMgr::Instance().connectRequested());
}

TEST_F(WeakNetworkCtrlTest, DisposeClearsTheHooks) {
    StartLogin();
    Start();
    // Disposed while the login controller is still alive, so what follows shows how the login
    // behaves without its weak-network partner.
    ctrl->Dispose();
    ctrl.reset();
    EXPECT_FALSE(ProjectApp::PreferencesMgrHooks::SyncRecord);
    EXPECT_FALSE(ProjectApp::PreferencesMgrHooks::ShowNetworkPrompt);
    // The cached reply is on disk, so a missing file cannot be the reason that no login happens;
    // the cleared hooks are.
    LoginLocalData::SaveS2CLoginMsgLocalCache(MakeReply());
    login->OfflineLogin();
    EXPECT_FALSE(Saw("WeakNetworkLogin")) << "without the hooks nothing is cached";
}

}  // namespace
