#pragma once
// The fixture of the reward popup tests: a fresh host on the virtual clock
// with the screen manager over the packaged UI data and every package binder
// run, the local save data, an analytics channel that records its events, a video
// service whose answers the case gives, and the reward flights the popups
// post recorded instead of flown. The board glue's balance flights stand in
// as plain requests to the fly screen, from the balance to the balance plus
// the paid amount; landing a flight runs its end once, which credits the
// reward into `credits` through the balance service.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/rewards/RewardFlyItem.h"
#include "game/ui/rewards/RewardFlyKind.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardMoneyFormat.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace popuptest {

struct Credit {
    ProjectApp::GameRewardType type;
    float amount;
    friend bool operator==(const Credit&, const Credit&) = default;
};

// Records the analytics events the channel is given ("key" or "key=value")
// and, when given a counter, counts the vibrations it is asked for.
class EventChannel : public ZendricPlugin::BaseChannel {
public:
    explicit EventChannel(std::vector<std::string>* events, int* vibrations = nullptr)
        : events_(events), vibrations_(vibrations) {}
    void onEvent(const std::string& key) override { events_->push_back(key); }
    void onEventParam(const std::string& key, const std::string& value) override {
        events_->push_back(key + "=" + value);
    }
    void vibrate(int64_t, int32_t) override {
        if (vibrations_) ++*vibrations_;
    }

private:
    std::vector<std::string>* events_;
    int* vibrations_;
};

class PopupFixture : public qxtest::WindowScreenTest {
protected:
    PopupFixture() {
        ZendricPlugin::Channel::Init(std::make_unique<EventChannel>(&events, &vibrations));
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        ProjectApp::RewardPopupServices::Reset();
        ProjectApp::RewardMoneyFormat::Reset();
        ProjectApp::BtnDataServices::Reset();
        ProjectApp::RewardFlyTargets::Reset();
        ProjectApp::BtnDataServices::ShowRewardVideo = [this](const std::string&,
                                                              std::function<void(bool)> onResult) {
            videos.push_back(std::move(onResult));
        };
        ProjectApp::RewardPopupServices::Credit = [this](ProjectApp::GameRewardType type, float amount) {
            credits.push_back({type, amount});
        };
        using ProjectApp::GameRewardType;
        using ProjectApp::RewardFlyKind;
        ProjectApp::RewardPopupServices::FlyMainCash = [](float amount) {
            PostFlight(GameRewardType::rewardMain, RewardFlyKind::GpCard, amount);
        };
        ProjectApp::RewardPopupServices::FlyGold = [](float amount) {
            PostFlight(GameRewardType::rewardGold, RewardFlyKind::Credits, amount);
        };
        ProjectApp::RewardPopupServices::FlyAmazon = [](float amount) {
            PostFlight(GameRewardType::rewardAmazon, RewardFlyKind::CardVice, amount);
        };
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::OpenRewardTransition,
                                                              flightRecorder);
    }
    ~PopupFixture() override {
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::OpenRewardTransition,
                                                                 flightRecorder);
        ProjectApp::RewardPopupServices::Reset();
        ProjectApp::RewardMoneyFormat::Reset();
        ProjectApp::BtnDataServices::Reset();
        localData->Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    static void PostFlight(ProjectApp::GameRewardType type, ProjectApp::RewardFlyKind kind, float amount) {
        namespace services = ProjectApp::RewardPopupServices;
        const float paid = services::PaidAmount(type, amount);
        const float balance = services::BalanceOf(type);
        auto item = std::make_shared<ProjectApp::RewardFlyItem>(
            balance, balance + paid, [type, paid] { services::CreditReward(type, paid); });
        item->kind = kind;
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::OpenRewardTransition,
                                                           ProjectApp::RewardFlyRequest(std::move(item)));
    }

    // Answers the oldest video request still waiting.
    void AnswerVideo(bool success) {
        ASSERT_FALSE(videos.empty()) << "no video was asked for";
        auto onResult = std::move(videos.front());
        videos.erase(videos.begin());
        onResult(success);
    }
    // Lands every recorded flight not landed yet.
    void LandFlights() {
        for (; landed < flights.size(); ++landed)
            if (auto end = flights[landed]->TakeOnEnd()) end();
    }
    int EventCount(const std::string& event) const {
        int count = 0;
        for (const auto& e : events) count += e == event ? 1 : 0;
        return count;
    }

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::vector<std::string> events;
    int vibrations = 0;
    std::vector<std::function<void(bool)>> videos;
    std::vector<ProjectApp::RewardFlyRequest> flights;
    size_t landed = 0;
    std::vector<Credit> credits;
    ZendricCore::UICtrlDispatcher::Callback flightRecorder = [this](const ZendricCore::Payload& payload) {
        if (const auto* request = std::any_cast<ProjectApp::RewardFlyRequest>(&payload)) flights.push_back(*request);
    };
};

// The same with one initialised controller of the screen under test.
template <typename TCtrl>
class PopupCtrlTest : public PopupFixture {
protected:
    PopupCtrlTest() { ctrl.Init(); }
    ~PopupCtrlTest() override {
        CloseScreens();
        ctrl.Dispose();
    }

    TCtrl ctrl;
};

}  // namespace popuptest
