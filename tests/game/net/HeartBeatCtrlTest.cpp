#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/HeartBeatCtrl.h"
#include "game/net/LoginModel.h"
#include "WSNetTest.h"
#include "platform/ChannelMgr.h"

using namespace ZendricCore;
using ProjectApp::HeartBeatCtrl;
using ProjectApp::WSNetMgr;

namespace {

class HeartBeatCtrlTest : public qxtest::WSNetMgrTest {
protected:
    HeartBeatCtrlTest() {
        ModuleMgr::Instance().RegisterModel(ProjectApp::LoginModel::kModelName, login);
        ctrl.Construct();
        ctrl.Init();
        CtrlDispatcher::Instance().AddListener(ProjectApp::CtrlMsg::ServerTimeSet, [this](const Payload&) { ++clockPosts; });
    }
    ~HeartBeatCtrlTest() override { ctrl.Dispose(); }

    int Beats() const { return log.Count(engine::LogType::Info, "[WSNetMgr]ImmediateSend: C2S_heartbeat"); }
    // Whole seconds of unscaled time, one frame each.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame(1.0f);
    }
    void Reply(const std::string& json) {
        auto cb = current->OnText;
        cb(current, json);
        Frame(0.0f);
    }
    void ReplyAt(int serverTime) { Reply(R"({"type":"S2C_heartbeat","data":{"time":)" + std::to_string(serverTime) + "}}"); }

    // The login model holding the login reply whose time the clock takes.
    void LoginReplyAt(int serverTime) {
        ProjectApp::Protocol::S2C_reg_login_data data;
        data.now = serverTime;
        login->Apply(data, 0);
    }

    std::shared_ptr<ProjectApp::LoginModel> login = std::make_shared<ProjectApp::LoginModel>();
    HeartBeatCtrl ctrl;
    int clockPosts = 0;
};

TEST_F(HeartBeatCtrlTest, BeatsAtOnceThenEverySixSecondsWithOneOutstanding) {
    ConnectAndWin();
    EXPECT_EQ(Beats(), 1);  // at 0 s, right after the open
    ReplyAt(100);
    Seconds(6);
    EXPECT_EQ(Beats(), 2);  // 6 s
    ReplyAt(106);
    Seconds(6);
    EXPECT_EQ(Beats(), 3);  // 12 s
    // The answer takes 8 s: the tick at 18 s sends nothing, the one at 24 s does.
    Seconds(6);
    EXPECT_EQ(Beats(), 3);
    EXPECT_FALSE(ctrl.replySeen());
    Seconds(2);
    ReplyAt(120);
    Seconds(4);
    EXPECT_EQ(Beats(), 4);
}

TEST_F(HeartBeatCtrlTest, OnlyTheTimedBeatsMeasureTheRoundTrip) {
    ZendricPlugin::ChannelMgr& channelMgr = ZendricPlugin::ChannelMgr::Instance();
    ConnectAndWin();
    EXPECT_FALSE(channelMgr.HasTimedEvent("networkavailable_delay"));  // the beat at the open
    ReplyAt(100);
    Seconds(6);
    EXPECT_TRUE(channelMgr.HasTimedEvent("networkavailable_delay"));
    ReplyAt(106);
    EXPECT_FALSE(channelMgr.HasTimedEvent("networkavailable_delay"));
}

TEST_F(HeartBeatCtrlTest, TheServerClockFollowsTheAnswersButNeverMovesBack) {
    ConnectAndWin();
    ReplyAt(1000);
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1000);
    EXPECT_EQ(clockPosts, 1);
    ReplyAt(900);  // a stale answer
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1000);
    ReplyAt(1006);
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1006);
    // An answer with an error is ignored altogether.
    Reply(R"({"type":"S2C_heartbeat","err":"busy","data":{"time":5000}})");
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1006);
    EXPECT_EQ(clockPosts, 3);
}

TEST_F(HeartBeatCtrlTest, EachLoginAndEachSocketOpenSetTheClockFromTheLoginReply) {
    LoginReplyAt(2000);
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LoginSucceed, Payload{});
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 2000);
    EXPECT_EQ(clockPosts, 1);
    // A live login reply is the server's word, even behind the clock.
    LoginReplyAt(1500);
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::ReloginSucceed, Payload{2});
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1500);
    EXPECT_EQ(clockPosts, 2);

    ConnectAndWin();
    EXPECT_EQ(clockPosts, 3) << "the open takes the reply's time too";
    ReplyAt(1600);
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1600);
    // At a reconnection the model still holds the previous login's reply: it
    // is announced but does not wind the clock back.
    WSNetMgr::Instance().Close();
    ConnectAndWin();
    EXPECT_EQ(TimeMgr::Instance().ServerTime(), 1600);
    EXPECT_EQ(clockPosts, 5);
}

TEST_F(HeartBeatCtrlTest, AClosedSocketStopsTheBeatAndAReopenedOneRunsOneLoop) {
    ConnectAndWin();
    ReplyAt(10);
    WSNetMgr::Instance().Close();
    Seconds(12);
    EXPECT_EQ(Beats(), 1);

    ConnectAndWin();
    EXPECT_EQ(Beats(), 2);
    ReplyAt(20);
    Seconds(6);
    EXPECT_EQ(Beats(), 3);
}

}  // namespace
