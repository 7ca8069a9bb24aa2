#pragma once
// The fixture of the raffle tests: the feature screen fixture (packaged UI
// data, every binder run; here with tweens off) with the device clock
// standing still at kStartSeconds, a new player record, the server's gifts
// switch on, a login configuration with the raffle's shop and prizes, the
// raffle model and every raffle controller switched on and initialised.
// Rewarded videos are skipped as watched (the debug switch).
//
// It records the client messages sent (the purchases and free tickets as
// their JSON texts; RefuseSends makes the connection refuse them), the tips asked for, the analytics
// events and the posts of the CtrlMsg ids the raffle posts.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/EventChannel.h"
#include "game/features/FeatureScreenTest.h"
#include "game/features/engagement/raffle/LotteryRankUICtrl.h"
#include "game/features/engagement/raffle/RaffleCtrl.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleRewardPopUICtrl.h"
#include "game/features/engagement/raffle/RaffleRulesUICtrl.h"
#include "game/features/engagement/raffle/RaffleUICtrl.h"
#include "game/features/engagement/raffle/TicketBannerUICtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/protocol/EngagementMessages.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"

namespace raffletest {

// A debug-build device channel that keeps the analytics events it is given,
// those with a value as "key=value".
class DebugEventChannel : public featuretest::EventChannel {
public:
    using EventChannel::EventChannel;
    void onEventParam(const std::string& key, const std::string& value) override { Keep(key + "=" + value); }
    ZendricPlugin::BuildType buildType() override { return ZendricPlugin::BuildType::Debug; }
};

class RaffleTest : public featuretest::FeatureScreenTest {
protected:
    RaffleTest() {
        mgr().SetTweenEnabled(false);
        StandClockAt(kStartSeconds);
        RecordClientMessages<ProjectApp::Protocol::C2S_common_raffle_pool_buy_ticket,
                             ProjectApp::Protocol::C2S_common_raffle_pool_free_ticket>();
        ZendricPlugin::Channel::Init(std::make_unique<DebugEventChannel>(events));
        ZendricPlugin::ChannelGameHooks hooks;
        hooks.isAdSkipSwitchOn = [] { return true; };
        ZendricPlugin::ChannelGameHooks::Install(std::move(hooks));

        StartLoginModels();
        raffle = std::make_shared<ProjectApp::RaffleModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::RaffleModel::kModelName, raffle);
        raffle->Init();
        ProjectApp::PreferencesMgr::Instance().InitFromLogin(nullptr);
        SetGiftsSwitch(true);
        ApplyConf(DefaultConf());
        ProjectApp::GameCommonHelper::Instance().Init();

        for (ZendricCore::BaseCtrl* c : std::initializer_list<ZendricCore::BaseCtrl*>{
                 &ctrl, &screenCtrl, &rulesCtrl, &popCtrl, &winnersCtrl, &bannerCtrl}) {
            c->SetEnabledFlag(true);
            c->Init();
        }
        RecordTips();
        for (uint32_t id : kCountedPosts) {
            postListeners_.emplace(id, Listener([this, id](const ZendricCore::Payload&) { ++posts[id]; }));
            ZendricCore::CtrlDispatcher::Instance().AddListener(id, postListeners_.at(id));
        }
    }

    ~RaffleTest() override {
        for (auto& [id, listener] : postListeners_) ZendricCore::CtrlDispatcher::Instance().RemoveListener(id, listener);
        CloseScreens();
        for (ZendricCore::BaseCtrl* c : std::initializer_list<ZendricCore::BaseCtrl*>{
                 &bannerCtrl, &winnersCtrl, &popCtrl, &rulesCtrl, &screenCtrl, &ctrl})
            c->Dispose();
        raffle->Dispose();
        ZendricPlugin::ChannelGameHooks::Clear();
        ZendricPlugin::Channel::Dispose();
    }

