// The channel messages that count towards tasks: one count per event however
// often a report of it is delivered or the listeners are added, a share
// counted whatever its flag says; and whether any shown task is finished.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "game/data/TaskVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/net/ChannelMsg_CommonCtrl.h"
#include "game/net/TaskProgressHelper.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::ChannelMsg_CommonCtrl;
using ProjectApp::PreferencesMgr;
using ProjectApp::TaskProgressHelper;
using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::Payload;

class ChannelMsgCommonCtrlTest : public qxtest::FrameworkTest {
protected:
    ChannelMsgCommonCtrlTest() {
        PreferencesMgr::Instance().InitFromLogin(nullptr);
        TaskProgressHelper::Instance().Init();
        ctrl.Init();
    }
    ~ChannelMsgCommonCtrlTest() override { ctrl.Dispose(); }

    static void Deliver(uint32_t id, Payload payload) {
        ChannelDispatcher::Instance()->Dispatch(id, std::move(payload));
    }
    static int Daily(const char* key) {
        const auto& daily = PreferencesMgr::Instance().Record().daily;
        return daily.contains(key) ? daily.at(key) : 0;
    }
    static int Life(const char* key) {
        const auto& life = PreferencesMgr::Instance().Record().life;
        return life.contains(key) ? life.at(key) : 0;
    }

    ChannelMsg_CommonCtrl ctrl;
};

TEST_F(ChannelMsgCommonCtrlTest, EachVideoAndShareCountsOnceInBothMaps) {
    // A video's reward reported twice in one delivery is one video.
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Frame(0.05f);
    EXPECT_EQ(Daily("Watch_N_videos"), 1);
    EXPECT_EQ(Life("Watch_N_videos"), 1);
    // The same report again a frame later is still the same video.
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Frame(0.05f);
    EXPECT_EQ(Daily("Watch_N_videos"), 1);
    // The next video, seconds later, counts.
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Frame(0.05f);
    EXPECT_EQ(Daily("Watch_N_videos"), 2);
    EXPECT_EQ(Life("Watch_N_videos"), 2);

    // A share counts whatever its flag says; a video does not hold it back.
    Deliver(ChannelRawMsg::ShareSuccess, Payload{false});
    Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 1);
    EXPECT_EQ(Life("Have_N_share"), 1);
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    Deliver(ChannelRawMsg::ShareSuccess, Payload{true});
    Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 2);
    EXPECT_EQ(Daily("Watch_N_videos"), 2);
}

TEST_F(ChannelMsgCommonCtrlTest, ListenersAddedTwiceCountAnEventOnceAndAreGoneAfterDispose) {
    ctrl.Init();  // a second start adds no second listener
    Deliver(ChannelRawMsg::ShareSuccess, Payload{true});
    Frame(0.05f);
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 1);
    ctrl.Dispose();
    Deliver(ChannelRawMsg::ShareSuccess, Payload{true});
    Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 1);
    ctrl.Init();  // the fixture disposes it again
}

// The shown tasks of a small table: a daily video chain and a share achievement.
class FinishedTaskTest : public qxtest::FrameworkTest {
protected:
    static constexpr const char* kVersion = "20220507150813";
    FinishedTaskTest() {
        const std::filesystem::path packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;
        qxtest::WriteClientConfig(packaged, kVersion, R"({"Task":[
            {"id":1,"type":1,"taskKey":"Watch_N_videos","desc":"","value":2,"joinId":1,"rewardType":1,"reward":10},
            {"id":2,"type":1,"taskKey":"Watch_N_videos","desc":"","value":4,"joinId":0,"rewardType":1,"reward":20},
            {"id":3,"type":2,"taskKey":"Have_N_share","desc":"","value":3,"joinId":0,"rewardType":1,"reward":30}]})");
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(ProjectApp::TaskVOModel::Instance().VOName(),
                               ProjectApp::TaskVOModel::InstancePtr());
        configs.ParseClientConfigs();
        PreferencesMgr::Instance().InitFromLogin(nullptr);
    }
};

TEST_F(FinishedTaskTest, AnyShownTaskAtItsTargetCounts) {
    ASSERT_EQ(ProjectApp::TaskVOModel::Instance().Count(), 3);
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    struct Case {
        const char* what;
        int dailyVideos;
        int lifeShares;
        bool firstStepClaimed;
        bool finished;
    };
    const Case cases[] = {
        {"nothing done", 1, 2, false, false},
        {"the first step done", 2, 0, false, true},
        {"the first step claimed, the second not yet done", 3, 0, true, false},
        {"the second step done", 4, 0, true, true},
        {"an achievement done", 0, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.Daily() = {{"Watch_N_videos", c.dailyVideos}};
        prefs.Life() = {{"Have_N_share", c.lifeShares}};
        prefs.ClaimDailyTasks().clear();
        if (c.firstStepClaimed)
            prefs.ClaimDailyTasks()["Watch_N_videos"]["2"] = ProjectApp::TaskReward(1, 10);
        EXPECT_EQ(TaskProgressHelper::Instance().HasAnyFinishedTask(), c.finished);
    }
}

}  // namespace
