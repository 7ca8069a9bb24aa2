// The launch steps of the main scene with the whole game started as the engine
// starts it, logging in to the development peer run as a child process: the
// progress road to the game being shown, a second start of the same device,
// the offline decision after the ConnectLogin step with and without the login
// caches and the offline record reaching the server when it is back, a failing
// step offering a restart, the lobby and game scenes answering a switch, and
// the game start after the show: the board entered and a flown reward
// credited to its balance and counter.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "engine/net/NetSettings.h"
#include "framework/assets/AssetType.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/scene/SceneMgr.h"
#include "game/data/LanguageVOSKey.h"
#include "game/defs/CtrlMsg.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/LoginLocalData.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/shell/GameAppConst.h"
#include "game/shell/PreloadScene.h"
#include "game/shell/screens/LoadingUICtrl.h"
#include "game/board/GamePlayWorld.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/rewards/RewardFlyItem.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"
#include "PeerShellTest.h"
#include "tools/game-server/process/GameServerProcess.h"

using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;

namespace {

// A client table whose reading fails.
class UnreadableTable : public IVOModel {
public:
    // The exception leaves the table's reading and has to be caught by the launch step that reads
    // the tables.
    void Init() override { throw std::runtime_error("the table's file is damaged"); }
    // The table must count as a client table, or the ConfigInit step would not come to read it.
    ConfigIdentifyType GetIdentifyType() const override { return ConfigIdentifyType::Client; }
    void ReleaseConfigAsset() override {}
    void Dispose() override {}
};

// A member of a record the server stored; -1 when it has none.
int64_t IntOf(const ProjectApp::Protocol::FieldValues& record, const std::string& field) {
    const auto it = record.find(field);
    // A member that is there but is no integer gives -1 as well. The cases wait for counts of 1
    // and more, so -1 cannot be taken for one of them.
    return it == record.end() ? -1 : it->second.GetInt64().value_or(-1);
}

// Turns the messages of a launch into a timed list of labels that the cases search. A case starts
// the game, pumps frames until a label or a server answer has arrived, and then compares order,
// counts and times. The listeners only record, so they do not steer the launch.
class LaunchStepsTest : public qxtest::PeerShellTest {
protected:
    // The label is the key for Find, CountOf and MessagesFrom, so a changed label has to be
    // changed in the cases as well.
    struct Seen {
        std::string what;
        float time;  // scaled time of the frame it came in
    };

    // Runs for each launch, also for the second one within a case. The lists are emptied first, so
    // index 0 and the sizes speak of the current run only. A case that needs values of the first
    // run must copy them before it launches again.
    void OnLaunched() override {
        seen.clear();
        percents.clear();
        startUpFinishedAt.clear();
        loginReplies.clear();
        storedRecords.clear();
        Record();
    }