    // Three offers (100 for 1, 450 for 5, 800 for 10 tickets), three prizes
    // ($50, $20, 500 credits), one free ticket a day, 5% off per purchase up
    // to 30%, a video ticket every 30 minutes.
    static ProjectApp::Protocol::Conf DefaultConf() {
        using namespace ProjectApp::Protocol;
        Conf conf;
        conf.shop.emplace();
        for (const auto& [price, tickets] : {std::pair{100, 1}, std::pair{450, 5}, std::pair{800, 10}}) {
            RaffleTicket& offer = conf.shop->emplace_back();
            offer.price = price;
            offer.tickets = tickets;
        }
        conf.reward.emplace();
        for (const auto& [number, type, value] : {std::tuple{1, 3, 50}, std::tuple{2, 3, 20}, std::tuple{3, 2, 500}}) {
            RaffleReward& prize = conf.reward->emplace_back();
            prize.number = number;
            prize.type = type;
            prize.value = value;
        }
        conf.daily_free = 1;
        conf.sale_rate = 0.05f;
        conf.sale_max = 0.3f;
        conf.ad_wait_time = 30;
        return conf;
    }
    void ApplyConf(const ProjectApp::Protocol::Conf& conf) {
        ProjectApp::Protocol::S2C_reg_login_data reply;
        reply.conf = conf;
        login->Apply(reply, kStartSeconds);
    }
    static void SetCredit(int32_t credit) { ProjectApp::PreferencesMgr::Instance().SetCredit(credit); }

    void DeliverExtraInfo(const std::string& fields) {
        Deliver<ProjectApp::Protocol::S2C_common_raffle_extra_info>(
            R"({"type":"S2C_common_raffle_extra_info","data":{)" + fields + "}}");
    }
    void DeliverHistory(const std::string& rows) {
        Deliver<ProjectApp::Protocol::S2C_common_raffle_history>(
            R"({"type":"S2C_common_raffle_history","data":{"history":[)" + rows + "]}}");
    }
    template <typename Message>
    void DeliverDone(const char* type, const std::string& err = "") {
        Deliver<Message>(std::string(R"({"type":")") + type + R"(","err":")" + err + R"(","data":{}})");
    }

    static void PostCtrl(uint32_t id, const std::any& data = {}) {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(id, data);
    }
    static void PostUI(uint32_t id, const std::any& data = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    static void Click(engine::GuiObject* object) {
        ASSERT_NE(object, nullptr);
        object->DispatchEvent(engine::GuiEventType::Click);
    }
    // How many of the sent messages are of that type (or that JSON text).
    static int SentCount(const std::string& message) {
        int count = 0;
        for (const std::string& s : Sent()) count += s == message ? 1 : 0;
        return count;
    }
    int Posts(uint32_t id) const {
        const auto it = posts.find(id);
        return it == posts.end() ? 0 : it->second;
    }
    static std::string Picture() { return FeatureScreenTest::Picture(100, 60); }

    static constexpr uint32_t kCountedPosts[] = {
        ProjectApp::CtrlMsg::RaffleClosed,    ProjectApp::CtrlMsg::RaffleOpened,
        ProjectApp::CtrlMsg::OpenRaffleRules, ProjectApp::CtrlMsg::RaffleRefresh,
        ProjectApp::CtrlMsg::RaffleTimer,     ProjectApp::CtrlMsg::RaffleExtraInfo,
        ProjectApp::CtrlMsg::RaffleHistory,
    };

    std::shared_ptr<ProjectApp::RaffleModel> raffle;
    ProjectApp::RaffleCtrl ctrl;
    ProjectApp::RaffleUICtrl screenCtrl;
    ProjectApp::RaffleRulesUICtrl rulesCtrl;
    ProjectApp::RaffleRewardPopUICtrl popCtrl;
    ProjectApp::LotteryRankUICtrl winnersCtrl;
    ProjectApp::TicketBannerUICtrl bannerCtrl;
    std::vector<std::string> events;
    std::map<uint32_t, int> posts;

private:
    using Listener = ZendricCore::Action<const ZendricCore::Payload&>;
    std::map<uint32_t, Listener> postListeners_;
};

}  // namespace raffletest
