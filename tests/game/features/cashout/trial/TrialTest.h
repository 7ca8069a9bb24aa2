#pragma once
// The fixture of the PayPal trial tests: the feature screen fixture
// (packaged UI data, every binder run) with the device clock standing
// still at kStartSeconds, the server's gifts switch on, a login reply with
// the trial's limits, both trial models registered, and the two trial
// controllers switched on and initialised. It records the analytics events,
// the tips asked for, the client messages sent and the posts of the trial's
// update message. Second() moves the device clock and the shared timers one
// second on together.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/EventChannel.h"
#include "game/features/FeatureScreenTest.h"
#include "game/features/cashout/trial/PayPalTrialFriendsModel.h"
#include "game/features/cashout/trial/PayPalTrialFriendsUICtrl.h"
#include "game/features/cashout/trial/PayPalTrialModel.h"
#include "game/features/cashout/trial/PayPalTrialUICtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "platform/Channel.h"

namespace trialtest {

class TrialTest : public featuretest::FeatureScreenTest {
protected:
    TrialTest() {
        StandClockAt(kStartSeconds);
        RecordClientMessages<ProjectApp::Protocol::C2S_info, ProjectApp::Protocol::C2S_friends_info,
                             ProjectApp::Protocol::C2S_paypaltrial_reduce_time>();
        ZendricPlugin::Channel::Init(std::make_unique<featuretest::EventChannel>(events));

        StartLoginModels();
        SetGiftsSwitch(true);
        ApplyConf(DefaultConf());
        ProjectApp::GameCommonHelper::Instance().Init();

        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        trial = std::make_shared<ProjectApp::PayPalTrialModel>();
        modules.RegisterModel(ProjectApp::PayPalTrialModel::kModelName, trial);
        modules.RegisterModel(ProjectApp::PayPalTrialFriendsModel::kModelName,
                              std::make_shared<ProjectApp::PayPalTrialFriendsModel>());
        trial->Init();
        ctrl.SetEnabledFlag(true);
        ctrl.Init();
        friendsCtrl.SetEnabledFlag(true);
        friendsCtrl.Init();

        RecordTips();
        updateListener_ = Listener([this](const ZendricCore::Payload&) { ++updates; });
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::PayPalTrialUpdated,
                                                              updateListener_);
    }

    ~TrialTest() override {
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::PayPalTrialUpdated,
                                                                 updateListener_);
        CloseScreens();
        friendsCtrl.Dispose();
        ctrl.Dispose();
        trial->Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    // 1.5 hours online and 3 friends for 1 USD; videos remove half an hour,
    // come every 300 s, 5 a day, and stop 0.25 hours before the goal.
    static ProjectApp::Protocol::PayPalTrialConf DefaultConf() {
        ProjectApp::Protocol::PayPalTrialConf conf;
        conf.ads_cooldown_time = 300;
        conf.ads_daily_limit = 5;
        conf.ads_cooling_time_threshold = 0.25f;
        conf.ads_reduce_time = 0.5f;
        conf.first_redeem_usd = 1;
        conf.require_friends_count = 3;
        conf.require_online_time = 1.5f;
        return conf;
    }
    void ApplyConf(const ProjectApp::Protocol::PayPalTrialConf& conf) {
        ProjectApp::Protocol::S2C_reg_login_data reply;
        reply.conf.emplace().paypal_trial = conf;
        login->Apply(reply, kStartSeconds);
    }

    // The game start: the model takes the limits, the controller asks for the state.
    void GameStart() { ZendricCore::CtrlDispatcher::Instance().Dispatch(11, ZendricCore::Payload{}); }

    void DeliverTrialState(const std::string& trialJson) {
        Deliver<ProjectApp::Protocol::S2C_info>(R"({"type":"S2C_info","data":{"paypal_trial":)" + trialJson +
                                                "}}");
    }

    void Second() {
        wall->AdvanceMillis(1000);
        Frame(1.0f);
    }
    int64_t Now() const { return wall->UnixMillis() / 1000; }

    void Open() {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::OpenPayPalTrial,
                                                           std::any{});
    }
    ProjectApp::CS610_paypalTrial::com_paypalTrial& view() {
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding();
    }

    std::shared_ptr<ProjectApp::PayPalTrialModel> trial;
    ProjectApp::PayPalTrialUICtrl ctrl;
    ProjectApp::PayPalTrialFriendsUICtrl friendsCtrl;
    std::vector<std::string> events;
    int updates = 0;

private:
    using Listener = ZendricCore::Action<const ZendricCore::Payload&>;
    Listener updateListener_;
};

}  // namespace trialtest