    void Record() {
        AppDispatcher& app = AppDispatcher::Instance();
        app.AddListener(AppMsg::LaunchProgressText, [this](const Payload& p) {
            // The pointer form of any_cast gives null for a payload of another type, so such a
            // message is skipped instead of throwing.
            if (const auto* text = std::any_cast<std::string>(&p)) Note("text " + *text);
        });
        app.AddListener(AppMsg::LaunchProgressValue, [this](const Payload& p) {
            if (const auto* percent = std::any_cast<int>(&p)) percents.push_back(*percent);
        });
        app.AddListener(AppMsg::LaunchProgressComplete, [this](const Payload& p) {
            const auto* value = std::any_cast<int>(&p);
            // A completion without a number is still recorded, with a question mark, so that it
            // shows up as a difference in the expected list instead of going missing.
            Note("AppMsg 17 " + (value ? std::to_string(*value) : std::string("?")));
        });
        app.AddListener(AppMsg::CloseLoading, [this](const Payload&) { Note("AppMsg 14"); });
        CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
        for (uint32_t id : {CtrlMsg::LoginSucceed, CtrlMsg::PreferencesReady, CtrlMsg::PreloadComplete,
                            CtrlMsg::SceneShown, CtrlMsg::SceneShownAfter, CtrlMsg::SceneShownLast}) {
            // The id is captured by value because the listener outlives the loop's turn.
            ctrl.AddListener(id, [this, id](const Payload&) {
                Note("CtrlMsg " + std::to_string(id));
                // The flag is sampled while the message is being delivered. Read after the launch,
                // it would only show the final state.
                startUpFinishedAt.push_back(AppRunFlags::IsStartUpDone);
            });
        }
        UICtrlDispatcher::Instance().AddListener(UICtrlMsg::ShowReconnect,
                                                 [this](const Payload&) { Note("UICtrlMsg 4"); });
        // Recorded by name, unlike the numbered labels above, so the cases must look for exactly
        // this text.
        ctrl.AddListener(CtrlMsg::WeakNetworkLogin, [this](const Payload&) { Note("CtrlMsg WeakNetworkLogin"); });
        WSNetDispatcher* net = WSNetDispatcher::Instance();
        // A failed ASSERT returns from Record only, and the server's answers would then go
        // unrecorded.
        ASSERT_NE(net, nullptr);
        net->AddListener("S2C_reg_login", [this](const WSNetDispatcher::Message& m) {
            // Replies of another type or without data are left out, so each entry can be read
            // without a further check. The data is copied and stays valid after the message is
            // gone.
            if (auto reply = std::dynamic_pointer_cast<ProjectApp::Protocol::S2C_reg_login>(m); reply && reply->data)
                loginReplies.push_back(*reply->data);
        });
        net->AddListener("S2C_preferences", [this](const WSNetDispatcher::Message& m) {
            if (auto reply = std::dynamic_pointer_cast<ProjectApp::Protocol::S2C_preferences>(m); reply && reply->data)
                storedRecords.push_back(*reply->data);
        });
    }

    // Messages of the same frame get the same time, so their order comes from the position in the
    // list.
    void Note(std::string what) { seen.push_back({std::move(what), host->time().time}); }


    bool Shown() const { return Find("AppMsg 14") != nullptr; }
    // Until the server has stored a player record whose start count is the value.
    // Uploads wait for the weak-login sync interval: frames of 1/60 s get there.
    bool PumpUntilStored(int64_t gameStartCount, float dt = 1.0f / 60.0f) {
        // Only the newest stored record counts. The emptiness check comes first, as back() on an
        // empty vector is undefined.
        return Pump([&] { return !storedRecords.empty() && IntOf(storedRecords.back(), "gameStartCount") == gameStartCount; },
                    dt);
    }

    // Returns the first match or null. The pointer leads into the vector and can go stale when the
    // next message is recorded, so callers read the time at once and do not keep the pointer
    // across a Pump.
    const Seen* Find(const std::string& what) const {
        for (const Seen& s : seen) {
            if (s.what == what) return &s;
        }
        return nullptr;
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        // The comparison adds 0 or 1.
        for (const Seen& s : seen) n += s.what == what;
        return n;
    }
    // The recorded messages from the first `from` on, without the progress texts.
    std::vector<std::string> MessagesFrom(const std::string& from) const {
        std::vector<std::string> out;
        bool on = false;
        for (const Seen& s : seen) {
            // Once the starting message is found the switch stays on, so that message is the first
            // entry of the result. If it never came, the result is empty.
            on = on || s.what == from;
            if (on && !s.what.starts_with("text ")) out.push_back(s.what);
        }
        return out;
    }

    // The controller stays available while its screen is closed, and screen() is then null. The
    // cases therefore check the two separately.
    static std::shared_ptr<ProjectApp::LoadingUICtrl> LoadingCtrl() {
        return ModuleMgr::Instance().GetUICtrl<ProjectApp::LoadingUICtrl>("LoadingUICtrl");
    }
    static std::shared_ptr<ProjectApp::CommonWindowUICtrl> WindowCtrl() {
        return ModuleMgr::Instance().GetUICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl");
    }

