#pragma once
// The fixture of the seasonal activity tests: the feature screen fixture
// with the device clock standing at kStartSeconds and the server clock set
// to it; item tables of the test's own; the local save data with the seeded
// seasonal tasks, the balances and the cash-out controller (its draws
// seeded); the channel manager over a device whose rewarded videos are
// always ready and wait for the answer the case gives; the three seasonal
// controllers, the fly screens and the after-game reward popup initialised,
// with the game's flights installed (StartControllers and StopControllers
// start and stop them, so a case can end a run and start another over the
// same store). It counts the reward-popup requests.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/TimeMgr.h"
#include "game/board/GameFlowRewardServices.h"
#include "game/data/ItemCommonDataVOModel.h"
#include "game/data/ItemGetDataVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/FeatureScreenTest.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/engagement/seasonal/ChristmasActivityUICtrl.h"
#include "game/features/engagement/seasonal/ChristmasRewardUICtrl.h"
#include "game/features/engagement/seasonal/ItemInfoUICtrl.h"
#include "game/ui/rewards/CongratulationRewardUICtrl.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardTrasitionByIPoneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionCloneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace seasonaltest {

// A device whose rewarded video is always ready; it counts the videos shown
// and keeps the web pages opened.
class SeasonalChannel : public ZendricPlugin::BaseChannel {
public:
    SeasonalChannel(int* videosShown, std::vector<std::string>* pages)
        : videosShown_(videosShown), pages_(pages) {}
    bool isPreLoadVideoAdSuccess(const std::string&) override { return true; }
    void showVideoAd(const std::string&, int32_t) override { ++*videosShown_; }
    void openWebPage(const std::string& url) override { pages_->push_back(url); }

private:
    int* videosShown_;
    std::vector<std::string>* pages_;
};

class SeasonalTest : public featuretest::FeatureScreenTest {
protected:
    static constexpr uint32_t kSeed = 43;
    // Items 1 ("Phone", 10 to collect), 2 ("Watch", 10) and the money item 9
    // (5). A remaining amount up to 3 draws 0.5 to 1 per piece, up to 100
    // draws 1 to 2.
    static constexpr const char* kTables = R"({
        "ItemCommonData":[{"id":1,"type":1,"itemName":"Phone","maxCount":10},
                          {"id":2,"type":2,"itemName":"Watch","maxCount":10},
                          {"id":3,"type":9,"itemName":"Cash","maxCount":5}],
        "ItemGetData":[{"id":1,"itemBalance":3,"itemRange":[0.5,1]},
                       {"id":2,"itemBalance":100,"itemRange":[1,2]}]})";

    SeasonalTest() {
        StandClockAt(kStartSeconds);
        ZendricCore::TimeMgr::Instance().SetServerTime(kStartSeconds);
        LoadOwnTables<ProjectApp::ItemCommonDataVOModel, ProjectApp::ItemGetDataVOModel>(kTables);
        ZendricPlugin::Channel::Init(std::make_unique<SeasonalChannel>(&videosShown, &pagesOpened));
        ZendricPlugin::ChannelMgr::Instance().Init();
        ProjectApp::RewardFlyTargets::Reset();
        ProjectApp::GameFlowRewardServices::Install();
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::OpenChristmasReward,
                                                              rewardRequestListener_);
        StartControllers();
    }
    ~SeasonalTest() override {
        StopControllers();
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::OpenChristmasReward,
                                                                 rewardRequestListener_);
        ProjectApp::GameFlowRewardServices::Clear();
        ProjectApp::RewardFlyTargets::Reset();
        ZendricPlugin::ChannelMgr::Instance().Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    // The local save data over the store, the cash-out controllers (draws
    // seeded, seasonal tasks seeded) and the screen controllers.
    void StartControllers() {
        local = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        local->Init();
        cards = std::make_shared<ProjectApp::GpCardCtrl>();
        cards->Init();
        cards->random().Seed(kSeed);
        kv = std::make_shared<ProjectApp::KVCtrl>();
        kv->Init();
        kv->random().Seed(kSeed);
        kv->SeedChristmasTasks();
        mainFlyCtrl.Init();
        cloneFlyCtrl.Init();
        itemFlyCtrl.Init();
        congratulationCtrl.Init();
        rewardCtrl.Init();
        infoCtrl.Init();
        activityCtrl.Init();
    }
    // The open screens closed, then every controller stopped; the store keeps what they wrote.
    void StopControllers() {
        CloseScreens();
        activityCtrl.Dispose();
        infoCtrl.Dispose();
        rewardCtrl.Dispose();
        congratulationCtrl.Dispose();
        itemFlyCtrl.Dispose();
        cloneFlyCtrl.Dispose();
        mainFlyCtrl.Dispose();
        kv->Dispose();
        cards->Dispose();
        local->Dispose();
    }

    static void Post(uint32_t id, const std::any& data = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    // A tap on the object, as the terminal's picture taps an entry: false when
    // a touch cannot reach it (hidden, untouchable, greyed or behind another screen).
    static bool Click(engine::GuiObject* object) {
        if (!object || !engine::GuiStage::Instance().CanTouchObject(object) || object->grayed()) return false;
        object->DispatchEvent(engine::GuiEventType::Click);
        return true;
    }
    // The open activity screen (opened from the top bar's message when none is).
    ProjectApp::ChristmasActivityUI& Activity() {
        if (!activityCtrl.screen()) {
            Post(ProjectApp::UICtrlMsg::OpenChristmasActivity);
            Frame(0.05f);
        }
        return *activityCtrl.screen();
    }
    ProjectApp::ChristmasTaskDate& Task(int type) {
        for (ProjectApp::ChristmasTaskDate& task : local->ChristmasTaskList())
            if (task.typeByVo == type) return task;
        ADD_FAILURE() << "no task of type " << type;
        return local->ChristmasTaskList().front();
    }
    // Stores a board of these slots.
    void StoreBoard(const std::vector<ProjectApp::ChristmasSpinData>& slots) {
        local->SetChristmasSpinArray(slots);
    }
    std::vector<ProjectApp::ChristmasSpinData> Board() { return local->ChristmasSpinArray(); }
    void AdvanceDeviceClock(int64_t seconds) { wall->AdvanceMillis(seconds * 1000); }
    // The terminal picture of the whole screen.
    static std::string Picture() { return FeatureScreenTest::Picture(120, 70); }

    int videosShown = 0;
    std::vector<std::string> pagesOpened;
    // The payloads of the reward-popup requests, in order.
    std::vector<std::any> rewardRequests;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> local;
    std::shared_ptr<ProjectApp::GpCardCtrl> cards;
    std::shared_ptr<ProjectApp::KVCtrl> kv;
    ProjectApp::RewardTrasitionUICtrl mainFlyCtrl;
    ProjectApp::RewardTrasitionCloneUICtrl cloneFlyCtrl;
    ProjectApp::RewardTrasitionByIPoneUICtrl itemFlyCtrl;
    ProjectApp::CongratulationRewardUICtrl congratulationCtrl;
    ProjectApp::ChristmasRewardUICtrl rewardCtrl;
    ProjectApp::ItemInfoUICtrl infoCtrl;
    ProjectApp::ChristmasActivityUICtrl activityCtrl;

private:
    using Listener = ZendricCore::Action<const ZendricCore::Payload&>;
    Listener rewardRequestListener_{
        [this](const ZendricCore::Payload& data) { rewardRequests.push_back(data); }};
};

}  // namespace seasonaltest
