#pragma once
// The tasks feature on the test host: the screen manager over the packaged UI
// data with every binder run, a Task table and a Language table of the test's
// own (by default the one below), a fresh player record, the task model, the
// task controller and the tasks screen's controller switched on and
// initialised, and the balance fly screens, so that a claim's flight really
// flies. The balances the claims credit are kept here (RewardPopupServices),
// as the cash-out controllers keep them in the game, and every credit is
// recorded. The client messages written are recorded as their JSON texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiEvents.h"
#include "engine/gui/GuiStage.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/LanguageVOModel.h"
#include "game/data/TaskVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/tasks/TaskAchievementConfigModel.h"
#include "game/features/engagement/tasks/TaskAchievementCtrl.h"
#include "game/features/engagement/tasks/TaskAchievenmentUICtrl.h"
#include "game/net/TaskProgressHelper.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/rewards/RewardTrasitionCloneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUI.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace taskstest {

// The client messages written, as their JSON texts.
inline std::vector<std::string>& SentMessages() {
    static std::vector<std::string> sent;
    return sent;
}
inline bool RecordSend(const ZendricCore::BaseC2SJsonProto& message) {
    if (const auto* prefs = dynamic_cast<const ProjectApp::Protocol::C2S_preferences*>(&message))
        SentMessages().push_back(ZendricCore::JsonUtil::ToJson(*prefs));
    else
        SentMessages().push_back(message.type);
    return true;
}

// One credit of a reward to its balance.
struct Credit {
    ProjectApp::GameRewardType type;
    float amount;
    bool operator==(const Credit&) const = default;
};

class TasksFixture : public qxtest::FrameworkTest {
protected:
    static constexpr const char* kVersion = "20220507150813";

