/*
 * Drives a CommonInitCtrl with dispatched messages and checks which popups it requests, when it
 * waits and when it logs the end of its sequence. The fixture registers fresh models, records
 * popup requests in the order they arrive and binds the controller. A test then logs a player in,
 * posts a start message and closes each requested popup with RaffleClosed. The step switches are
 * static and outlive a test, so the destructor turns them all on again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/CommonInitCtrl.h"
#include "game/net/CommonInitSwitches.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::CommonInitCtrl;
using ProjectApp::CommonInitSwitches;
using ProjectApp::CtrlMsg;
using ProjectApp::InfoModel;
using ProjectApp::LoginModel;
using ProjectApp::Preferences;
using ProjectApp::PreferencesMgr;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
namespace Protocol = ProjectApp::Protocol;

// Seconds. The value is below 2147483647, so the casts to int32_t in LogIn lose nothing.
constexpr int64_t kNow = 1700000000;
// The controller logs this text when a sequence has run to its end, and EndLines counts it. The
// tests compare it literally, so a new wording in the controller has to be copied here.
constexpr const char* kEndLine = "游戏启动弹窗流程结束";

// What the player looks like at the start of the sequence.
struct Player {
    bool giftsOn = false;
    bool invited = true;
    int64_t offlineSecondsAgo = 0;  // 0: no offline time stored
    int32_t startsToday = 1;
};

// All steps are on by default, so an empty initializer in the case table means that no step is
// switched off. The table fills the fields by position: start, offline, invite, raffle.
struct Switches {
    bool start = true;
    bool offline = true;
    bool invite = true;
    bool raffle = true;
};

class CommonInitCtrlTest : public qxtest::FrameworkTest {
protected:
    CommonInitCtrlTest() {
        info = std::make_shared<InfoModel>();
        login = std::make_shared<LoginModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, info);
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, login);
        info->Init();
        // An id and its listener share one index in answered_ and listeners_. Unanswer relies on
        // this to hand RemoveListener the same Action that was added.
        for (uint32_t id : {CtrlMsg::StartupPopupStep2, CtrlMsg::StartupPopupStep4, CtrlMsg::OpenRaffleAtStartup}) {
            listeners_.emplace_back([this, id](const Payload&) { requests.push_back(id); });
            answered_.push_back(id);
            CtrlDispatcher::Instance().AddListener(id, listeners_.back());
        }
        ctrl.Init();
    }
    ~CommonInitCtrlTest() override {
        ctrl.Dispose();
        UseSwitches(Switches{});
    }

    static void UseSwitches(const Switches& s) {
        CommonInitSwitches::IsOpenStartStep = s.start;
        CommonInitSwitches::IsOpenOfflineStep = s.offline;
        CommonInitSwitches::IsOpenInviteStep = s.invite;
        CommonInitSwitches::IsOpenRaffleStep = s.raffle;
    }

    // Logs the player in; taking the record makes it ready, which binds the helpers.
    void LogIn(const Player& player, const Preferences& base = Preferences{}) {
        ZendricCore::TimeMgr::Instance().SetServerTime(static_cast<int32_t>(kNow));
        Protocol::S2C_reg_login_data data;
        data.now = static_cast<int32_t>(kNow);
        data.login_days = 2;
        data.basic.emplace().gifts_switch = player.giftsOn;
        data.personal.emplace().invited = player.invited ? 1 : 0;
        Preferences record = base;
        record.loginGameTodayTimes = player.startsToday;
        // Zero is passed on as zero, because it stands for no stored time and not for an age of 0
        // s. Otherwise the age is turned into a moment: 301 gives 1700000000 - 301 = 1699999699.
        record.offline_timestamp = player.offlineSecondsAgo == 0 ? 0 : kNow - player.offlineSecondsAgo;
        data.preferences = ZendricCore::JsonUtil::ToJObject(record);
        login->Apply(data, kNow);
        info->ApplyLogin(data);
        // Comes last, so that both models already hold this login when the record becomes ready.
        PreferencesMgr::Instance().InitFromLogin(&data);
    }
    static void Post(uint32_t id, const Payload& payload = Payload{}) {
        CtrlDispatcher::Instance().Dispatch(id, payload);
    }
    int EndLines() const { return log.Count(engine::LogType::Info, kEndLine); }
    // Takes away the screen that answers a popup request.
    void Unanswer(uint32_t id) {
        for (size_t i = 0; i < answered_.size(); ++i)
            if (answered_[i] == id) CtrlDispatcher::Instance().RemoveListener(id, listeners_[i]);
    }

    std::shared_ptr<InfoModel> info;
    std::shared_ptr<LoginModel> login;
    CommonInitCtrl ctrl;
    std::vector<uint32_t> requests;

private:
    std::vector<ZendricCore::Action<const Payload&>> listeners_;
    std::vector<uint32_t> answered_;
};

TEST_F(CommonInitCtrlTest, ThePopupSequenceWaitsAtEachRequestedPopupUntilItCloses) {
    struct Case {
        const char* name;
        Switches switches;
        Player player;
        std::vector<uint32_t> wantRequests;
    };
    // 195002 is the offline popup, 195004 the invite popup and 195007 the raffle. The rows show
    // the limits: 301 s away asks for the offline popup and 300 s does not; the invite popup needs
    // an uninvited player with gifts off; the raffle needs gifts on and exactly the second start
    // of the day. The ids are plain numbers, so a changed CtrlMsg value fails here.
    const Case cases[] = {
        {"second start of the day with gifts on: raffle", {}, {true, true, 0, 2}, {195007}},
        {"first start of the day with gifts on", {}, {true, true, 0, 1}, {}},
        {"third start of the day with gifts on", {}, {true, true, 0, 3}, {}},
        {"away 301 s, not invited, gifts off", {}, {false, false, 301, 2}, {195002, 195004}},
        {"away exactly 300 s", {}, {false, true, 300, 1}, {}},
        {"not invited but gifts on: raffle only", {}, {true, false, 0, 2}, {195007}},
        {"every popup wanted", {}, {false, false, 1000, 2}, {195002, 195004}},
        {"offline step off", {true, false, true, true}, {false, false, 1000, 1}, {195004}},
        {"invite step off", {true, true, false, true}, {false, false, 1000, 1}, {195002}},
        {"raffle step off", {true, true, true, false}, {true, true, 0, 2}, {}},
        {"start step off", {false, true, true, true}, {true, true, 0, 2}, {195007}},
        {"every step off", {false, false, false, false}, {false, false, 1000, 2}, {}},
    };
    // The rows share one controller, so each has to leave it idle for the next. The checks after
    // the inner loop confirm that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSwitches(c.switches);
        LogIn(c.player);
        // Cleared after the login, so that the counts below cover the sequence alone.
        requests.clear();
        log.Clear();

        Post(CtrlMsg::StartStartupPopups);
        for (size_t closed = 0; closed < c.wantRequests.size(); ++closed) {
            // Before the close number closed, exactly closed + 1 requests may have been made. With
            // {195002, 195004} the first pass expects {195002}, and the second expects both. A
            // controller that asks for everything at once fails on the first pass.
            EXPECT_EQ(requests, std::vector<uint32_t>(c.wantRequests.begin(), c.wantRequests.begin() + closed + 1));
            EXPECT_TRUE(ctrl.IsWaiting());
            EXPECT_EQ(EndLines(), 0);
            Post(CtrlMsg::RaffleClosed);
        }
        EXPECT_EQ(requests, c.wantRequests);
        EXPECT_FALSE(ctrl.IsWaiting());
        EXPECT_EQ(EndLines(), 1);

        Post(CtrlMsg::RaffleClosed);  // nothing waits any more
        EXPECT_EQ(requests, c.wantRequests);
        EXPECT_EQ(EndLines(), 1);
    }
}

TEST_F(CommonInitCtrlTest, ANewStartReplacesTheRunningSequence) {
    // Gifts on and the second start of the day make the raffle the only popup wanted, so the
    // sequence has a single place to wait.
    LogIn({true, true, 0, 2});
    Post(CtrlMsg::RaffleClosed);  // before any sequence: nothing happens
    EXPECT_EQ(EndLines(), 0);

    Post(CtrlMsg::StartStartupPopups);
    ASSERT_TRUE(ctrl.IsWaiting());
    Post(CtrlMsg::StartStartupPopups);
    // The raffle is requested again, which shows that the second start ran from the beginning and
    // did not merely go on from the waiting step.
    EXPECT_EQ(requests, (std::vector<uint32_t>{195007, 195007}));
    Post(CtrlMsg::RaffleClosed);  // goes on with the new run; the old one's step is forgotten
    EXPECT_EQ(EndLines(), 1);
    EXPECT_FALSE(ctrl.IsWaiting());
    // If the replaced run still had a step waiting, this close would finish it and log a second
    // end line.
    Post(CtrlMsg::RaffleClosed);
    EXPECT_EQ(EndLines(), 1);
}

TEST_F(CommonInitCtrlTest, TheGameShownStartsTheSequenceOncePerRun) {
    LogIn({true, true, 0, 2});
    Post(CtrlMsg::SceneShownAfter);
    EXPECT_EQ(requests, (std::vector<uint32_t>{195007}));
    Post(CtrlMsg::RaffleClosed);
    EXPECT_EQ(EndLines(), 1);

    Post(CtrlMsg::SceneShownAfter);  // shown again in the same run: no second sequence
    EXPECT_EQ(requests, (std::vector<uint32_t>{195007}));
    EXPECT_EQ(EndLines(), 1);

    ctrl.Dispose();  // a restart starts a new run
    ctrl.Init();
    Post(CtrlMsg::SceneShownAfter);
    // The vector is not cleared in this test, so the second 195007 comes from the sequence after
    // the restart.
    EXPECT_EQ(requests, (std::vector<uint32_t>{195007, 195007}));
}

TEST_F(CommonInitCtrlTest, APopupNoScreenAnswersLetsTheOthersComeInsteadOfHoldingTheSequence) {
    // Away long, not invited, gifts off: the offline and invite popups are
    // wanted, and no screen answers the offline one.
    Unanswer(CtrlMsg::StartupPopupStep2);
    LogIn({false, false, 1000, 2});
    // The login may log lines of its own; the warning counted below has to come from the sequence.
    log.Clear();
    Post(CtrlMsg::StartStartupPopups);
    EXPECT_EQ(requests, (std::vector<uint32_t>{195004}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "No screen answers the start-up popup 195002"), 1);
    ASSERT_TRUE(ctrl.IsWaiting());
    // One close is enough to finish, since the unanswered offline popup left no wait behind.
    Post(CtrlMsg::RaffleClosed);
    EXPECT_FALSE(ctrl.IsWaiting());
    EXPECT_EQ(EndLines(), 1);
}

TEST_F(CommonInitCtrlTest, AStopWhileWaitingLeavesNothingToGoOn) {
    LogIn({true, true, 0, 2});
    Post(CtrlMsg::StartStartupPopups);
    ASSERT_TRUE(ctrl.IsWaiting());
    ctrl.Dispose();
    EXPECT_FALSE(ctrl.IsWaiting());
    // Bound again, so that the close below reaches a listening controller. Without this the
    // missing end line would prove nothing about the forgotten step.
    ctrl.Init();
    Post(CtrlMsg::RaffleClosed);
    EXPECT_EQ(EndLines(), 0);
}

TEST_F(CommonInitCtrlTest, InviteCountsRaiseTheInviteTaskProgress) {
    // The two counters start on either side of the first count sent, 3. The daily one stays at
    // max(5, 3) = 5 and the life one rises to max(2, 3) = 3, so each is compared on its own.
    Preferences base;
    base.daily["Invite_N_Friends"] = 5;
    base.life["Invite_N_Friends"] = 2;
    LogIn({}, base);
    const PreferencesMgr& prefs = PreferencesMgr::Instance();

    Post(CtrlMsg::InviteCountChanged, Payload{int32_t{3}});
    EXPECT_EQ(prefs.Record().daily.at("Invite_N_Friends"), 5);  // progress never goes back
    EXPECT_EQ(prefs.Record().life.at("Invite_N_Friends"), 3);

    // Not an int32_t, or nothing: logged with the controller's tag and ignored.
    log.Clear();
    // The rejected payloads carry 9, which is above both counters, so a value taken by mistake
    // would show in the checks below. The int64_t one is refused for its type alone, as no
    // conversion is made.
    Post(CtrlMsg::InviteCountChanged, Payload{std::string("9")});
    Post(CtrlMsg::InviteCountChanged, Payload{int64_t{9}});
    Post(CtrlMsg::InviteCountChanged);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CommonInitCtrl]"), 3);
    EXPECT_EQ(prefs.Record().daily.at("Invite_N_Friends"), 5);
    EXPECT_EQ(prefs.Record().life.at("Invite_N_Friends"), 3);

    // When the game is shown, the count of the player information is fed in.
    Protocol::S2C_info reply;
    // 7 is above both the daily 5 and the life 3, so both have to rise.
    reply.data.emplace().invite.emplace().count = 7;
    info->ApplyInfo(reply);
    Post(CtrlMsg::SceneShownAfter);
    EXPECT_EQ(prefs.Record().daily.at("Invite_N_Friends"), 7);
    EXPECT_EQ(prefs.Record().life.at("Invite_N_Friends"), 7);
}

}  // namespace
