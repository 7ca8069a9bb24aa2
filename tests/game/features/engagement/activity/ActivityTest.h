#pragma once
// The fixture of the activity list tests: the screen fixture of the common
// windows over a packaged-data folder of its own, which holds a copy of the
// packaged UI packages and a client configuration file that the test writes
// (LoadShareRows), the player information with the gifts switch as the test
// sets it, and ActivityModel registered with the entry switches the test
// gives (both off unless told).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/ShareConfigVOModel.h"
#include "game/features/engagement/activity/ActivityModel.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "support/ConfigFiles.h"

namespace activitytest {

class ActivityTest : public qxtest::WindowScreenTest {
protected:
    static constexpr const char* kVersion = "20220507150813";

    ActivityTest() {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        // Packaged files are read only from inside the folder, so the UI packages are copied in.
        std::filesystem::copy(qxtest::PackagedAssets() / "UI", packaged / "UI",
                              std::filesystem::copy_options::recursive);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;

        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        info = std::make_shared<ProjectApp::InfoModel>();
        login = std::make_shared<ProjectApp::LoginModel>();
        model = std::make_shared<ProjectApp::ActivityModel>();
        modules.RegisterModel(ProjectApp::InfoModel::kModelName, info);
        modules.RegisterModel(ProjectApp::LoginModel::kModelName, login);
        modules.RegisterModel(ProjectApp::ActivityModel::kModelName, model);
        info->Init();
        login->Init();
        model->Init();
        ProjectApp::GameCommonHelper::Instance().Init();
    }

    // Writes the ShareConfig rows (a JSON array) as the client table and reads it.
    void LoadShareRows(std::string_view rows) {
        qxtest::WriteClientConfig(packaged, kVersion, R"({"ShareConfig":)" + std::string(rows) + "}");
        ZendricCore::ConfigMgr::Instance().RegisterConfig(ProjectApp::ShareConfigVOModel::Instance().VOName(),
                                                          ProjectApp::ShareConfigVOModel::InstancePtr());
        ZendricCore::ConfigMgr::Instance().ParseClientConfigs();
        ASSERT_EQ(ZendricCore::ConfigMgr::Instance().ClientConfigState(), ZendricCore::ConfigGroupState::Parsed);
    }
    void SetGiftsSwitch(bool on) {
        ProjectApp::Protocol::S2C_reg_login_data reply;
        reply.basic.emplace().gifts_switch = on;
        info->ApplyLogin(reply);
    }

    std::filesystem::path packaged;
    std::shared_ptr<ProjectApp::InfoModel> info;
    std::shared_ptr<ProjectApp::LoginModel> login;
    std::shared_ptr<ProjectApp::ActivityModel> model;
};

}  // namespace activitytest