    std::vector<Seen> seen;
    std::vector<int> percents;
    // One entry for each message of the loop in Record, in the order of arrival, so the last three
    // belong to the scene-shown messages of a finished launch.
    std::vector<bool> startUpFinishedAt;
    // What the server answered: its login replies of this run, and the
    // player records it stored after each upload.
    std::vector<ProjectApp::Protocol::S2C_reg_login_data> loginReplies;
    std::vector<ProjectApp::Protocol::FieldValues> storedRecords;
};


TEST_F(LaunchStepsTest, AFirstStartWalksEveryStepAndShowsTheGame) {
    StartGame(true);
    ASSERT_NE(LoadingCtrl(), nullptr);
    EXPECT_NE(LoadingCtrl()->screen(), nullptr) << "entering the main scene opens the loading screen";
    ASSERT_TRUE(Pump([&] { return Find("AppMsg 14") != nullptr; })) << "the game was not shown";

    // The whole list is compared, so a step that reports twice, is left out or comes out of order
    // fails here.
    EXPECT_EQ(percents, (std::vector<int>{0, 20, 25, 30, 60, 70, 80, 100}));
    const std::vector<std::string> shown = {"AppMsg 17 100", "CtrlMsg 9",  "CtrlMsg 10",
                                            "CtrlMsg 11",    "CtrlMsg 12", "AppMsg 14"};
    EXPECT_EQ(MessagesFrom("AppMsg 17 100"), shown);
    ASSERT_NE(Find("CtrlMsg 9"), nullptr);
    // The tolerance of 0.01 s is narrower than one frame at 60 frames per second, so the delay has
    // to end on the expected frame.
    EXPECT_NEAR(Find("CtrlMsg 10")->time - Find("CtrlMsg 9")->time, 0.5f, 0.01f)
        << "the game starts 0.5 s after the progress completed";
    // Start-up is finished from between the first two game-shown notices on.
    ASSERT_GE(startUpFinishedAt.size(), 3u);
    // The flag is still false when message 10 is delivered and true for 11 and 12. The entries
    // before these three come from the login, the record and the preload; the size check above
    // keeps end() - 3 inside the vector.
    EXPECT_EQ(std::vector<bool>(startUpFinishedAt.end() - 3, startUpFinishedAt.end()),
              (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(AppRunFlags::IsStartUpDone);
    EXPECT_EQ(LoadingCtrl()->screen(), nullptr) << "the loading screen closed";
    EXPECT_EQ(log.Count(engine::LogType::Info, "[MainScene]ShowScene"), 1);
    for (const char* event : {"dlld_connectlogin_1", "dlld_preferencesinit_2", "dlld_configinit_3",
                              "dlld_loadcomplete_4", "dlld_gamestart_5", "loading_time"}) {
        // An event still reported as timed would mean that its step began measuring and did not
        // end it.
        EXPECT_FALSE(ZendricPlugin::ChannelMgr::Instance().HasTimedEvent(event)) << event << " was ended";
    }

    // The login came well within 6 s: the offline decision finds the server ready.
    Advance(7.0f);
    // Seven seconds carry the clock past the decision, which falls six seconds after ConnectLogin.
    // Checked earlier, the absence of the reconnect request would prove nothing.
    EXPECT_EQ(CountOf("UICtrlMsg 4"), 0);
    EXPECT_FALSE(log.Contains("[MainScene]Can Offline Login"));

    // Every step's listener has gone: repeated completion messages run nothing again.
    const size_t reports = percents.size();
    // The recorder of this fixture is still listening and counts the dispatch below, hence the + 1
    // further down. A step that was still listening would show itself by a further progress report
    // or another scene-shown message.
    const int recordsReady = CountOf("CtrlMsg 6");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSucceed, Payload{});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::WeakNetworkLogin, Payload{});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady, Payload{});
    AppDispatcher::Instance().Dispatch(AppMsg::ClientConfigParsed, Payload{});
    AppDispatcher::Instance().Dispatch(AppMsg::LaunchProgressComplete, 100);
    Advance(1.0f);
    EXPECT_EQ(percents.size(), reports);
    EXPECT_EQ(CountOf("CtrlMsg 6"), recordsReady + 1) << "only the dispatch of this test";
    EXPECT_EQ(CountOf("CtrlMsg 9"), 1);
    EXPECT_EQ(CountOf("CtrlMsg 10"), 1);
}

