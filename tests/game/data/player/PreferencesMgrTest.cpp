/*
 * Tests the manager of the player record: loading it at login, announcing changed fields,
 * uploading them in versioned batches, and sending balance reports to the server. Setters raise
 * events at once, while the upload waits for a slow or fast tick, a pause, a quit or the disposal.
 * Balance reports take a separate road: they wait in a queue while the connection is down and
 * leave in order at the next login of their account. A global sink plays the connection and can
 * refuse messages. Because waiting reports outlive the manager, the fixture empties that queue
 * after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/LoginSession.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/net/LoginStatus.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/TaskVOModel.h"
#include "game/data/player/PreferencesEventKey.h"
#include "game/data/player/PreferencesField.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/data/player/PreferencesSyncInterval.h"
#include "game/data/player/PreferencesTaskSource.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ProjectApp::Preferences;
using ProjectApp::PreferencesMgr;
using ProjectApp::PreferencesMgrHooks;
using ProjectApp::TaskKind;
using ProjectApp::TaskReward;
namespace Protocol = ProjectApp::Protocol;
namespace PreferencesEventKey = ProjectApp::PreferencesEventKey;
using CtrlMsg = ProjectApp::CtrlMsg;
using ModelMsg = ProjectApp::ModelMsg;

namespace {

// Holds the JSON as it was at the moment of sending, so later changes to the record cannot alter
// what a test compares.
struct SentMessage {
    std::string type;
    JsonValue json;
};

// What the connection was handed; the sink is a plain function, so its state is global.
struct SinkState {
    std::vector<SentMessage> sent;
    // Counts refused messages as well, which lets a test tell a refused send from one that was not
    // tried.
    int attempts = 0;
    // The number of coming messages to refuse before the sink accepts again. It is not used up
    // while refuseAll is set, since that flag is looked at first.
    int refusalsLeft = 0;
    bool refuseAll = false;
    // What the connection manager answers when asked whether its socket is open.
    bool socketOpen = true;
};
SinkState sink;

// Serialising needs the concrete message type, so each type gets its own instance. A false return
// means the type did not match and lets the caller try the next one.
template <typename Message>
bool Capture(const BaseC2SJsonProto& message, std::vector<SentMessage>& out) {
    const auto* typed = dynamic_cast<const Message*>(&message);
    if (!typed) return false;
    out.push_back({typed->type, JsonUtil::ToJObject(*typed)});
    return true;
}

bool RecordingSink(const BaseC2SJsonProto& message) {
    ++sink.attempts;
    if (sink.refuseAll) return false;
    if (sink.refusalsLeft > 0) {
        --sink.refusalsLeft;
        return false;
    }
    // The chain stops at the first matching type, so a message is stored once. A type outside
    // these four fails the test but is still accepted, which keeps the code under test on its
    // normal path.
    const bool known = Capture<Protocol::C2S_preferences>(message, sink.sent) ||
                       Capture<Protocol::C2S_update_usd>(message, sink.sent) ||
                       Capture<Protocol::C2S_update_credit>(message, sink.sent) ||
                       Capture<Protocol::C2S_update_spec_coin>(message, sink.sent);
    EXPECT_TRUE(known) << message.type;
    return true;
}

class PreferencesMgrTest : public qxtest::FrameworkTest {
protected:
    PreferencesMgrTest() {
        sink = SinkState{};
        Protocol::SetClientMessageSink(&RecordingSink);
        PreferencesMgrHooks::Reset();
        LoginSession::Reset();
        // Set before a test calls Start, because the manager picks its intervals by it. The
        // weak-login tests set it back to true before they start the manager.
        AppConst::IsWeakLogin = false;
        // Reads the flag at the moment of the question, so a test can close or open the socket
        // halfway through.
        AppRunFlags::ConnectionOpenQuery = [] { return sink.socketOpen; };
        NetConst::NetAvailableQuery = [] { return true; };
    }
    ~PreferencesMgrTest() override {
        if (PreferencesMgr::HasInstance()) {
            // Reports left waiting would be carried into the next test's manager.
            LoginSession::Reset();
            sink = SinkState{};
            AppRunFlags::IsLoggedIn = true;
            AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged,
                                               Payload{LoginStatus::LoginSuccess});
            EXPECT_EQ(PreferencesMgr::Instance().PendingReportCount(), 0u);
            PreferencesMgr::Instance().Dispose();
        }
        LoginSession::Reset();
        // The sink is taken away after the manager has been disposed, so a flush during disposal
        // still finds a connection.
        Protocol::SetClientMessageSink(nullptr);
        PreferencesMgrHooks::Reset();
        AppConst::IsWeakLogin = savedWeakLogin_;
        NetConst::NetAvailableQuery = nullptr;
        sink = SinkState{};
    }

    // Starts the manager as the manager list does, then takes the record.
    PreferencesMgr& Start(const Protocol::S2C_reg_login_data* reply = nullptr) {
        PreferencesMgr& mgr = PreferencesMgr::Instance();
        mgr.Init();
        mgr.StartUp();
        // A null reply is allowed and gives the default record, just like a reply without
        // preferences.
        mgr.InitFromLogin(reply);
        return mgr;
    }

    // The uploads of the player record, oldest first.
    std::vector<JsonValue> Uploads() const {
        std::vector<JsonValue> uploads;
        for (const SentMessage& m : sink.sent) {
            if (m.type == "C2S_preferences") uploads.push_back(JsonValue(m.json.view().Find("data")));
        }
        return uploads;
    }

    // Returns every message that is not a record upload, in sending order across the three report
    // types, so a test can check that credit, USD and coin reports did not overtake one another.
    std::vector<SentMessage> Reports() const {
        std::vector<SentMessage> reports;
        for (const SentMessage& m : sink.sent) {
            if (m.type != "C2S_preferences") reports.push_back(m);
        }
        return reports;
    }

    // Moves time in quarter-second frames, so timers fire at about their own pace instead of once
    // in a long frame. The step is exact in binary: Advance(2.0f) runs 8 frames with no rounding
    // drift.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) Frame(0.25f);
    }

private:
    // Filled in before the constructor body sets the flag to false, so it keeps the value from
    // outside the test.
    bool savedWeakLogin_ = AppConst::IsWeakLogin;
};

// A table row of the task table at a given index.
struct TaskRow {
    // Held here so that the table model lives as long as the row that refers to it.
    std::shared_ptr<ProjectApp::TaskVOModel> model = std::make_shared<ProjectApp::TaskVOModel>();
    BaseVO row;
    // The index turns up in the reports: TaskRow(3) with the field "first" gives the source
    // "Task_3_first" and the position ["Task",3,"first"].
    explicit TaskRow(int index) {
        row.SetDataVOModel(model);
        row.index = index;
    }
};

// Records the events of one key on the typed dispatcher and on DataFieldDispatcher, in order.
template <typename T>
struct EventLog {
    std::vector<std::string> order;
    std::vector<ValueChange<T>> changes;
    // Both callbacks are kept as members because the same objects are needed again to remove the
    // listeners.
    typename PreferencesDispatcher<T>::Callback typed;
    DataFieldDispatcher::Callback field;
    std::string key;

    // The callbacks capture this, so the log has to stay where it was built until its destructor
    // has removed them.
    explicit EventLog(std::string eventKey) : key(std::move(eventKey)) {
        typed = typename PreferencesDispatcher<T>::Callback([this](const ValueChange<T>& change) {
            order.push_back("typed");
            changes.push_back(change);
        });
        field = DataFieldDispatcher::Callback([this](const Payload&) { order.push_back("field"); });
        PreferencesDispatcher<T>::Instance().AddListener(key, typed);
        DataFieldDispatcher::Instance().AddListener(key, field);
    }
    ~EventLog() {
        PreferencesDispatcher<T>::Instance().RemoveListener(key, typed);
        DataFieldDispatcher::Instance().RemoveListener(key, field);
    }
};

// One setter of the table: an equal value does nothing, a new one raises the
// typed event with the old and new values and then the field event.
template <typename T, typename Set, typename Get>
void CheckSetter(PreferencesMgr& mgr, const std::string& field, Set set, Get get, const T& newValue) {
    SCOPED_TRACE(field);
    EventLog<T> events("Preferences_" + field);
    // A copy, so that it still holds the old value after the field has changed.
    const T oldValue = get(mgr);
    set(mgr, oldValue);
    EXPECT_TRUE(events.order.empty());

    set(mgr, newValue);
    EXPECT_EQ(get(mgr), newValue);
    // Stops the function on a mismatch, since the lines below index the first recorded change.
    ASSERT_EQ(events.order, (std::vector<std::string>{"typed", "field"}));
    EXPECT_EQ(events.changes[0].oldValue, oldValue);
    EXPECT_EQ(events.changes[0].newValue, newValue);

    set(mgr, newValue);
    EXPECT_EQ(events.order.size(), 2u);
}

}  // namespace

TEST_F(PreferencesMgrTest, LoginWithoutRecordGivesDefaultsAndAnnouncesReadiness) {
    int ready = 0;
    CtrlDispatcher::Instance().AddListener(CtrlMsg::PreferencesReady,
                                           CtrlDispatcher::Callback([&](const Payload&) { ++ready; }));
    Protocol::S2C_reg_login_data reply;
    PreferencesMgr& mgr = Start(&reply);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(mgr.IsReady());
    EXPECT_EQ(mgr.Coin(), 500.0);
    // The two coin fields are separate and have separate defaults: 500 for the number, "0" for the
    // big-number text.
    EXPECT_EQ(mgr.Record()._coin, "0");
    EXPECT_EQ(mgr.BigCoin(), BigInteger(0));
    EXPECT_EQ(JsonUtil::ToJson(mgr.Record()), JsonUtil::ToJson(Preferences{}));

    // The second round uses a null reply on a new start. Readiness is announced again, and the
    // defaults are the same as for a reply without a record.
    PreferencesMgr::Instance().Dispose();
    Start(nullptr);
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(PreferencesMgr::Instance().Coin(), 500.0);
}

// Balances come from the reply's basic part, everything else from the preferences. The stored coin
// of 0 has to win over the default 500, and the text in _coin is too large for 64 bits, so it must
// reach the big integer without passing through a number.
TEST_F(PreferencesMgrTest, LoginReplyGivesRecordAndBalances) {
    Protocol::S2C_reg_login_data reply;
    reply.basic.emplace();
    reply.basic->USD = 2.5;
    reply.basic->credit = 40;
    reply.preferences =
        *JsonValue::Parse(R"({"data_ver":9,"coin":0,"_coin":"98765432109876543210","life":{"t":3}})");
    PreferencesMgr& mgr = Start(&reply);
    EXPECT_EQ(mgr.Usd(), 2.5);
    EXPECT_EQ(mgr.Credit(), 40);
    EXPECT_EQ(mgr.DataVer(), 9);
    EXPECT_EQ(mgr.Coin(), 0.0);
    EXPECT_EQ(mgr.BigCoin().ToString(), "98765432109876543210");
    EXPECT_EQ(mgr.Life().at("t"), 3);
}

// Walks through the 20 plain setters, each with its own event check, and then sends the lot with
// one tick. No tick runs in between, so all the changes gather in one batch with version 1.
TEST_F(PreferencesMgrTest, EverySetterAnnouncesChangesAndTheUploadCarriesTheLastValues) {
    PreferencesMgr& mgr = Start();
    using M = PreferencesMgr;
    CheckSetter<std::string>(
        mgr, "date", [](M& m, const std::string& v) { m.SetDate(v); }, [](M& m) { return m.Date(); },
        "2026-12-30");
    CheckSetter<int32_t>(
        mgr, "lastLoginDays", [](M& m, int32_t v) { m.SetLastLoginDays(v); },
        [](M& m) { return m.LastLoginDays(); }, 3);
    CheckSetter<int64_t>(
        mgr, "offline_timestamp", [](M& m, int64_t v) { m.SetOfflineTimestamp(v); },
        [](M& m) { return m.OfflineTimestamp(); }, int64_t{1767052800});
    CheckSetter<int32_t>(
        mgr, "acc_credit", [](M& m, int32_t v) { m.SetAccCredit(v); }, [](M& m) { return m.AccCredit(); },
        12);
    CheckSetter<double>(
        mgr, "coin", [](M& m, double v) { m.SetCoin(v); }, [](M& m) { return m.Coin(); }, 512.25);
    CheckSetter<double>(
        mgr, "acc_coin", [](M& m, double v) { m.SetAccCoin(v); }, [](M& m) { return m.AccCoin(); }, 7.5);
    // Thirty digits, far beyond what a double or a 64-bit integer holds exactly. The upload
    // carries it as a string, and the check further down compares every digit.
    CheckSetter<BigInteger>(
        mgr, "_coin", [](M& m, const BigInteger& v) { m.SetBigCoin(v); }, [](M& m) { return m.BigCoin(); },
        *BigInteger::TryParse("123456789012345678901234567890"));
    CheckSetter<BigInteger>(
        mgr, "_acc_coin", [](M& m, const BigInteger& v) { m.SetBigAccCoin(v); },
        [](M& m) { return m.BigAccCoin(); }, BigInteger(77));
    CheckSetter<int32_t>(
        mgr, "gameStartCount", [](M& m, int32_t v) { m.SetGameStartCount(v); },
        [](M& m) { return m.GameStartCount(); }, 5);
    CheckSetter<int64_t>(
        mgr, "lastRedeemTitleTime", [](M& m, int64_t v) { m.SetLastRedeemTitleTime(v); },
        [](M& m) { return m.LastRedeemTitleTime(); }, int64_t{99});
    CheckSetter<int32_t>(
        mgr, "loginGameTodayTimes", [](M& m, int32_t v) { m.SetLoginGameTodayTimes(v); },
        [](M& m) { return m.LoginGameTodayTimes(); }, 2);
    CheckSetter<bool>(
        mgr, "raffleGuide_Game", [](M& m, bool v) { m.SetRaffleGuideGame(v); },
        [](M& m) { return m.RaffleGuideGame(); }, true);
    CheckSetter<int32_t>(
        mgr, "googlePlayCardID", [](M& m, int32_t v) { m.SetGooglePlayCardID(v); },
        [](M& m) { return m.GooglePlayCardID(); }, 4);
    CheckSetter<float>(
        mgr, "totalGooglePlayCardReward", [](M& m, float v) { m.SetTotalGooglePlayCardReward(v); },
        [](M& m) { return m.TotalGooglePlayCardReward(); }, 1.5f);
    CheckSetter<int32_t>(
        mgr, "todayGooglePlayCardRewardCount",
        [](M& m, int32_t v) { m.SetTodayGooglePlayCardRewardCount(v); },
        [](M& m) { return m.TodayGooglePlayCardRewardCount(); }, 6);
    CheckSetter<int32_t>(
        mgr, "noADReward", [](M& m, int32_t v) { m.SetNoADReward(v); }, [](M& m) { return m.NoADReward(); },
        1);
    CheckSetter<int32_t>(
        mgr, "haveADRewardTwo", [](M& m, int32_t v) { m.SetHaveADRewardTwo(v); },
        [](M& m) { return m.HaveADRewardTwo(); }, 8);
    CheckSetter<float>(
        mgr, "haveADRewardThree", [](M& m, float v) { m.SetHaveADRewardThree(v); },
        [](M& m) { return m.HaveADRewardThree(); }, 0.75f);
    CheckSetter<int32_t>(
        mgr, "videoCount", [](M& m, int32_t v) { m.SetVideoCount(v); }, [](M& m) { return m.VideoCount(); },
        9);
    CheckSetter<int32_t>(
        mgr, "specCoinRedeemTimes", [](M& m, int32_t v) { m.SetSpecCoinRedeemTimes(v); },
        [](M& m) { return m.SpecCoinRedeemTimes(); }, 10);

    // Set twice before the upload: only the later value goes.
    mgr.SetGameStartCount(6);
    mgr.OnSlowTick();
    // Kept in a local variable because the view taken below refers into it.
    const std::vector<JsonValue> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const JsonView data = uploads[0].view();
    EXPECT_EQ(data.size(), 21u);  // the 20 fields and data_ver
    EXPECT_EQ(data.Find("data_ver").GetInt64(), 1);
    EXPECT_EQ(data.Find("gameStartCount").GetInt64(), 6);
    EXPECT_EQ(data.Find("date").GetString(), "2026-12-30");
    EXPECT_EQ(data.Find("coin").GetDouble(), 512.25);
    EXPECT_EQ(data.Find("_coin").GetString(), "123456789012345678901234567890");
    EXPECT_EQ(data.Find("raffleGuide_Game").GetBool(), true);
    EXPECT_EQ(mgr.Record()._coin, "123456789012345678901234567890");
    EXPECT_EQ(mgr.Record().gameStartCount, 6);

    // Nothing pending: a tick sends nothing and leaves the version alone.
    mgr.OnSlowTick();
    mgr.OnFastTick();
    EXPECT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(mgr.DataVer(), 1);
}

// A listener that sets another int32_t field starts a second dispatch on the same typed dispatcher
// while the first is still running. Each call must keep its own old and new values: the first
// listener still reads 4->5 after the nested 1->2, and so does the one called after it.
TEST_F(PreferencesMgrTest, EachListenerSeesTheValuesOfItsOwnChange) {
    PreferencesMgr& mgr = Start();
    // The starting values 4 and 1 are set before any listener is added, so they do not appear in
    // the log.
    mgr.SetGameStartCount(4);
    mgr.SetLastLoginDays(1);

    // The first listener changes another field of the same value type.
    std::vector<std::string> seen;
    auto reacting = PreferencesDispatcher<int32_t>::Callback([&](const ValueChange<int32_t>& change) {
        seen.push_back("first " + std::to_string(change.oldValue) + "->" + std::to_string(change.newValue));
        mgr.SetLastLoginDays(2);
        seen.push_back("first after " + std::to_string(change.oldValue) + "->" +
                       std::to_string(change.newValue));
    });
    auto later = PreferencesDispatcher<int32_t>::Callback([&](const ValueChange<int32_t>& change) {
        seen.push_back("later " + std::to_string(change.oldValue) + "->" + std::to_string(change.newValue));
    });
    auto days = PreferencesDispatcher<int32_t>::Callback([&](const ValueChange<int32_t>& change) {
        seen.push_back("days " + std::to_string(change.oldValue) + "->" + std::to_string(change.newValue));
    });
    auto& ints = PreferencesDispatcher<int32_t>::Instance();
    ints.AddListener(PreferencesEventKey::gameStartCount, reacting);
    ints.AddListener(PreferencesEventKey::gameStartCount, later);
    ints.AddListener(PreferencesEventKey::lastLoginDays, days);

    mgr.SetGameStartCount(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 4->5", "days 1->2", "first after 4->5", "later 4->5"}));
}

TEST_F(PreferencesMgrTest, SavedMapIsUploadedWithItsContentAtUploadTime) {
    PreferencesMgr& mgr = Start();
    // Map fields are announced with a Payload instead of an old and a new value, since they are
    // edited in place.
    EventLog<Payload> events(PreferencesEventKey::life);
    // Life() hands out the map itself, and editing it raises nothing. SaveLife is what announces
    // the change and queues the field.
    mgr.Life()["merge"] = 1;
    mgr.SaveLife();
    EXPECT_EQ(events.order, (std::vector<std::string>{"typed", "field"}));
    // Changed after the save and before the tick. The queue notes the field, not its content, so
    // the upload carries 2 although 1 was there when it was saved.
    mgr.Life()["merge"] = 2;
    mgr.ClaimDailyTasks()["k"]["3"] = TaskReward(2, 5);
    mgr.SaveClaimDailyTasks();
    mgr.OnSlowTick();

    const std::vector<JsonValue> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].view().Find("life").Dump(), R"({"merge":2})");
    EXPECT_EQ(uploads[0].view().Find("claim_dailytasks").Dump(), R"({"k":{"3":{"c":2,"get":5}}})");
    EXPECT_EQ(uploads[0].view().Find("data_ver").GetInt64(), 1);
}

// The version counts attempts, not successes. The refused batch goes out as 1, then as 2 with the
// coin added, and is accepted as 3, so the server sees 3 first and the next batch has 4. A version
// that was tried is not used again.
TEST_F(PreferencesMgrTest, EveryAttemptOfARefusedBatchRaisesTheVersion) {
    PreferencesMgr& mgr = Start();
    EventLog<int64_t> versions(PreferencesEventKey::data_ver);
    sink.refusalsLeft = 2;
    mgr.SetGameStartCount(5);

    mgr.OnSlowTick();  // refused
    EXPECT_EQ(mgr.DataVer(), 1);
    mgr.SetCoin(600.0);  // joins the waiting batch
    mgr.OnSlowTick();    // drains the coin into the batch; refused again
    EXPECT_EQ(mgr.DataVer(), 2);
    mgr.OnFastTick();  // sent
    EXPECT_EQ(sink.attempts, 3);
    // The queue is empty after the accepted send, so this tick must not touch the version; the
    // check for 3 below would otherwise fail.
    mgr.OnFastTick();  // nothing left: no attempt, no new version

    const std::vector<JsonValue> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].view().Find("data_ver").GetInt64(), 3);
    EXPECT_EQ(uploads[0].view().Find("gameStartCount").GetInt64(), 5);
    EXPECT_EQ(uploads[0].view().Find("coin").GetDouble(), 600.0);
    EXPECT_EQ(mgr.DataVer(), 3);
    ASSERT_EQ(versions.changes.size(), 3u);
    for (int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(versions.changes[i].oldValue, i);
        EXPECT_EQ(versions.changes[i].newValue, i + 1);
    }

    // The next batch takes the next version.
    mgr.SetGameStartCount(6);
    mgr.OnSlowTick();
    ASSERT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Uploads()[1].view().Find("data_ver").GetInt64(), 4);
}

TEST_F(PreferencesMgrTest, OfflineRetriesOnTheFastTimerRaiseTheVersionEachTime) {
    PreferencesMgr& mgr = Start();
    ASSERT_EQ(ProjectApp::PreferencesSyncInterval::slowInterval, 2.0f);
    // The first try comes from the slow timer, after about two seconds. The refused batch is then
    // retried by the fast timer, which explains the large number of attempts within ten seconds.
    sink.refuseAll = true;
    mgr.SetGameStartCount(5);
    Advance(10.0f);
    EXPECT_GT(sink.attempts, 20);  // the fast timer retries every frame time plus 0.1 s
    // The version starts at 0 and each attempt adds one, so the two counts stay equal while
    // everything is refused.
    EXPECT_EQ(mgr.DataVer(), sink.attempts);

    sink.refuseAll = false;
    const int refused = sink.attempts;
    Advance(1.0f);
    ASSERT_EQ(Uploads().size(), 1u);
    // The accepted send is one more attempt: after n refusals it carries n + 1.
    EXPECT_EQ(Uploads()[0].view().Find("data_ver").GetInt64(), refused + 1);
}

// The new version is announced before the batch leaves, so a listener can call Flush while the
// upload is still being put together. The nested call must neither take a second version nor send
// the batch twice.
TEST_F(PreferencesMgrTest, FlushFromAVersionListenerDoesNotRaiseTheVersionAgain) {
    PreferencesMgr& mgr = Start();
    PreferencesDispatcher<int64_t>::Callback flushAgain([&](const ValueChange<int64_t>&) { mgr.Flush(); });
    PreferencesDispatcher<int64_t>::Instance().AddListener(PreferencesEventKey::data_ver, flushAgain);
    mgr.SetGameStartCount(5);
    mgr.OnSlowTick();
    PreferencesDispatcher<int64_t>::Instance().RemoveListener(PreferencesEventKey::data_ver, flushAgain);

    EXPECT_EQ(mgr.DataVer(), 1);
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Uploads()[0].view().Find("data_ver").GetInt64(), 1);
}

// Under a weak login the record goes as a whole to the SyncRecord hook and no C2S_preferences
// message is sent. After 19 s nothing has happened, after 21 s there is one sync with version 1,
// and the 40 s that follow add none because no field has changed.
TEST_F(PreferencesMgrTest, WeakLoginFlushSyncsTheWholeRecordEverySlowInterval) {
    AppConst::IsWeakLogin = true;
    std::vector<int64_t> synced;
    PreferencesMgrHooks::SyncRecord = [&](const Preferences& record) { synced.push_back(record.data_ver); };
    PreferencesMgr& mgr = Start();
    // The intervals are longer than for a full login, which the retry test above finds at 2 s for
    // the slow one.
    EXPECT_EQ(ProjectApp::PreferencesSyncInterval::slowInterval, 20.0f);
    EXPECT_EQ(ProjectApp::PreferencesSyncInterval::fastInterval, 10.0f);

    mgr.SetGameStartCount(5);
    Advance(19.0f);
    EXPECT_TRUE(synced.empty());
    Advance(2.0f);
    EXPECT_EQ(synced, std::vector<int64_t>{1});
    Advance(40.0f);  // nothing changed since
    EXPECT_EQ(synced, std::vector<int64_t>{1});
    EXPECT_TRUE(Uploads().empty());
}

// The quit event has to sync at once, because the hook may be gone by the time the manager is
// disposed. The missing warning shows that DisposeBefore found nothing left to send.
TEST_F(PreferencesMgrTest, WeakLoginQuitSyncsTheRecordWhileTheSyncIsStillInstalled) {
    AppConst::IsWeakLogin = true;
    std::vector<int64_t> synced;
    PreferencesMgrHooks::SyncRecord = [&](const Preferences& record) { synced.push_back(record.data_ver); };
    PreferencesMgr& mgr = Start();
    mgr.SetGameStartCount(5);
    AppDispatcher::Instance().Dispatch(AppMsg::ApplicationQuit, Payload{});
    EXPECT_EQ(synced, std::vector<int64_t>{1});
    // The controllers go before the managers; nothing is left to lose by then.
    PreferencesMgrHooks::SyncRecord = nullptr;
    mgr.DisposeBefore();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[PreferencesMgr] no weak-login sync installed"), 0);
}

TEST_F(PreferencesMgrTest, PauseAndDisposalFlushBothQueues) {
    PreferencesMgr& mgr = Start();
    mgr.SetGameStartCount(5);
    // Goes into the fast queue, while the setter above uses the slow one. The pause has to empty
    // both into a single upload.
    mgr.QueueFastChange("extra", JsonUtil::ToJObject(1));
    AppDispatcher::Instance().Dispatch(AppMsg::ApplicationPause, Payload{true});
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Uploads()[0].view().Find("gameStartCount").GetInt64(), 5);
    EXPECT_EQ(Uploads()[0].view().Find("extra").GetInt64(), 1);

    mgr.SetVideoCount(3);
    // Disposal flushes as a pause does. This is the second batch, so it carries version 2.
    mgr.DisposeBefore();
    ASSERT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Uploads()[1].view().Find("videoCount").GetInt64(), 3);
    EXPECT_EQ(Uploads()[1].view().Find("data_ver").GetInt64(), 2);
}

// A rise adds its difference to the accumulated credit and a fall leaves it alone: from 10 to 15
// adds 5, down to 12 adds nothing, up to 20 adds 8 and makes 13. The 10 from the login is not
// counted, while the changed message comes for falls as well.
TEST_F(PreferencesMgrTest, CreditRisesAddToAccumulatedCredit) {
    Protocol::S2C_reg_login_data reply;
    reply.basic.emplace();
    reply.basic->credit = 10;
    PreferencesMgr& mgr = Start(&reply);
    int creditMessages = 0;
    ModelDispatcher::Instance().AddListener(
        ModelMsg::CreditChanged, ModelDispatcher::Callback([&](const Payload&) { ++creditMessages; }));
    struct Step {
        int32_t credit;
        int32_t accCredit;
    };
    for (const Step step : {Step{15, 5}, Step{12, 5}, Step{20, 13}}) {
        mgr.SetCredit(step.credit);
        EXPECT_EQ(mgr.Credit(), step.credit);
        EXPECT_EQ(mgr.AccCredit(), step.accCredit) << step.credit;
    }
    EXPECT_EQ(creditMessages, 3);
}

TEST_F(PreferencesMgrTest, ServerBalanceMessagesChangeOnlyWhatTheyCarry) {
    PreferencesMgr& mgr = Start();
    std::vector<double> infoUsd;
    // Installed before SetUsd, so the hook sees the local change of 1.0 as well as the server's
    // 3.25.
    PreferencesMgrHooks::StoreInfoUsd = [&](double v) { infoUsd.push_back(v); };
    mgr.SetUsd(1.0);
    mgr.SetCredit(7);

    auto info = std::make_shared<Protocol::S2C_info>();
    // The raw text and the typed data are filled alike, both naming credit and leaving USD out.
    // The message must therefore move credit from 7 to 9 and keep USD at 1.0 instead of setting it
    // to a default.
    info->SetJson(R"({"type":"S2C_info","data":{"basic":{"credit":9}}})");
    info->data.emplace().basic.emplace().credit = 9;
    WSNetDispatcher::Instance()->Dispatch(info);
    Frame();
    EXPECT_EQ(mgr.Credit(), 9);
    EXPECT_EQ(mgr.Usd(), 1.0);

    auto failed = std::make_shared<Protocol::S2C_update_usd>();
    // A reply with an error is ignored even though it brings a balance; the 50.0 must reach
    // neither the manager nor the hook.
    failed->err = "refused";
    failed->data.emplace().usd = 50.0;
    WSNetDispatcher::Instance()->Dispatch(failed);
    auto usd = std::make_shared<Protocol::S2C_update_usd>();
    usd->data.emplace().usd = 3.25;
    WSNetDispatcher::Instance()->Dispatch(usd);
    Frame();
    EXPECT_EQ(mgr.Usd(), 3.25);
    EXPECT_EQ(infoUsd, (std::vector<double>{1.0, 3.25}));
}

// While logged out, each report is queued without touching the connection and prompts the player
// once, which gives three prompts and no attempt. The login event sends the queue in the order the
// reports were made, across all three types.
TEST_F(PreferencesMgrTest, ReportsMadeOfflineAreSentOnceInOrderAfterTheNextLogin) {
    PreferencesMgr& mgr = Start();
    int prompts = 0;
    PreferencesMgrHooks::ShowNetworkPrompt = [&] { ++prompts; };
    const TaskRow row(3);
    const TaskRow limit(4);

    AppRunFlags::IsLoggedIn = false;
    mgr.SendUpdateCredit(2, row.row, "first");
    // The null pointer stands for no total limit and is sent as a JSON null, while the day limit
    // names its own table position.
    mgr.SendUpdateUsd(0.5f, row.row, "second", limit.row, "day", nullptr, "");
    mgr.SendUpdateSpecCoin(1.5f, row.row, "third");
    mgr.OnFastTick();
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(sink.attempts, 0);
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(mgr.PendingReportCount(), 3u);

    AppRunFlags::IsLoggedIn = true;
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    // A second login event finds the queue empty. Any report sent twice would raise the count of
    // three below.
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    mgr.OnFastTick();

    const std::vector<SentMessage> reports = Reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].type, "C2S_update_credit");
    EXPECT_EQ(reports[1].type, "C2S_update_usd");
    EXPECT_EQ(reports[2].type, "C2S_update_spec_coin");
    const JsonView credit = reports[0].json.view().Find("data");
    EXPECT_EQ(credit.Find("change").GetInt64(), 2);
    EXPECT_EQ(credit.Find("from").GetString(), "Task_3_first");
    EXPECT_EQ(credit.Find("conf_pos").Dump(), R"(["Task",3,"first"])");
    const JsonView usd = reports[1].json.view().Find("data");
    EXPECT_EQ(usd.Find("from").GetString(), "Task_3_second");
    EXPECT_EQ(usd.Find("day_limit_conf_pos").Dump(), R"(["Task",4,"day"])");
    EXPECT_TRUE(usd.Find("total_limit_conf_pos").IsNull());
    EXPECT_EQ(reports[2].json.view().Find("data").Find("change").GetDouble(), 1.5);
    EXPECT_EQ(mgr.PendingReportCount(), 0u);
}

// The login flag alone is not enough to send: the open-socket query is asked too. The fast tick
// leaves the report waiting, and the login event sends it without a second prompt.
TEST_F(PreferencesMgrTest, ReportWhileTheSocketIsDownWaitsAndPrompts) {
    PreferencesMgr& mgr = Start();
    int prompts = 0;
    PreferencesMgrHooks::ShowNetworkPrompt = [&] { ++prompts; };
    const TaskRow row(6);
    // Still flagged as logged in: the drop has not been noticed by the login road yet.
    AppRunFlags::IsLoggedIn = true;
    sink.socketOpen = false;
    mgr.SendUpdateSpecCoin(2.0f, row.row, "down");
    mgr.OnFastTick();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(sink.attempts, 0);
    EXPECT_EQ(mgr.PendingReportCount(), 1u);

    sink.socketOpen = true;
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].json.view().Find("data").Find("from").GetString(), "Task_6_down");
    EXPECT_EQ(prompts, 1);
}

// Order has to hold even when the connection recovers halfway. The later credit report must not
// pass the USD report that is still waiting, so when the waiting one is refused again the new one
// is not tried at all.
TEST_F(PreferencesMgrTest, RefusedReportWaitsAndLaterReportsQueueBehindIt) {
    PreferencesMgr& mgr = Start();
    const TaskRow row(1);
    const TaskRow total(2);
    AppRunFlags::IsLoggedIn = true;
    sink.refuseAll = true;
    mgr.SendUpdateUsd(1.0f, row.row, "a", row.row, "day", &total.row, "total");
    sink.refuseAll = false;
    // One refusal is enough to prove it: had the credit report been tried after the refused USD
    // report, the sink would have accepted it and Reports would not be empty.
    sink.refusalsLeft = 1;
    mgr.SendCreditChange(4, row.row);  // the waiting one is tried first and refused again
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(mgr.PendingReportCount(), 2u);

    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    const std::vector<SentMessage> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].type, "C2S_update_usd");
    EXPECT_EQ(reports[0].json.view().Find("data").Find("total_limit_conf_pos").Dump(),
              R"(["Task",2,"total"])");
    EXPECT_EQ(reports[1].type, "C2S_update_credit");
    // SendCreditChange names no index or field, so its source is the bare table name.
    EXPECT_EQ(reports[1].json.view().Find("data").Find("from").GetString(), "Task");
}

// The queue outlives the manager instance. A report made before the restart is still there
// afterwards and goes out ahead of one made later, 8 before 9.
TEST_F(PreferencesMgrTest, WaitingReportsSurviveARestartOfTheManagers) {
    Start();
    const TaskRow row(5);
    AppRunFlags::IsLoggedIn = false;
    PreferencesMgr::Instance().SendUpdateCredit(8, row.row, "earned");
    PreferencesMgr::Instance().DisposeBefore();
    PreferencesMgr::Instance().Dispose();
    Frame();

    PreferencesMgr& restarted = Start();
    EXPECT_EQ(restarted.PendingReportCount(), 1u);
    restarted.SendUpdateCredit(9, row.row, "later");
    AppRunFlags::IsLoggedIn = true;
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    const std::vector<SentMessage> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].json.view().Find("data").Find("change").GetInt64(), 8);
    EXPECT_EQ(reports[1].json.view().Find("data").Find("change").GetInt64(), 9);
}

// Each report remembers the account it was made under. While account-b is logged in, the report of
// account-a is held back but does not block the one made by b. It leaves when account-a logs in
// again.
TEST_F(PreferencesMgrTest, ReportWaitsForTheAccountItWasMadeUnder) {
    PreferencesMgr& mgr = Start();
    const TaskRow row(0);
    LoginSession::SetAccount(LoginAccount{"account-a"});
    AppRunFlags::IsLoggedIn = false;
    mgr.SendUpdateCredit(1, row.row, "a");

    LoginSession::SetAccount(LoginAccount{"account-b"});
    AppRunFlags::IsLoggedIn = true;
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    mgr.SendUpdateCredit(2, row.row, "b");
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].json.view().Find("data").Find("from").GetString(), "Task_0_b");

    LoginSession::SetAccount(LoginAccount{"account-a"});
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[1].json.view().Find("data").Find("from").GetString(), "Task_0_a");
    EXPECT_EQ(mgr.PendingReportCount(), 0u);
}

// A negative credit change is a spend and goes to the analytics hook with its sign kept, here -3.
// The gain of 3 is reported to the server but not to the hook.
TEST_F(PreferencesMgrTest, CreditSpendIsReportedToAnalyticsOnce) {
    PreferencesMgr& mgr = Start();
    AppRunFlags::IsLoggedIn = true;
    std::vector<std::string> spends;
    PreferencesMgrHooks::ReportCurrencySpend = [&](const std::string& kind, const std::string& from,
                                                   double value) {
        spends.push_back(kind + " " + from + " " + std::to_string(static_cast<int>(value)));
    };
    const TaskRow row(0);
    mgr.SendUpdateCredit(-3, row.row, "spend");
    mgr.SendUpdateCredit(3, row.row, "earn");
    EXPECT_EQ(spends, std::vector<std::string>{"Credit Task_0_spend -3"});
    EXPECT_EQ(Reports().size(), 2u);
}

// A spend is counted when its report has been sent, not when it is made. This way a report that
// waits through several logins is still counted once.
TEST_F(PreferencesMgrTest, OfflineCreditSpendIsReportedWhenItsReportIsSent) {
    PreferencesMgr& mgr = Start();
    // Each spend notes how many credit reports the server had been given by then.
    std::vector<std::string> spends;
    PreferencesMgrHooks::ReportCurrencySpend = [&](const std::string& kind, const std::string& from,
                                                   double value) {
        spends.push_back(kind + " " + from + " " + std::to_string(static_cast<int>(value)) + " after " +
                         std::to_string(Reports().size()));
    };
    const TaskRow row(2);
    AppRunFlags::IsLoggedIn = false;
    mgr.SendUpdateCredit(-4, row.row, "raffle");
    mgr.SendUpdateCredit(-1, row.row, "prop");
    EXPECT_TRUE(spends.empty());

    // The connection refuses the first report: neither spend is counted yet.
    AppRunFlags::IsLoggedIn = true;
    // Refuses the first waiting report, which also holds back the second, so both stay queued and
    // no spend is announced.
    sink.refusalsLeft = 1;
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    EXPECT_TRUE(spends.empty());
    EXPECT_EQ(mgr.PendingReportCount(), 2u);

    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    // Both lines end in "after 2": the whole queue is sent before the first spend is announced.
    EXPECT_EQ(spends, (std::vector<std::string>{"Credit Task_2_raffle -4 after 2", "Credit Task_2_prop -1 after 2"}));
    AppDispatcher::Instance().Dispatch(AppMsg::LoginStatusChanged, Payload{LoginStatus::LoginSuccess});
    EXPECT_EQ(spends.size(), 2u);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(PreferencesMgrTest, TaskSourceReadsTheLiveRecord) {
    // Built before the manager is started. The source looks the record up at each call, so it
    // first finds nothing and later sees the live values without being rebuilt.
    const ProjectApp::PreferencesTaskSource source;
    EXPECT_EQ(source.Counter(TaskKind::Daily, "merge"), std::nullopt);

    PreferencesMgr& mgr = Start();
    mgr.Life()["merge"] = 7;
    mgr.Daily()["merge"] = 2;
    // The claim is stored for achievements alone. The daily query with the same key and step must
    // stay false, which shows that the two kinds use separate maps.
    mgr.ClaimAchievements()["merge"]["10"] = TaskReward(1, 5);
    EXPECT_EQ(source.Counter(TaskKind::Achievement, "merge"), 7);
    EXPECT_EQ(source.Counter(TaskKind::Daily, "merge"), 2);
    EXPECT_EQ(source.Counter(TaskKind::Daily, "other"), std::nullopt);
    EXPECT_TRUE(source.HasClaim(TaskKind::Achievement, "merge", "10"));
    EXPECT_FALSE(source.HasClaim(TaskKind::Achievement, "merge", "20"));
    EXPECT_FALSE(source.HasClaim(TaskKind::Daily, "merge", "10"));

    // Without a personal record the answer is false. The second check has a record with just a
    // mobile number, so the two contact fields are judged separately.
    EXPECT_FALSE(source.HasEmail());
    Protocol::Personal personal;
    personal.mobile = "+10000000000";
    PreferencesMgrHooks::PersonalQuery = [&]() -> const Protocol::Personal* { return &personal; };
    EXPECT_FALSE(source.HasEmail());
    EXPECT_TRUE(source.HasMobile());
}
