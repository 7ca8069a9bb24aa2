#pragma once
// The fixture of the main-card screen tests: the cash-out controllers of
// CashoutFixture with a PpCard table of five cards (kCards below), the
// screen manager over the packaged UI data with every binder run and the
// tweens off, the three main-card screen controllers initialised, the
// server ready, an analytics channel that records its events, and the tips,
// toasts and game-loading requests the screens post recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "framework/core/AppRunFlags.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/tasks/DelayActionQueue.h"
#include "framework/ui/UIMgr.h"
#include "game/data/PpCardVOModel.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/CashoutFixture.h"
#include "game/features/cashout/maincard/MainCardPrivacyUICtrl.h"
#include "game/features/cashout/maincard/MainCardRedeemUICtrl.h"
#include "game/features/cashout/maincard/MainCardnputEmailUICtrl.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/rewards/PopupFixture.h"
#include "platform/Channel.h"

namespace maincardtest {

// The cards of the table, by position.
enum Card : int {
    kCashLevelTask = 0,  // main cash 5, level task: block 12 in 3 days
    kCashNoTask = 1,     // main cash, no task: needs block 20, costs nothing
    kGiftCoinTask = 2,   // 300 gift cards
    kGoldLevelTask = 3,  // 5,000 gold
    kCashCoinTask = 4,   // main cash 8, coin task: 50 main cash in 2 days
};

class MainCardFixture : public cashouttest::CashoutFixture {
protected:
    MainCardFixture() {
        ZendricPlugin::Channel::Init(std::make_unique<popuptest::EventChannel>(&events));
        EXPECT_TRUE(LoadClient<ProjectApp::PpCardVOModel>(R"({"PpCard":[
            {"id":1,"taskType":0,"consumeType":0,"consumeValue":5,"reward":5,"levelCount":12,"taskByDay":3,"rankBy1":[500,600]},
            {"id":2,"taskType":2,"consumeType":0,"consumeValue":5,"reward":10,"levelTask":20,"taskByDay":1,"rankBy1":[500,600]},
            {"id":3,"taskType":1,"consumeType":1,"consumeValue":300,"reward":10,"levelCount":12,"taskByDay":3,"rankBy1":[500,600]},
            {"id":4,"taskType":0,"consumeType":2,"consumeValue":5000,"reward":2,"levelCount":12,"taskByDay":3,"rankBy1":[500,600]},
            {"id":5,"taskType":1,"consumeType":0,"consumeValue":8,"reward":20,"mainCardValue":50,"taskByDay":2,"rankBy1":[500,600]}
        ]})"));
        kv->SeedMainCards();
        // The screens' packages, beside the tables this fixture writes.
        std::filesystem::copy(std::filesystem::path(QX_PACKAGED_ASSETS) / "UI", packaged / "UI",
                              std::filesystem::copy_options::recursive);
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        mgr().SetTweenEnabled(false);
        SetServerReady(true);
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::ShowTip, tipRecorder);
        ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::ShowToast, toastRecorder);
        ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::OpenGameLoading,
                                                           loadingRecorder);
        redeemCtrl.Init();
        emailCtrl.Init();
        privacyCtrl.Init();
    }
    ~MainCardFixture() override {
        mgr().CloseAllUI();
        privacyCtrl.Dispose();
        emailCtrl.Dispose();
        redeemCtrl.Dispose();
        ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::OpenGameLoading,
                                                              loadingRecorder);
        ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::ShowToast, toastRecorder);
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::ShowTip, tipRecorder);
        ZendricPlugin::Channel::Dispose();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    static bool Click(engine::GuiObject* object) { return engine::GuiStage::Instance().TapObject(object); }
    static void SetServerReady(bool ready) {
        ZendricCore::AppRunFlags::IsLoggedIn = ready;
        ZendricCore::AppRunFlags::ConnectionOpenQuery = [ready] { return ready; };
    }
    static void Post(uint32_t id, const ZendricCore::Payload& payload = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, payload);
    }

    ProjectApp::MainCardData& StoredCard(int index) {
        return local->MainRedeemDataList().at(static_cast<size_t>(index));
    }
    void SetCard(int index, int state, int64_t beginTime = 0, int rank = 500) {
        ProjectApp::MainCardData& card = StoredCard(index);
        card.redeemState = state;
        card.beginTime = beginTime;
        card.curRank = rank;
        local->SaveMainRedeemDataList();
    }
    // The terminal picture of the whole screen.
    static std::string Picture() {
        const engine::TextScreen screen(100, 80);
        std::string all;
        for (const std::string& row : screen.Render(engine::GuiStage::Instance().root())) all += row + "\n";
        return all;
    }
    int EventCount(const std::string& event) const {
        int count = 0;
        for (const std::string& e : events) count += e == event ? 1 : 0;
        return count;
    }
    // Runs the step of the last game-loading request.
    void RunLoadingStep() {
        ASSERT_FALSE(loadings.empty()) << "no game-loading screen was asked for";
        auto step = std::move(loadings.back());
        loadings.pop_back();
        if (step && step->action) step->action();
    }

    ProjectApp::MainCardRedeemUICtrl redeemCtrl;
    ProjectApp::MainCardnputEmailUICtrl emailCtrl;
    ProjectApp::MainCardPrivacyUICtrl privacyCtrl;
    std::vector<std::string> events;
    std::vector<std::string> tips;
    std::vector<std::string> toasts;
    std::vector<std::shared_ptr<ZendricCore::DelayedAction>> loadings;

private:
    ZendricCore::UICtrlDispatcher::Callback tipRecorder = [this](const ZendricCore::Payload& payload) {
        if (const auto* text = std::any_cast<std::string>(&payload)) tips.push_back(*text);
    };
    ZendricCore::AppDispatcher::Callback toastRecorder = [this](const ZendricCore::Payload& payload) {
        if (const auto* text = std::any_cast<std::string>(&payload)) toasts.push_back(*text);
    };
    ZendricCore::AppDispatcher::Callback loadingRecorder = [this](const ZendricCore::Payload& payload) {
        if (const auto* step = std::any_cast<std::shared_ptr<ZendricCore::DelayedAction>>(&payload)) {
            loadings.push_back(*step);
        }
    };
};

}  // namespace maincardtest
