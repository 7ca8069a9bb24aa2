/*
 * Prepares everything the combo-task model needs and catches the UI messages it leads to. A test
 * first calls LoadTasks, since the constructor loads no table, then acts on the model and reads
 * flights and popupCloses. The save data, the cards and the model start in that order and are
 * disposed in reverse, after the two recorders have been removed.
 */
#pragma once
// The fixture of the combo-task tests: a fresh framework on the test host
// whose built-in client configuration the test writes, the local save data,
// the card controller (the gold balance and the reward services), the
// player record manager, and the registered "DailyTaskModel". The reward
// flights posted are recorded instead of flown; LandFlights ends them.

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/screens/DailyTaskModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/ui/rewards/RewardFlyItem.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace tasktest {

class TaskTableFixture : public qxtest::FrameworkTest {
protected:
    // The setting and the files LoadTasks writes share this value, so both name the same
    // configuration.
    static constexpr const char* kVersion = "20220507150813";

    TaskTableFixture() {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        // The app's data path has to point at the test's own folder before LoadTasks writes and
        // parses there.
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;

        local = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        local->Init();
        cards = std::make_shared<ProjectApp::GpCardCtrl>();
        cards->Init();
        model = std::make_shared<ProjectApp::DailyTaskModel>();
        model->SetModelName(ProjectApp::DailyTaskModel::kModelName);
        // The model is registered under the same name it was given, and before its Init runs.
        ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::DailyTaskModel::kModelName, model);
        model->Init();
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::OpenRewardTransition,
                                                              flightRecorder_);
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::CloseCommonCongratulation,
                                                              closeRecorder_);
    }
    ~TaskTableFixture() override {
        // The recorders capture the fixture, so they leave the dispatcher before the members they
        // write to are destroyed.
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::OpenRewardTransition,
                                                                 flightRecorder_);
        ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::CloseCommonCongratulation,
                                                                 closeRecorder_);
        model->Dispose();
        cards->Dispose();
        local->Dispose();
    }

    // Writes the client root and parses the DailyTask table; true when it loaded.
    bool LoadTasks(std::string_view rootJson) {
        // The file must be written before the parse below. A state other than Parsed gives false,
        // so a test should check the result before it uses the table.
        qxtest::WriteClientConfig(packaged, kVersion, rootJson);
        ZendricCore::ConfigMgr::Instance().RegisterConfig(ProjectApp::DailyTaskVOModel::Instance().VOName(),
                                                          ProjectApp::DailyTaskVOModel::InstancePtr());
        ZendricCore::ConfigMgr::Instance().ParseClientConfigs();
        return ZendricCore::ConfigMgr::Instance().ClientConfigState() == ZendricCore::ConfigGroupState::Parsed;
    }
    // Runs the end actions in the order the flights were posted and skips a flight that has none.
    // The entries stay in flights, so a test can still inspect them.
    void LandFlights() {
        for (const auto& flight : flights)
            if (auto end = flight->TakeOnEnd()) end();
    }

    std::filesystem::path packaged;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> local;
    std::shared_ptr<ProjectApp::GpCardCtrl> cards;
    std::shared_ptr<ProjectApp::DailyTaskModel> model;
    std::vector<ProjectApp::RewardFlyRequest> flights;
    int popupCloses = 0;

private:
    // Kept as a member because the destructor hands the same callback to RemoveListener. The
    // pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored and does not throw.
    ZendricCore::UICtrlDispatcher::Callback flightRecorder_ = [this](const ZendricCore::Payload& payload) {
        if (const auto* request = std::any_cast<ProjectApp::RewardFlyRequest>(&payload)) flights.push_back(*request);
    };
    ZendricCore::UICtrlDispatcher::Callback closeRecorder_ = [this](const ZendricCore::Payload&) { ++popupCloses; };
};

}  // namespace tasktest
