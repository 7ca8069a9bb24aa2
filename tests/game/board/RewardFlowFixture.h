#pragma once
// The fixture of the game flow's reward tests: a fresh host on the virtual
// clock with the screen manager over the packaged UI data and every package
// binder run, the local save data, an analytics channel that records its
// events, and the cash-out services replaced by recorders: balances the case
// sets, draws of `rolled`, the free-reward and no-thanks answers the case
// gives, credits and no-thanks calls recorded. The messages the reward glue
// posts (flights, popups, seasonal messages) are recorded by id; a rewarded
// video waits in `videos` until the case answers it.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/rewards/CommonCongratulationUICtrl.h"
#include "game/ui/rewards/CongratulationData.h"
#include "game/ui/rewards/RewardFlyItem.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/rewards/RewardTrasitionUI.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace rewardflowtest {

struct Credit {
    ProjectApp::GameRewardType type;
    float amount;
    friend bool operator==(const Credit&, const Credit&) = default;
};

// Records the analytics events ("key") and toasts ("toast:text") the channel is given.
class RecordingChannel : public ZendricPlugin::BaseChannel {
public:
    explicit RecordingChannel(std::vector<std::string>* events) : events_(events) {}
    void onEvent(const std::string& key) override { events_->push_back(key); }
    void onEventParam(const std::string& key, const std::string& value) override {
        events_->push_back(key + "=" + value);
    }
    void toast(const std::string& text) override { events_->push_back("toast:" + text); }

private:
    std::vector<std::string>* events_;
};