TEST_F(LaunchStepsTest, TheShownGameEntersTheBoardAndAFlownRewardIsCreditedOnceToItsBalanceAndCounter) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return Shown(); }));
    engine::SceneObject* board = AppRoots::Get(AppRoots::GamePlayName);
    ASSERT_NE(board, nullptr) << "the game start enters the board";
    EXPECT_NE(board->GetComponent<ProjectApp::GamePlayWorld>(), nullptr);

    ProjectApp::GpCardCtrl* cards = ProjectApp::GpCardCtrl::Instance();
    ASSERT_NE(cards, nullptr);
    const int32_t before = cards->GetGold();
    // The counter's text at the end is compared with a fixed string, which only holds when the
    // account starts from 0.
    ASSERT_EQ(before, 0) << "a fresh account";
    int landed = 0;
    // The flight is shared with the request, so it can live on after the dispatch for as long as
    // the animation needs it.
    auto flight = std::make_shared<ProjectApp::RewardFlyItem>();
    flight->kind = ProjectApp::RewardFlyKind::Credits;
    flight->fromValue = static_cast<float>(before);
    flight->toValue = static_cast<float>(before + 1250);
    // The gold is credited by this callback, not by the flight itself. The captured counter is a
    // local of the case, and it tells a single landing from a repeated one, which would credit
    // 2,500.
    flight->onEnd = [&landed] {
        ++landed;
        ProjectApp::RewardPopupServices::CreditReward(ProjectApp::GameRewardType::rewardGold, 1250);
    };
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRewardTransition, ProjectApp::RewardFlyRequest(flight));
    // Frames have to run for the flight to land; the dispatch only asks for it.
    Advance(5.0f);

    EXPECT_EQ(landed, 1);
    EXPECT_EQ(cards->GetGold(), before + 1250);
    engine::GuiTextField* counter = ProjectApp::RewardFlyTargets::Current().creditsText.get();
    ASSERT_NE(counter, nullptr) << "the title bar's gold counter is the flight's target";
    // The displayed number has a thousands separator, so 0 + 1250 reads 1,250.
    EXPECT_EQ(counter->text(), "1,250");
}

TEST_F(LaunchStepsTest, ASecondStartLogsInAsTheSameAccountAndGetsBackTheRecordTheFirstUploaded) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return Shown(); }));
    ASSERT_EQ(loginReplies.size(), 1u);
    // A copy, because the second launch empties loginReplies.
    const ProjectApp::Protocol::S2C_reg_login_data first = loginReplies[0];
    EXPECT_EQ(first.type, "reg");
    // The uid is optional and is compared with the second run's below. Two missing ones would
    // compare equal, so its presence is settled first.
    ASSERT_TRUE(first.uid);
    EXPECT_TRUE(first.conf);
    ASSERT_TRUE(first.game_settings_info && first.game_settings_info->zip);
    EXPECT_FALSE(first.game_settings_info->zip->empty());
    // The first change of the record, this start's count, reaches the server.
    ASSERT_TRUE(PumpUntilStored(1));
    const int64_t uploadedVersion = IntOf(storedRecords.back(), "data_ver");
    EXPECT_GT(uploadedVersion, 0);

    // Only the client process ends. The peer keeps running and still knows the account when the
    // device starts again.
    EndProcess();
    Launch();
    ASSERT_TRUE(Pump([&] { return Shown(); }));
    ASSERT_EQ(loginReplies.size(), 1u);
    const ProjectApp::Protocol::S2C_reg_login_data& second = loginReplies[0];
    EXPECT_EQ(second.type, "login");
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_EQ(ProjectApp::LoginLocalData::GetLocalUid(), first.uid) << "the stored uid is kept";
    EXPECT_EQ(second.login_cnt, 2) << "the request said relogin false: a new start";
    // The reply's configuration is filled in from the cache before anyone
    // else sees it; the request's summary shows what was sent.
    EXPECT_EQ(log.Count(engine::LogType::Info, "uid:*** (6 chars) aid:*** (24 chars) conf_hash:present settings_hash:present"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Info, "[LoginLocalData]Update OperationConfig Succeed"), 1)
        << "the server left the held configuration out";
    ASSERT_TRUE(second.game_settings_info && second.game_settings_info->zip);
    // In the first run the archive had content. Here it is empty, because the hash of the held
    // settings matched and the server had nothing to send.
    EXPECT_TRUE(second.game_settings_info->zip->empty()) << "the request carried the held settings' hash";
    // The reply was made before this start was counted, so it still says 1. The start then adds
    // one, which gives 2 on the device and, after the next upload, on the server.
    EXPECT_EQ(second.preferences.Find("gameStartCount").GetInt64(), 1);
    // The quit flushed the record once more.
    EXPECT_GE(second.preferences.Find("data_ver").GetInt64().value_or(0), uploadedVersion);
    EXPECT_EQ(ProjectApp::PreferencesMgr::Instance().GameStartCount(), 2);
    ASSERT_TRUE(PumpUntilStored(2));
}

