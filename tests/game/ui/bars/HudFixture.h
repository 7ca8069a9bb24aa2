#pragma once
// The fixture of the bar tests: a fresh host on the virtual clock with the
// screen manager initialised over the packaged UI data and every package
// binder run, the local save data, the server's gifts switch (an
// InfoModel with a login reply carrying it, bound to the common helper), and a
// recorder of the UICtrl messages the bars post.

#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardMoneyFormat.h"

namespace hudtest {

class HudFixture : public qxtest::WindowScreenTest {
protected:
    HudFixture() {
        ProjectApp::RewardFlyTargets::Reset();
        ProjectApp::RewardMoneyFormat::Reset();
        ProjectApp::HudServices::Reset();
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        info = std::make_shared<ProjectApp::InfoModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::InfoModel::kModelName, info);
        info->Init();
        SetGiftsSwitch(true);
        ProjectApp::GameCommonHelper::Instance().Init();
    }
    ~HudFixture() override {
        ProjectApp::HudServices::Reset();
        ProjectApp::RewardFlyTargets::Reset();
        StopRecording();
        localData->Dispose();
    }

    void SetGiftsSwitch(bool on) {
        ProjectApp::Protocol::S2C_reg_login_data data;
        data.basic.emplace().gifts_switch = on;
        info->ApplyLogin(data);
    }

    struct Posted {
        uint32_t id;
        std::any data;
    };
    // Records the UICtrl messages of the ids from now on.
    void Record(const std::vector<uint32_t>& ids) {
        for (uint32_t id : ids) {
            auto callback =
                ZendricCore::UICtrlDispatcher::Callback([this, id](const ZendricCore::Payload& data) {
                    posted.push_back({id, data});
                });
            ZendricCore::UICtrlDispatcher::Instance().AddListener(id, callback);
            recorders.push_back({id, callback});
        }
    }
    void StopRecording() {
        for (const auto& [id, callback] : recorders)
            ZendricCore::UICtrlDispatcher::Instance().RemoveListener(id, callback);
        recorders.clear();
    }
    int PostedCount(uint32_t id) const {
        int count = 0;
        for (const auto& p : posted) count += p.id == id ? 1 : 0;
        return count;
    }

    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::shared_ptr<ProjectApp::InfoModel> info;
    std::vector<Posted> posted;
    std::vector<std::pair<uint32_t, ZendricCore::UICtrlDispatcher::Callback>> recorders;
};

}  // namespace hudtest