class RewardFlowFixture : public qxtest::FrameworkTest {
protected:
    RewardFlowFixture() {
        using namespace ProjectApp;
        UIPackageRegister::BindAllPackages();
        mgr().Init();
        ZendricPlugin::Channel::Init(std::make_unique<RecordingChannel>(&events));
        localData = std::make_shared<KVLocalDataCtrl>();
        localData->Init();
        RewardPopupServices::Reset();
        BtnDataServices::Reset();
        HudServices::Reset();
        RewardFlyTargets::Reset();
        RewardTrasitionUI::ResetFlightMask();
        RewardPopupServices::Balance = [this](GameRewardType type) { return balances[type]; };
        RewardPopupServices::Credit = [this](GameRewardType type, float amount) { credits.push_back({type, amount}); };
        RewardPopupServices::RollReward = [this](GameRewardType) { return rolled; };
        RewardPopupServices::HasFreeReward = [this] { return freeRewardLeft; };
        RewardPopupServices::IsNoThanksDue = [this] { return noThanksDue; };
        RewardPopupServices::OnNoThanks = [this](int32_t source) { noThanksSources.push_back(source); };
        RewardPopupServices::LogRewardedVideo = [this](VideoRewardType kind, bool first) {
            videoLogs.push_back({kind, first});
        };
        BtnDataServices::ShowRewardVideo = [this](const std::string& placement, std::function<void(bool)> onResult) {
            videoPlacements.push_back(placement);
            videos.push_back(std::move(onResult));
        };
        for (uint32_t id : kRecordedIds) {
            recorders_.emplace_back(id, [this, id](const ZendricCore::Payload& payload) { posts[id].push_back(payload); });
            ZendricCore::UICtrlDispatcher::Instance().AddListener(id, recorders_.back().second);
        }
    }
    ~RewardFlowFixture() override {
        for (auto& [id, recorder] : recorders_) ZendricCore::UICtrlDispatcher::Instance().RemoveListener(id, recorder);
        mgr().SetTweenEnabled(false);
        mgr().CloseAllUI();
        ProjectApp::RewardPopupServices::Reset();
        ProjectApp::BtnDataServices::Reset();
        ProjectApp::HudServices::Reset();
        ProjectApp::RewardTrasitionUI::ResetFlightMask();
        localData->Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    // Frames of 0.05 s until `seconds` have passed.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }

    int PostCount(uint32_t id) const { return posts.contains(id) ? static_cast<int>(posts.at(id).size()) : 0; }
    // The last payload posted with the id, as T; null when none was or it is not a T.
    template <typename T>
    const T* LastPost(uint32_t id) const {
        if (!posts.contains(id) || posts.at(id).empty()) return nullptr;
        return std::any_cast<T>(&posts.at(id).back());
    }
    // Every flight request posted with the id, in order.
    std::vector<ProjectApp::RewardFlyRequest> Flights(uint32_t id) const {
        std::vector<ProjectApp::RewardFlyRequest> flights;
        if (!posts.contains(id)) return flights;
        for (const auto& payload : posts.at(id))
            if (const auto* request = std::any_cast<ProjectApp::RewardFlyRequest>(&payload)) flights.push_back(*request);
        return flights;
    }
    // Lands every posted flight of the id that has not landed yet.
    void LandFlights(uint32_t id = ProjectApp::UICtrlMsg::OpenRewardTransition) {
        for (const auto& flight : Flights(id))
            if (auto end = flight->TakeOnEnd()) end();
    }
    // Answers the oldest video request still waiting.
    void AnswerVideo(bool watched) {
        ASSERT_FALSE(videos.empty()) << "no video was asked for";
        auto onResult = std::move(videos.front());
        videos.erase(videos.begin());
        onResult(watched);
    }
    int EventCount(const std::string& event) const {
        int count = 0;
        for (const auto& e : events) count += e == event ? 1 : 0;
        return count;
    }
    // The buttons of the last common popup posted, clicked as the popup would.
    void ClickFirst() { Click(&ProjectApp::CongratulationData::firstButton); }
    void ClickSecond() { Click(&ProjectApp::CongratulationData::secondButton); }

    struct VideoLog {
        ProjectApp::VideoRewardType kind;
        bool first;
        friend bool operator==(const VideoLog&, const VideoLog&) = default;
    };

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::map<ProjectApp::GameRewardType, float> balances;
    float rolled = 0;
    bool freeRewardLeft = false;
    bool noThanksDue = false;
    std::vector<Credit> credits;
    std::vector<int32_t> noThanksSources;
    std::vector<VideoLog> videoLogs;
    std::vector<std::string> videoPlacements;
    std::vector<std::function<void(bool)>> videos;
    std::vector<std::string> events;
    std::map<uint32_t, std::vector<ZendricCore::Payload>> posts;

private:
    static constexpr uint32_t kRecordedIds[] = {
        ProjectApp::UICtrlMsg::OpenRewardTransition,       ProjectApp::UICtrlMsg::OpenRewardTransitionClone,
        ProjectApp::UICtrlMsg::OpenRewardTransitionByIPhone, ProjectApp::UICtrlMsg::OpenCommonCongratulation,
        ProjectApp::UICtrlMsg::CloseCommonCongratulation,  ProjectApp::UICtrlMsg::OpenCongratulationReward,
        ProjectApp::UICtrlMsg::ShowChristmasReward,        ProjectApp::UICtrlMsg::RefreshChristmasTasks,
    };

    void Click(std::optional<ProjectApp::CongratulationData::Button> ProjectApp::CongratulationData::*button) {
        const auto* data = LastPost<ProjectApp::CongratulationData>(ProjectApp::UICtrlMsg::OpenCommonCongratulation);
        ASSERT_NE(data, nullptr) << "no common popup was opened";
        ASSERT_TRUE((data->*button).has_value());
        // A copy: the click may post again and grow the record list.
        const ProjectApp::CongratulationData::Button copy = *(data->*button);
        copy.cb(popupCtrl_);
    }

    ProjectApp::CommonCongratulationUICtrl popupCtrl_;
    std::vector<std::pair<uint32_t, ZendricCore::UICtrlDispatcher::Callback>> recorders_;
};

}  // namespace rewardflowtest
