/*
 * Drives a timer controller, its model and the player record together, with a recording function
 * in place of the connection and a clock set by hand. A test feeds in a player record, delivers
 * server messages through the net dispatcher and lets time pass in frames of one second. It then
 * compares three places: the model, the record's stored timers and the messages handed to the
 * sink. Until the first successful sync reply a new timer is local, so the usual order is
 * PreferencesReady, SyncReply, then the calls under test. The sink's lists are static and outlive
 * a test, so the fixture empties them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/NetTimerCtrl.h"
#include "game/data/player/NetTimerDataConvert.h"
#include "game/data/player/NetTimerModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/ServerTimerMessages.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ProjectApp::NetTimerCtrl;
using ProjectApp::NetTimerData;
using ProjectApp::NetTimerModel;
using ProjectApp::PreferencesMgr;
using ProjectApp::TimerPlace;
using ProjectApp::TimerRun;
using ProjectApp::TimerSyncResult;
namespace Protocol = ProjectApp::Protocol;

namespace {

// Unix seconds, the unit of the server time and of startTimeStamp. The wall clock takes
// milliseconds, so SetServerNow multiplies by 1000.
constexpr int64_t kNow = 1'700'000'000;

// The connection stand-in: records the timer requests by type; refuses the
// types listed in `refused`.
struct SentTimerMessages {
    // The lists are static because the sink is installed as a plain function pointer and has no
    // object to write to.
    static inline std::vector<std::string> types;
    static inline std::vector<Protocol::C2S_timer_add_data> adds;
    static inline std::vector<std::vector<std::string>> dels;
    static inline std::vector<std::string> refused;
    // The refusal check comes first, so a refused message leaves no trace in any list and Count
    // sees accepted messages alone. The returned false is what the sender gets as a failed send.
    static bool Sink(const BaseC2SJsonProto& message) {
        for (const std::string& type : refused) {
            if (type == message.type) return false;
        }
        types.push_back(message.type);
        if (const auto* add = dynamic_cast<const Protocol::C2S_timer_add*>(&message)) adds.push_back(*add->data);
        if (const auto* del = dynamic_cast<const Protocol::C2S_timer_del*>(&message)) {
            // A delete without an id list is recorded as an empty list, so dels still gains one
            // entry for each accepted delete message.
            dels.push_back(del->data->ids.value_or(std::vector<std::string>{}));
        }
        return true;
    }
    static int Count(const std::string& type) {
        int n = 0;
        for (const std::string& t : types) n += t == type ? 1 : 0;
        return n;
    }
    static void Clear() {
        types.clear();
        adds.clear();
        dels.clear();
        refused.clear();
    }
};

Protocol::TimerCallBackData Tagged(const std::string& tag) {
    Protocol::TimerCallBackData data;
    data.tag = tag;
    return data;
}

class NetTimerTest : public qxtest::FrameworkTest {
protected:
    // The sink and the clock are in place before the modules start, so nothing they send or stamp
    // while starting escapes the test. No player record is loaded yet; a test that needs one calls
    // PreferencesReady itself.
    NetTimerTest() {
        SentTimerMessages::Clear();
        Protocol::SetClientMessageSink(&SentTimerMessages::Sink);
        SetServerNow(kNow);
        StartModules();
    }
    // The modules stop while the sink is still installed, so a message written during their
    // disposal is still taken by it.
    ~NetTimerTest() override {
        StopModules();
        Protocol::SetClientMessageSink(nullptr);
    }

    // Sets the local clock and the server time to the same second. The clock goes first, because
    // the server time is then given against the clock that is already in place.
    void SetServerNow(int64_t unixSeconds) {
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(unixSeconds * 1000));
        TimeMgr::Instance().SetServerTime(unixSeconds);
    }
    // The model is registered and initialised before the controller that works on it.
    // PreferencesMgr comes last, and its ready event is raised later, by InitFromLogin, when the
    // controller is already listening.
    void StartModules() {
        model = std::make_shared<NetTimerModel>();
        ModuleMgr::Instance().RegisterModel("NetTimerModel", model);
        model->Init();
        ctrl = std::make_shared<NetTimerCtrl>();
        ctrl->Construct();
        ctrl->Init();
        PreferencesMgr::Instance().Init();
    }
    // Takes the modules down in use order, the controller before its model. It is also called in
    // the middle of a test to act out a restart: whatever should survive has to be read from the
    // record beforehand, since the record's manager is disposed here too.
    void StopModules() {
        ctrl->Dispose();
        model->Dispose();
        PreferencesMgr::Instance().Dispose();
        ctrl.reset();
        model.reset();
    }
    // The player record arrives (from the JSON of a stored record, or a
    // default one): the controller asks for a sync and starts its tick.
    void PreferencesReady(const std::string& recordJson = {}) {
        // With an empty string the reply carries no preferences and the manager falls back to a
        // default record. Any other string has to be valid JSON, because the parse result is
        // dereferenced directly.
        Protocol::S2C_reg_login_data reply;
        if (!recordJson.empty()) reply.preferences = *JsonValue::Parse(recordJson);
        PreferencesMgr::Instance().InitFromLogin(&reply);
    }
    void Deliver(std::shared_ptr<BaseS2CJsonProto> message) {
        WSNetDispatcher::Instance()->Dispatch(std::move(message));
        // Dispatched messages are handled during a frame. The frame has zero length, so the
        // message is processed without any timer moving on.
        Frame(0.0f);
    }
    // Builds either a failure or a success: with an error text the data stays unset, and limits
    // and timers passed along with it are dropped.
    void SyncReply(int32_t minTimeout, int32_t maxCount, std::vector<Protocol::TimerData> timers = {},
                   const std::string& err = {}) {
        auto reply = std::make_shared<Protocol::S2C_timer_sync>();
        reply->err = err;
        if (err.empty()) reply->data = Protocol::S2C_timer_sync_data{minTimeout, maxCount, std::move(timers)};
        Deliver(reply);
    }
    static Protocol::TimerData ServerTimer(const std::string& id, int32_t timeout) {
        Protocol::TimerData timer;
        timer.id = id;
        timer.timeout = timeout;
        timer.data = Tagged("server");
        return timer;
    }
    // Runs separate frames of one second, each worth one timer tick, so Seconds(3) raises elapsed
    // by 3 in three steps and a test can look between them.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame(1.0f);
    }
    static bool InRecord(const std::string& id) { return PreferencesMgr::Instance().NetTimers().count(id) > 0; }
    // Counts announcements under a tag.
    int& Announced(const std::string& tag) {
        NetTimerDispatcher::Instance().AddListener(tag, [this, tag](const Payload& payload) {
            const auto* data = PayloadAs<Protocol::TimerCallBackData>(payload);
            if (data && data->tag == tag) ++announced;
        });
        return announced;
    }

    std::shared_ptr<NetTimerModel> model;
    std::shared_ptr<NetTimerCtrl> ctrl;
    int announced = 0;
};

TEST_F(NetTimerTest, PreferencesReadySendsOneSyncAndStartsTheTickOnce) {
    PreferencesReady();
    // Raises the ready event a second time by hand. The count of one sync shows that the repeat
    // sends nothing.
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::PreferencesReady, Payload{});
    EXPECT_EQ(SentTimerMessages::Count("C2S_timer_sync"), 1);
    EXPECT_FALSE(ctrl->IsSynced());
    int timersReady = 0;
    CtrlDispatcher::Instance().AddListener(ProjectApp::CtrlMsg::NetTimersReady, [&](const Payload&) { ++timersReady; });
    SyncReply(90, 5);
    EXPECT_TRUE(ctrl->IsSynced());
    EXPECT_EQ(ctrl->minTimeout(), 90);
    EXPECT_EQ(ctrl->maxCount(), 5);
    EXPECT_EQ(timersReady, 1);
    // A second reply is still accepted, but the event that tells others the timers are loaded has
    // already been raised and is not raised again.
    SyncReply(60, 30);
    EXPECT_EQ(timersReady, 1) << "only the first sync loads the timers";
}

// Before the first sync the server's limits are unknown, so even a timer of 120 s, long enough for
// the net, is kept in the record and no message goes out. After the sync the same call produces a
// net timer, which lives in the model and on the server but not in the record.
TEST_F(NetTimerTest, TimerIsLocalBeforeTheFirstSyncAndNetAfterIt) {
    PreferencesReady();
    const auto early = ctrl->AddTimer(120, Tagged("t"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->isLocal);
    EXPECT_TRUE(InRecord(early->id));
    EXPECT_EQ(SentTimerMessages::Count("C2S_timer_add"), 0);

    SyncReply(60, 30);
    const auto late = ctrl->AddTimer(120, Tagged("t"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->isLocal);
    EXPECT_FALSE(InRecord(late->id));
    EXPECT_EQ(model->GetFrom(late->id, TimerPlace::Net), late);
    ASSERT_EQ(SentTimerMessages::adds.size(), 1u);
    EXPECT_EQ(SentTimerMessages::adds[0].id, late->id);
    EXPECT_EQ(SentTimerMessages::adds[0].timeout, 120);
    EXPECT_NE(early->id, late->id);
    EXPECT_EQ(early->startTimeStamp, kNow);
}

// A timer goes to the server when it also runs while the game is closed and its timeout is at
// least min_timeout. With a limit of 60, a timeout of 60 is net and 59 is local; 120 is local too
// if the timer stops while closed.
TEST_F(NetTimerTest, AfterSyncTheRuleChoosesLocalOrNet) {
    struct Case {
        const char* name;
        int32_t timeout;
        TimerRun run;
        bool local;
    };
    const Case cases[] = {
        {"long and runs while closed", 120, TimerRun::AlsoWhileClosed, false},
        {"exactly min_timeout", 60, TimerRun::AlsoWhileClosed, false},
        {"below min_timeout", 59, TimerRun::AlsoWhileClosed, true},
        {"stops while closed", 120, TimerRun::WhileOpen, true},
    };
    PreferencesReady();
    SyncReply(60, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto timer = ctrl->AddTimer(c.timeout, Tagged("t"), c.run);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->isLocal, c.local);
        EXPECT_EQ(InRecord(timer->id), c.local);
    }
}

TEST_F(NetTimerTest, NetTimersStopAtTheServersMaxCount) {
    PreferencesReady();
    // The two server timers fill the limit of 2. The third would qualify by its 300 s, but there
    // is no room for it, so it becomes local instead of being refused.
    SyncReply(60, 2, {ServerTimer("s1", 300), ServerTimer("s2", 300)});
    EXPECT_EQ(model->NetCount(), 2u);
    const auto third = ctrl->AddTimer(300, Tagged("t"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->isLocal);
}

TEST_F(NetTimerTest, LocalTimerOfTimeoutThreeIsAnnouncedAtTheThirdTick) {
    PreferencesReady();
    int& count = Announced("three");
    const auto timer = ctrl->AddTimer(3, Tagged("three"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(timer);
    const std::string id = timer->id;
    Seconds(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(timer->elapsed, 2);
    EXPECT_TRUE(InRecord(id));
    Seconds(1);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(model->Get(id));
    EXPECT_FALSE(InRecord(id));
    // Further ticks must not announce the timer again: it left both the model and the record when
    // it ended.
    Seconds(3);
    EXPECT_EQ(count, 1);
}

TEST_F(NetTimerTest, TimerWithoutCallbackDataEndsUnannounced) {
    PreferencesReady();
    int& count = Announced("");
    const auto timer = ctrl->AddLocalTimer(1, Protocol::TimerCallBackData{});
    ASSERT_TRUE(timer);
    // The model holds the same object that was returned, so clearing the data here changes what
    // the next tick sees. The timer then ends and is removed without any announcement.
    timer->data.reset();
    Seconds(1);
    EXPECT_FALSE(model->Get(timer->id));
    EXPECT_EQ(count, 0);
}

// A net timer ends by a server message, so one the server never received would never end. When the
// send is refused the timer moves to the local place and the record, and the 60 ticks finish it
// here.
TEST_F(NetTimerTest, AddFailureMakesTheTimerLocalSoItStillEnds) {
    PreferencesReady();
    SyncReply(60, 30);
    SentTimerMessages::refused = {"C2S_timer_add"};
    int& count = Announced("late");
    const auto timer = ctrl->AddTimer(60, Tagged("late"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isLocal);
    EXPECT_EQ(model->NetCount(), 0u);
    EXPECT_EQ(model->GetFrom(timer->id, TimerPlace::Local), timer);
    EXPECT_TRUE(InRecord(timer->id));
    Seconds(60);
    EXPECT_EQ(count, 1);
}

TEST_F(NetTimerTest, ShorteningANetTimerBelowMinTimeoutMakesItLocalAndItSurvivesARestart) {
    PreferencesReady();
    SyncReply(60, 30);
    const auto timer = ctrl->AddTimer(100, Tagged("moved"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(timer && !timer->isLocal);
    const std::string id = timer->id;
    Seconds(10);
    // Emptied so that the upload count below covers ChangeTimer alone. The dels list needs no
    // reset, as nothing has been deleted so far.
    SentTimerMessages::types.clear();

    // 100 - 50 leaves 50, below the limit of 60, so the timer has to change sides: it is deleted
    // on the server, stored in the record, and the record is uploaded.
    ASSERT_TRUE(ctrl->ChangeTimer(id, -50));
    EXPECT_EQ(SentTimerMessages::Count("C2S_preferences"), 1) << "the record's timers are uploaded at once";
    EXPECT_EQ(timer->timeout, 50);
    EXPECT_TRUE(timer->isLocal);
    ASSERT_EQ(SentTimerMessages::dels.size(), 1u);
    EXPECT_EQ(SentTimerMessages::dels[0], std::vector<std::string>{id});
    EXPECT_TRUE(InRecord(id));

    // The record as the server and the cache hold it, read by a fresh run 20 s later.
    const std::string stored = JsonUtil::ToJson(PreferencesMgr::Instance().Record());
    StopModules();
    // The timer started at kNow, so a run beginning at kNow + 30 has to restore it with 30 s
    // elapsed. The 10 ticks counted earlier are part of that span and are not added to it.
    SetServerNow(kNow + 30);
    StartModules();
    PreferencesReady(stored);
    SyncReply(60, 30);
    const auto restored = model->GetFrom(id, TimerPlace::Local);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->timeout, 50);
    EXPECT_EQ(restored->elapsed, 30) << "counted from its start, 30 s before";
}

TEST_F(NetTimerTest, ChangeTimerCases) {
    PreferencesReady();
    SyncReply(60, 30);
    int& count = Announced("c");
    const auto net = ctrl->AddTimer(100, Tagged("c"), TimerRun::AlsoWhileClosed);
    ASSERT_TRUE(net);
    // A change of 0 succeeds without a message. The two adds counted below are the first send and
    // the one for the longer timeout, 100 + 20 = 120.
    EXPECT_TRUE(ctrl->ChangeTimer(net->id, 0));
    EXPECT_TRUE(ctrl->ChangeTimer(net->id, 20));
    EXPECT_FALSE(net->isLocal);
    ASSERT_EQ(SentTimerMessages::adds.size(), 2u) << "a longer net timer is sent again";
    EXPECT_EQ(SentTimerMessages::adds[1].timeout, 120);
    EXPECT_FALSE(ctrl->ChangeTimer("unknown", 5));

    // 120 - 150 would be -30. The timeout is held at 1 instead, which is below min_timeout, so the
    // timer turns local and ends at the next tick.
    ASSERT_TRUE(ctrl->ChangeTimer(net->id, -150));
    EXPECT_EQ(net->timeout, 1);
    EXPECT_TRUE(net->isLocal);
    Seconds(1);
    EXPECT_EQ(count, 1) << "it completes at the next tick";
    // The timer has ended and left the model, so its id is now as unknown as any other and the
    // change is refused.
    EXPECT_FALSE(ctrl->ChangeTimer(net->id, 5));
}

// Elapsed is replaced by the span since the start, not increased by it: started 300 s ago with 100
// stored gives 300, not 400. A span beyond the timeout is cut to one past it, so 700 s on a 600 s
// timer gives 601 and the next tick ends it. A timer that stops while closed keeps its stored 100.
TEST_F(NetTimerTest, RestoreCountsTheSpanSinceTheStartOnce) {
    struct Case {
        const char* name;
        bool outlineRun;
        int64_t startBefore;  // seconds before the server time of the first sync
        int32_t storedElapsed;
        int32_t elapsedAfter;
        bool dueAtFirstTick;
    };
    const Case cases[] = {
        {"runs while closed", true, 300, 100, 300, false},
        {"ran past its timeout", true, 700, 100, 601, true},
        {"stops while closed", false, 300, 100, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record =
            std::string(R"({"netTimers":{"NetTimer1_x":{"id":"NetTimer1_x","isLocal":true,"outlineRun":)") +
            (c.outlineRun ? "true" : "false") + R"(,"startTimeStamp":)" + std::to_string(kNow - c.startBefore) +
            R"(,"timeout":600,"elapsed":)" + std::to_string(c.storedElapsed) +
            R"(,"data":{"tag":"restored","data":null}}}})";
        // The counter belongs to the fixture and would otherwise carry over from the previous row.
        announced = 0;
        int& count = Announced("restored");
        PreferencesReady(record);
        EXPECT_FALSE(model->Get("NetTimer1_x")) << "restored at the first sync";
        SyncReply(60, 30);
        const auto timer = model->GetFrom("NetTimer1_x", TimerPlace::Local);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->elapsed, c.elapsedAfter);
        // The model and the record must share one object, so that the ticks counted in the model
        // show up in the stored record.
        EXPECT_EQ(timer.get(), PreferencesMgr::Instance().NetTimers().at("NetTimer1_x").get());
        Seconds(1);
        EXPECT_EQ(count, c.dueAtFirstTick ? 1 : 0);
        // Drops this row's listener. If it stayed, the next row's single announcement would be
        // counted twice.
        NetTimerDispatcher::Instance().Clear();
        StopModules();
        StartModules();
    }
}

// The timer is already in the record when the first sync restores the stored timers. It must be
// neither added a second time nor given a new elapsed value, so the 5 ticks stand and the model
// holds one local timer.
TEST_F(NetTimerTest, TimerAddedBeforeTheSyncIsNotAdvancedAgainByTheRestore) {
    PreferencesReady();
    const auto timer = ctrl->AddTimer(600, Tagged("t"), TimerRun::AlsoWhileClosed);
    Seconds(5);
    SyncReply(60, 30);
    EXPECT_EQ(timer->elapsed, 5);
    EXPECT_EQ(model->LocalCount(), 1u);
}

// PreferencesReady is left out on purpose of the setup, so the controller sends no sync of its own
// and the two callbacks here are the only ones waiting. Each reply answers the oldest one, whether
// it brings an error or data.
TEST_F(NetTimerTest, EverySyncRequestIsAnsweredInOrderAlsoWhenOneFails) {
    std::vector<std::string> answers;
    ASSERT_TRUE(ctrl->SendTimerSync(std::nullopt, [&](TimerSyncResult r) {
        answers.push_back(r == TimerSyncResult::Synced ? "first synced" : "first failed");
    }));
    ASSERT_TRUE(ctrl->SendTimerSync(std::vector<std::string>{"a"}, [&](TimerSyncResult r) {
        answers.push_back(r == TimerSyncResult::Synced ? "second synced" : "second failed");
    }));
    log.Clear();
    SyncReply(0, 0, {}, "busy");
    EXPECT_FALSE(ctrl->IsSynced());
    EXPECT_EQ(answers, (std::vector<std::string>{"first failed"}));
    // The server's refusal is an info line, not an error of the client.
    EXPECT_EQ(log.Count(engine::LogType::Info, "[NetTimeCtrl] Sync Err:busy"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    SyncReply(60, 30);
    EXPECT_TRUE(ctrl->IsSynced());
    EXPECT_EQ(answers, (std::vector<std::string>{"first failed", "second synced"}));

    // A refused send returns false and leaves no callback waiting. If one stayed queued, the next
    // reply would call it and add "never".
    SentTimerMessages::refused = {"C2S_timer_sync"};
    EXPECT_FALSE(ctrl->SendTimerSync(std::nullopt, [&](TimerSyncResult) { answers.push_back("never"); }));
    SyncReply(60, 30);
    EXPECT_EQ(answers.size(), 2u) << "an unsent request waits for no answer";
}

// The ready event's sync is refused, so the stored timer stays unloaded. The next login has to
// send the request again, and once a reply has arrived a further login sends nothing.
TEST_F(NetTimerTest, SyncThatCouldNotBeSentIsSentAgainAtTheNextLogin) {
    std::string stored;
    {
        const std::string id = "NetTimer1_x";
        stored = std::string(R"({"netTimers":{")") + id + R"(":{"id":")" + id +
                 R"(","isLocal":true,"outlineRun":false,"timeout":5,"elapsed":0}}})";
    }
    SentTimerMessages::refused = {"C2S_timer_sync"};
    PreferencesReady(stored);
    EXPECT_EQ(SentTimerMessages::Count("C2S_timer_sync"), 0);

    SentTimerMessages::refused.clear();
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LoginSucceed, Payload{});
    EXPECT_EQ(SentTimerMessages::Count("C2S_timer_sync"), 1);
    SyncReply(60, 30);
    EXPECT_TRUE(model->GetFrom("NetTimer1_x", TimerPlace::Local)) << "the stored timer is counted again";
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::ReloginSucceed, Payload(1));
    EXPECT_EQ(SentTimerMessages::Count("C2S_timer_sync"), 1) << "once synced, a login sends nothing";
}

// Replies are matched to requests by order, and a new connection will not bring the old answers.
// The login therefore fails the waiting callbacks and sends a fresh sync; the reply to that one
// must not reach the failed caller again.
TEST_F(NetTimerTest, ALoginFailsTheSyncsPendingOnTheEarlierConnection) {
    PreferencesReady();
    std::vector<TimerSyncResult> answers;
    ASSERT_TRUE(ctrl->SendTimerSync(std::nullopt, [&](TimerSyncResult r) { answers.push_back(r); }));
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::ReloginSucceed, Payload(1));
    EXPECT_EQ(answers, std::vector<TimerSyncResult>{TimerSyncResult::Failed});
    EXPECT_EQ(SentTimerMessages::Count("C2S_timer_sync"), 3) << "ready, the caller's, and the login's again";
    SyncReply(60, 30);
    EXPECT_TRUE(ctrl->IsSynced());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NetTimerTest, ServerTimerOutAnnouncesAndRemovesTheNetTimer) {
    PreferencesReady();
    SyncReply(60, 30, {ServerTimer("s1", 300)});
    int& count = Announced("server");
    // Ticks raise a net timer's elapsed, but its end comes with the server's message, which both
    // announces and removes it.
    Seconds(2);
    EXPECT_EQ(model->GetFrom("s1", TimerPlace::Net)->elapsed, 2) << "net timers count for display";
    auto out = std::make_shared<Protocol::S2C_timer_out>();
    out->data = Protocol::S2C_timer_out_data{std::string("s1"), 300, Tagged("server")};
    Deliver(out);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(model->NetCount(), 0u);
}

// After the first sync the server's list updates timers the model already holds, here setting
// elapsed to 40. An id the model does not know is ignored rather than added.
TEST_F(NetTimerTest, LaterSyncsRefreshOnlyKnownNetTimers) {
    PreferencesReady();
    SyncReply(60, 30, {ServerTimer("s1", 300)});
    Protocol::TimerData refreshed = ServerTimer("s1", 300);
    refreshed.elapsed = 40;
    SyncReply(60, 30, {refreshed, ServerTimer("unknown", 300)});
    EXPECT_EQ(model->GetFrom("s1", TimerPlace::Net)->elapsed, 40);
    EXPECT_FALSE(model->Get("unknown"));
}

TEST_F(NetTimerTest, RemovingANetTimerDeletesItOnTheServer) {
    PreferencesReady();
    SyncReply(60, 30);
    const auto net = ctrl->AddTimer(100, Tagged("t"), TimerRun::AlsoWhileClosed);
    const auto local = ctrl->AddTimer(10, Tagged("t"), TimerRun::AlsoWhileClosed);
    // The local timer goes first, so the empty dels list proves that removing it tells the server
    // nothing before the net removal adds its entry.
    EXPECT_EQ(ctrl->RemoveTimer(local->id), local);
    EXPECT_FALSE(InRecord(local->id));
    EXPECT_TRUE(SentTimerMessages::dels.empty());
    EXPECT_EQ(ctrl->RemoveTimer(net->id), net);
    ASSERT_EQ(SentTimerMessages::dels.size(), 1u);
    EXPECT_EQ(SentTimerMessages::dels[0], std::vector<std::string>{net->id});
}

TEST_F(NetTimerTest, ModelRefusesMissingAndDuplicateTimers) {
    EXPECT_FALSE(model->Add(nullptr, ProjectApp::TimerPersistence::StoreOnly));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[NetTimerModel] AddTimer NetTimerData is null"), 1);
    auto timer = std::make_shared<NetTimerData>();
    timer->id = "x";
    timer->isLocal = true;
    EXPECT_TRUE(model->Add(timer, ProjectApp::TimerPersistence::StoreOnly));
    // The copy is a different object with the same id, so the refusal rests on the id. The first
    // object must stay in place, which the next check compares by pointer.
    EXPECT_FALSE(model->Add(std::make_shared<NetTimerData>(*timer), ProjectApp::TimerPersistence::StoreOnly));
    EXPECT_EQ(model->Get("x"), timer);
    EXPECT_FALSE(model->Get(""));
    EXPECT_FALSE(model->ReplaceNet(timer)) << "no net timer of that id";
}

TEST_F(NetTimerTest, TextFormNamesEveryField) {
    // outlineRun and data are left unset, so the expected text also fixes how defaults are
    // written: False for the flag and null for the data.
    NetTimerData timer;
    timer.id = "NetTimer1_20240101000000";
    timer.isLocal = true;
    timer.startTimeStamp = 5;
    timer.timeout = 60;
    timer.elapsed = 2;
    EXPECT_EQ(ProjectApp::NetTimerDataConvert::Describe(timer),
              "id:NetTimer1_20240101000000 islocal:True outlineRun:False startTimeStamp:5 timeout:60 elapsed:2 data:null");
}

}  // namespace