    // Daily tasks: a video chain of two steps (5, then 10), a share task with
    // a second row of the same key, an invitation task paid in gift cards.
    // Achievements: the account sign-in, a video chain (10 with a follow-up,
    // then 50) and a share task.
    static std::string DefaultTable() {
        return R"({"Task":[
            {"id":1001,"type":1,"taskKey":"Watch_N_videos","desc":"","value":5,"joinId":1,"rewardType":1,"reward":100},
            {"id":1002,"type":1,"taskKey":"Watch_N_videos","desc":"","value":10,"joinId":0,"rewardType":1,"reward":200},
            {"id":1003,"type":1,"taskKey":"Have_N_share","desc":"","value":1,"joinId":0,"rewardType":1,"reward":100},
            {"id":1004,"type":1,"taskKey":"Have_N_share","desc":"","value":3,"joinId":0,"rewardType":1,"reward":300},
            {"id":1005,"type":1,"taskKey":"Invite_N_Friends","desc":"","value":2,"joinId":0,"rewardType":2,"reward":300},
            {"id":2001,"type":2,"taskKey":"Landing_account","desc":"","value":1,"joinId":0,"rewardType":1,"reward":500},
            {"id":2002,"type":2,"taskKey":"Watch_N_videos","desc":"","value":10,"joinId":7,"rewardType":1,"reward":300},
            {"id":2003,"type":2,"taskKey":"Watch_N_videos","desc":"","value":50,"joinId":0,"rewardType":1,"reward":1000},
            {"id":2004,"type":2,"taskKey":"Have_N_share","desc":"","value":5,"joinId":0,"rewardType":1,"reward":500}]})";
    }

    explicit TasksFixture(const std::string& table = DefaultTable()) {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        // The tables are this fixture's own; the UI packages are the packaged ones.
        std::filesystem::copy(std::filesystem::path(QX_PACKAGED_ASSETS) / "UI", packaged / "UI");
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;
        SentMessages().clear();
        ProjectApp::Protocol::SetClientMessageSink(&RecordSend);

        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        mgr().SetTweenEnabled(false);
        ProjectApp::RewardFlyTargets::Reset();
        ProjectApp::RewardTrasitionUI::ResetFlightMask();
        loaded = LoadTables(table);

        ProjectApp::PreferencesMgr::Instance().InitFromLogin(nullptr);
        ProjectApp::TaskProgressHelper::Instance().Init();
        ProjectApp::RewardPopupServices::Credit = [this](ProjectApp::GameRewardType type, float amount) {
            credits.push_back({type, amount});
            balances[type] += amount;
        };
        ProjectApp::RewardPopupServices::Balance = [this](ProjectApp::GameRewardType type) {
            return balances[type];
        };

        model = std::make_shared<ProjectApp::TaskAchievementConfigModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::TaskAchievementConfigModel::kModelName,
                                                         model);
        model->Init();
        model->ReadData();
        ctrl.SetEnabledFlag(true);
        ctrl.Init();
        uiCtrl.SetEnabledFlag(true);
        uiCtrl.Init();
        flyCtrl.Init();
        flyCloneCtrl.Init();
    }

    ~TasksFixture() override {
        mgr().CloseAllUI();
        flyCloneCtrl.Dispose();
        flyCtrl.Dispose();
        uiCtrl.Dispose();
        ctrl.Dispose();
        model->Dispose();
        ProjectApp::RewardPopupServices::Reset();
        ProjectApp::RewardFlyTargets::Reset();
        ProjectApp::Protocol::SetClientMessageSink(nullptr);
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    static ProjectApp::PreferencesMgr& prefs() { return ProjectApp::PreferencesMgr::Instance(); }

    // Frames of 0.05 s until `seconds` have passed.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }
    static void Post(uint32_t id) {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(id, ZendricCore::Payload{});
    }
    // The main scene is shown: the groups are rebuilt.
    static void SceneShown() { Post(ProjectApp::CtrlMsg::SceneShown); }
    static void OpenScreen() {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::OpenTaskAchievement,
                                                           std::any{});
    }
    static void Click(engine::GuiObject* object) { object->DispatchEvent(engine::GuiEventType::Click); }

    // The table's row of the id.
    static ProjectApp::TaskVOModel::VOPtr Row(int id) {
        return ProjectApp::TaskVOModel::Instance().GetVO(id);
    }
    // The ids of a group's tasks in the model's order; empty without the group.
    std::vector<int> GroupIds(int group) const {
        std::vector<int> ids;
        if (const auto found = model->groups.find(group); found != model->groups.end())
            for (const auto& task : found->second) ids.push_back(task->id);
        return ids;
    }
    // A claim recorded for the key and target in the kind's claim map.
    std::optional<ProjectApp::TaskReward> Claimed(ProjectApp::TaskKind kind, const std::string& key,
                                                  const std::string& target) {
        auto& claims = kind == ProjectApp::TaskKind::Achievement ? prefs().ClaimAchievements()
                                                                 : prefs().ClaimDailyTasks();
        const auto byKey = claims.find(key);
        if (byKey == claims.end()) return std::nullopt;
        const auto byTarget = byKey->second.find(target);
        if (byTarget == byKey->second.end()) return std::nullopt;
        return byTarget->second;
    }
    // The terminal picture of the whole UI, one text.
    static std::string Picture() {
        const engine::TextScreen screen(140, 60);
        std::string picture;
        for (const auto& row : screen.Render(engine::GuiStage::Instance().root())) picture += row + "\n";
        return picture;
    }

    std::filesystem::path packaged;
    bool loaded = false;
    std::shared_ptr<ProjectApp::TaskAchievementConfigModel> model;
    ProjectApp::TaskAchievementCtrl ctrl;
    ProjectApp::TaskAchievenmentUICtrl uiCtrl;
    ProjectApp::RewardTrasitionUICtrl flyCtrl;
    ProjectApp::RewardTrasitionCloneUICtrl flyCloneCtrl;
    std::vector<Credit> credits;
    std::map<ProjectApp::GameRewardType, float> balances;

private:
    bool LoadTables(const std::string& table) {
        qxtest::WriteLocalConfig(packaged, R"({"Language":[
            {"id":1,"key":"Watch_N_videos","en":"Watch {0} videos"},
            {"id":2,"key":"Have_N_share","en":"Share the game {0} times"},
            {"id":3,"key":"Landing_account","en":"Sign in with your account"}]})");
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(ProjectApp::LanguageVOModel::Instance().VOName(),
                               ProjectApp::LanguageVOModel::InstancePtr());
        configs.Init();
        qxtest::WriteClientConfig(packaged, kVersion, table);
        configs.RegisterConfig(ProjectApp::TaskVOModel::Instance().VOName(),
                               ProjectApp::TaskVOModel::InstancePtr());
        configs.ParseClientConfigs();
        return configs.LocalConfigState() == ZendricCore::ConfigGroupState::Parsed &&
               configs.ClientConfigState() == ZendricCore::ConfigGroupState::Parsed;
    }
};

}  // namespace taskstest
