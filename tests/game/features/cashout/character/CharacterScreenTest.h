#pragma once
// The fixture of the character screen tests: the feature screen fixture
// (the screen manager over the packaged UI data), a character table
// of the test's own, the local save data with one seeded record per card,
// the balances and the cash-out controller, the channel manager over a
// device whose rewarded videos are always ready and wait for the answer the
// case gives (it also records feedback requests), the toasts shown, and the
// six character screen controllers initialised. The device clock stands at
// kStartSeconds in a zone two hours east of UTC.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "engine/scene/Clock.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/Payload.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/FeatureScreenTest.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/character/CharacterBalanceUICtrl.h"
#include "game/features/cashout/character/CharacterDescUICtrl.h"
#include "game/features/cashout/character/CharacterGameIDUICtrl.h"
#include "game/features/cashout/character/CharacterInfoUICtrl.h"
#include "game/features/cashout/character/CharacterRewardUICtrl.h"
#include "game/features/cashout/character/CharactorRedeemUICtrl.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace charactertest {

// A device whose rewarded video is always ready; it counts the videos shown
// and records the addresses of feedback requests.
class CharacterChannel : public ZendricPlugin::BaseChannel {
public:
    CharacterChannel(int* videosShown, std::vector<std::string>* feedbacks)
        : videosShown_(videosShown), feedbacks_(feedbacks) {}
    bool isPreLoadVideoAdSuccess(const std::string&) override { return true; }
    void showVideoAd(const std::string&, int32_t) override { ++*videosShown_; }
    void feedback(const std::string& email) override { feedbacks_->push_back(email); }

private:
    int* videosShown_;
    std::vector<std::string>* feedbacks_;
};

class CharacterScreenTest : public featuretest::FeatureScreenTest {
protected:
    // Cards: game 1 holds 1 (grade B, 2 claims, 1 minute's wait) and 2 (grade
    // S, 1 claim); game 2 holds 3 (grade A, 3 claims, 2 minutes); game 3 holds 4.
    static constexpr const char* kCards = R"({"CharacterCard":[
        {"id":1,"characterName":"Knight","characterDesc":"Guards the gate","characterLevel":"B",
         "characterType":1,"redeemCount":2,"waitTime":1},
        {"id":2,"characterName":"Dragon","characterDesc":"Rules the peaks","characterLevel":"S",
         "characterType":1,"redeemCount":1,"waitTime":0},
        {"id":3,"characterName":"Racer","characterDesc":"Never brakes","characterLevel":"A",
         "characterType":2,"redeemCount":3,"waitTime":2},
        {"id":4,"characterName":"Builder","characterDesc":"Builds towers","characterLevel":"B",
         "characterType":3,"redeemCount":1,"waitTime":1}]})";

    CharacterScreenTest() {
        StandClockAt(kStartSeconds);
        host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(2 * 3600, "test"));
        LoadOwnTables<ProjectApp::CharacterCardVOModel>(kCards);

        ZendricPlugin::Channel::Init(std::make_unique<CharacterChannel>(&videosShown, &feedbacks));
        ZendricPlugin::ChannelMgr::Instance().Init();
        local = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        local->Init();
        cards = std::make_shared<ProjectApp::GpCardCtrl>();
        cards->Init();
        kv = std::make_shared<ProjectApp::KVCtrl>();
        kv->Init();
        kv->SeedCharacterRedeems();
        ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::ShowToast, toastListener_);
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::RefreshCharacterRedeem,
                                                              refreshListener_);
        balanceCtrl.Init();
        descCtrl.Init();
        gameIdCtrl.Init();
        infoCtrl.Init();
        rewardCtrl.Init();
        redeemCtrl.Init();
    }
    ~CharacterScreenTest() override {
        CloseScreens();
        redeemCtrl.Dispose();
        rewardCtrl.Dispose();
        infoCtrl.Dispose();
        gameIdCtrl.Dispose();
        descCtrl.Dispose();
        balanceCtrl.Dispose();
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::RefreshCharacterRedeem,
                                                                 refreshListener_);
        ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::ShowToast, toastListener_);
        kv->Dispose();
        cards->Dispose();
        local->Dispose();
        ZendricPlugin::ChannelMgr::Instance().Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    static void Post(uint32_t id, const std::any& data = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    // A tap on the object itself, as the terminal's picture taps an entry
    // (the package's members lie over each other): false when a touch cannot
    // reach it (hidden, untouchable, or behind another screen).
    static bool Click(engine::GuiObject* object) {
        if (!engine::GuiStage::Instance().CanTouchObject(object)) return false;
        object->DispatchEvent(engine::GuiEventType::Click);
        return true;
    }
    ProjectApp::CharacterData& Record(int32_t id) {
        for (ProjectApp::CharacterData& record : local->CharacterRedeemDataList())
            if (record.idByVo == id) return record;
        ADD_FAILURE() << "no record of card " << id;
        return local->CharacterRedeemDataList().front();
    }
    // The open redeem screen (opened when none is).
    ProjectApp::CharactorRedeemUI& RedeemScreen() {
        if (!redeemCtrl.screen()) {
            Post(ProjectApp::UICtrlMsg::OpenCharacterRedeem);
            Frame(0.05f);
        }
        return *redeemCtrl.screen();
    }
    // Opens the reveal of the card from its stored record and lets the reveal run.
    ProjectApp::CharacterRewardUI* OpenReward(int32_t id) {
        Post(ProjectApp::UICtrlMsg::OpenCharacterReward, ProjectApp::CharacterData(Record(id)));
        Advance(0.6f);
        return rewardCtrl.screen();
    }
    // The terminal picture of the whole screen.
    static std::string Picture() { return FeatureScreenTest::Picture(100, 60); }

    int videosShown = 0;
    std::vector<std::string> feedbacks;
    std::vector<std::string> toasts;
    int refreshes = 0;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> local;
    std::shared_ptr<ProjectApp::GpCardCtrl> cards;
    std::shared_ptr<ProjectApp::KVCtrl> kv;
    ProjectApp::CharacterBalanceUICtrl balanceCtrl;
    ProjectApp::CharacterDescUICtrl descCtrl;
    ProjectApp::CharacterGameIDUICtrl gameIdCtrl;
    ProjectApp::CharacterInfoUICtrl infoCtrl;
    ProjectApp::CharacterRewardUICtrl rewardCtrl;
    ProjectApp::CharactorRedeemUICtrl redeemCtrl;

private:
    using Listener = ZendricCore::Action<const ZendricCore::Payload&>;
    Listener toastListener_{[this](const ZendricCore::Payload& data) {
        if (const auto* text = std::any_cast<std::string>(&data)) toasts.push_back(*text);
    }};
    Listener refreshListener_{[this](const ZendricCore::Payload&) { ++refreshes; }};
};

}  // namespace charactertest