TEST_F(LaunchStepsTest, WithTheServerDownAStartLogsInOfflineAndTheServerGetsTheOfflineRecordWhenItIsBack) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return Shown(); }));
    ASSERT_TRUE(PumpUntilStored(1));
    ASSERT_EQ(loginReplies.size(), 1u);
    const int64_t firstRunVersion = IntOf(storedRecords.back(), "data_ver");

    EndProcess();
    // The server stops after the client has ended, so the quit can still send its last record.
    // What was stored survives the stop and is there again after the later Start.
    ASSERT_TRUE(server.Stop());
    Launch();
    ASSERT_TRUE(Pump([&] { return Find("text ConnectLogin") != nullptr; }));
    // The time is copied out, since the recorded list grows during the next Pump.
    const float connectLogin = Find("text ConnectLogin")->time;
    // The second condition ends the wait after 10 s of game time, so that a missing offline login
    // fails at the ASSERT below with its own message. Frames of 1/60 s, about 0.017 s, are fine
    // enough for the 0.05 s tolerance on the six seconds.
    ASSERT_TRUE(Pump([&] { return Find("CtrlMsg WeakNetworkLogin") != nullptr || host->time().time > connectLogin + 10; },
                     1.0f / 60.0f));
    ASSERT_NE(Find("CtrlMsg WeakNetworkLogin"), nullptr) << "no offline login";
    EXPECT_NEAR(Find("CtrlMsg WeakNetworkLogin")->time - connectLogin, 6.0f, 0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Info, "[MainScene]Can Offline Login"), 1);
    ASSERT_TRUE(Pump([&] { return Shown(); }, 1.0f / 60.0f)) << "the offline login did not reach the game";
    EXPECT_EQ(CountOf("UICtrlMsg 4"), 0) << "no reconnect screen over an offline login";
    EXPECT_TRUE(loginReplies.empty());
    ProjectApp::PreferencesMgr& record = ProjectApp::PreferencesMgr::Instance();
    // The cached record held 1 from the first run, and this start adds one without any server.
    EXPECT_EQ(record.GameStartCount(), 2) << "the start counted from the cached record";
    // Counting starts gives only 1 and 2 in this case, so a stored 40 can come from nothing but
    // this change.
    record.SetGameStartCount(40);  // a change made while offline

    // The server comes back on its address; the client logs in again by itself
    // and the device's newer record wins the merge.
    Advance(25.0f);
    ASSERT_TRUE(server.Start()) << "the development peer did not come back";
    // Coarser frames of 0.05 s get through the waiting time with fewer steps, as no exact time is
    // measured here.
    ASSERT_TRUE(PumpUntilStored(40, 0.05f)) << "the offline change did not reach the server";
    ASSERT_EQ(loginReplies.size(), 1u);
    EXPECT_EQ(loginReplies[0].preferences.Find("gameStartCount").GetInt64(), 1) << "the server held the older record";
    // The first run's quit flushed the record once more.
    const int64_t serverVersion = loginReplies[0].preferences.Find("data_ver").GetInt64().value_or(-1);
    EXPECT_GE(serverVersion, firstRunVersion);
    // The merge is decided by data_ver: the device's changes raised its version above the one the
    // server sent, so count 40 replaces the server's 1.
    EXPECT_GT(IntOf(storedRecords.back(), "data_ver"), serverVersion);
    EXPECT_TRUE(log.Contains("[WeakNetworkCtrl]ServerPreferences.data_ver: " + std::to_string(serverVersion) +
                             " | ClientCachePreferences.data_ver: "));
    EXPECT_EQ(record.GameStartCount(), 40) << "the device's record stands";
}

TEST_F(LaunchStepsTest, WithoutAServerOrALoginCacheTheReconnectScreenOpensSixSecondsAfterConnectLogin) {
    // False starts the game without a server. A fresh device has no login stored either, so an
    // offline login has nothing to build on.
    StartGame(false);
    ASSERT_TRUE(Pump([&] { return Find("text ConnectLogin") != nullptr; }));
    const float connectLogin = Find("text ConnectLogin")->time;
    // The limit of 10 s keeps a missing request from waiting on. The small frames serve the 0.05 s
    // tolerance below.
    ASSERT_TRUE(Pump([&] { return Find("UICtrlMsg 4") != nullptr || host->time().time > connectLogin + 10; },
                     1.0f / 60.0f));
    ASSERT_NE(Find("UICtrlMsg 4"), nullptr) << "the reconnect screen was not asked for";
    EXPECT_NEAR(Find("UICtrlMsg 4")->time - connectLogin, 6.0f, 0.05f);
    EXPECT_EQ(CountOf("UICtrlMsg 4"), 1);
    EXPECT_FALSE(log.Contains("[MainScene]Can Offline Login"));
    // 30 is the last report of a launch that has reached ConnectLogin; the next one would be 60.
    EXPECT_EQ(percents.back(), 30) << "the launch waits at ConnectLogin";
    EXPECT_EQ(Find("CtrlMsg 2"), nullptr);
}

TEST_F(LaunchStepsTest, TheLobbyAndGameScenesPreloadTheirListsAndShowThemselvesWhenSwitchedTo) {
    StartGame(false);
    // The main scene has to be waiting before the switch, otherwise its own progress reports could
    // mix with those of the other scenes.
    ASSERT_TRUE(Pump([&] { return !percents.empty() && percents.back() == 30; }));
    auto* lobby = dynamic_cast<ProjectApp::PreloadScene*>(SceneMgr::Instance().GetScene(1));
    auto* game = dynamic_cast<ProjectApp::PreloadScene*>(SceneMgr::Instance().GetScene(2));
    // The cast gives null if the scene is missing or is not a PreloadScene, and the lists below
    // are written through these pointers.
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(game, nullptr);
    // Paths the packaged data lacks: each still counts as loaded.
    for (ProjectApp::PreloadScene* scene : {lobby, game})
        scene->preloadList() = {{"Test/first", AssetType::TextAsset}, {"Test/second", AssetType::TextAsset}};

    const auto enter = [&](int id, const std::string& text) {
        // Emptying the records makes the checks speak of this switch alone; an earlier closing
        // message would otherwise end the wait at once.
        seen.clear();
        percents.clear();
        SceneMgr::Instance().SwitchScene(id);
        ASSERT_TRUE(Pump([&] { return Find("AppMsg 14") != nullptr; }, 1.0f / 60.0f));
        EXPECT_NE(Find("text " + text), nullptr);
        // Two entries make each worth half of the bar: 0 at the start, 50 after the first and 100
        // after the second.
        EXPECT_EQ(percents, (std::vector<int>{0, 50, 100}));
        EXPECT_EQ(MessagesFrom("AppMsg 17 100"), (std::vector<std::string>{"AppMsg 17 100", "AppMsg 14"}));
    };
    enter(1, "加载大厅");
    EXPECT_EQ(log.Count(engine::LogType::Info, "[LobbyScene]ShowScene"), 1);
    enter(2, "加载玩法");
    EXPECT_EQ(log.Count(engine::LogType::Info, "[GameScene]ShowScene"), 1);
    EXPECT_EQ(lobby->preloadList().size(), 2u) << "the lobby keeps its list";
    // The second visit must report 50 again, which it does only if the list was kept and its two
    // entries are loaded anew.
    enter(1, "加载大厅");
    EXPECT_EQ(log.Count(engine::LogType::Info, "[LobbyScene]ShowScene"), 2) << "its preload was released on leaving";
    EXPECT_TRUE(game->preloadList().empty()) << "the game scene empties its list on leaving";
    EXPECT_EQ(log.Count(engine::LogType::Info, "[GameScene]ShowScene"), 1);

    // The main scene's launch, left waiting at ConnectLogin, decides nothing later.
    Advance(7.0f);
    // Seven seconds pass the moment of the offline decision. The record was emptied at the last
    // switch, so a request made since then would be found.
    EXPECT_EQ(Find("UICtrlMsg 4"), nullptr);
}

// A launch step broken by the case, and the step that then fails.
struct BrokenStep {
    const char* name;
    // The name as it stands in the failure message of the log, which the case builds its search
    // text from.
    const char* step;
    // A plain function pointer: the lambdas below capture nothing and so convert to it.
    void (*breakIt)();
};

// One step fails while the tables are read and one at the very end, when the scene is shown, so
// both an early and a late failure have to lead to the same window.
const BrokenStep kBrokenSteps[] = {
    {"UnreadableClientTable", "ConfigInit",
     [] { ConfigMgr::Instance().RegisterConfig("UnreadableTable", std::make_shared<UnreadableTable>()); }},
    {"ThrowingStartGameHook", "ShowScene",
     [] { AppConst::StartGameHook = [] { throw std::runtime_error("the hook broke"); }; }},
};

class FailingStepTest : public LaunchStepsTest, public ::testing::WithParamInterface<BrokenStep> {};

TEST_P(FailingStepTest, ShowsTheErrorWithARestartInsteadOfWaitingForGood) {
    StartGame(true);
    // The break is put in after the start and before frames are pumped, so the launch has not yet
    // come to the broken step.
    GetParam().breakIt();

    const std::string failure = std::string("[MainScene]Launch step ") + GetParam().step + " failed";
    ASSERT_TRUE(Pump([&] { return log.Count(engine::LogType::Error, failure) > 0; })) << "the step did not fail";
    Advance(1.0f);  // the open tween of the window plays out
    // Message 10 is the first one sent for a shown scene, so its absence also covers the later
    // ones.
    EXPECT_EQ(Find("CtrlMsg 10"), nullptr) << "the game is not shown after a failed step";
    EXPECT_FALSE(AppRunFlags::IsStartUpDone);
    EXPECT_EQ(LoadingCtrl()->screen(), nullptr) << "the loading screen gave way to the error";
    const auto window = WindowCtrl();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->window(), nullptr) << "the error window is open";
    EXPECT_EQ(window->window()->GetContent(),
              ProjectApp::BtnDataServices::TextOf(ProjectApp::LanguageVOSKey::Failure));
    // With a single button, the restart is the only answer the window offers.
    EXPECT_FALSE(window->window()->IsTwoButtons());

    // Its button restarts the application, which enters the main scene again.
    engine::GuiButton* restart = window->window()->binding()->btn_firstSingle.get();
    // The packaged layout gives every button of the window the same spot; this one gets its own.
    restart->SetSize(200, 80);
    restart->SetXY(260, 600);
    // Half of 200 x 80, in the button's own coordinates; the click needs it in those of the stage.
    const engine::Vec2 centre = restart->LocalToGlobal({100, 40});
    bool onTheButton = false;
    // The hit test may return a child of the button, such as its title, so the walk goes up
    // through the parents until the button or the root is reached.
    for (engine::GuiObject* o = engine::GuiStage::Instance().HitTest(centre); o; o = o->parent())
        onTheButton = onTheButton || o == restart;
    ASSERT_TRUE(onTheButton) << "nothing covers the restart button";
    // A click by position goes through the hit test as a finger would. TapObject would reach the
    // button even if something covered it.
    engine::GuiStage::Instance().Click(centre);
    ASSERT_TRUE(Pump([&] { return log.Count(engine::LogType::Info, "[GameMgr]EnterMain") > 0; }));
    EXPECT_EQ(log.Count(engine::LogType::Info, "[Application]Restart"), 1);
    // The hook is static and would break the restarted launch and later cases as well. It is
    // cleared before the frames that take the new launch onward.
    AppConst::StartGameHook = nullptr;
    // The log was not cleared, so the first launch accounts for one of the two lines and the
    // restarted one for the other.
    ASSERT_TRUE(Pump([&] { return log.Count(engine::LogType::Info, "[MainScene]Init Assets") == 2; }))
        << "the launch runs again from its start";
}

// The name becomes part of the test's name, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Steps, FailingStepTest, ::testing::ValuesIn(kBrokenSteps),
                         [](const ::testing::TestParamInfo<BrokenStep>& info) { return info.param.name; });

}  // namespace
