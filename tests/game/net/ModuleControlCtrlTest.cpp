#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/ModuleControlVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/LoginModel.h"
#include "game/net/ModuleControlCtrl.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::LoginModel;
using ProjectApp::ModuleControlCtrl;
using ProjectApp::ModuleControlVOModel;
using ProjectApp::PreferencesMgr;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
namespace Protocol = ProjectApp::Protocol;

constexpr const char* kVersion = "20220507150813";
constexpr const char* kTable = R"({"ModuleControl":[
    {"id":1,"key":"reward","isClose":false,"newUseCount":10,"useCount":3},
    {"id":2,"key":"eggs","isClose":true,"newUseCount":5,"useCount":5},
    {"id":3,"key":"fish","isClose":false,"newUseCount":-1,"useCount":-1}
]})";

class ModuleControlCtrlTest : public qxtest::FrameworkTest {
protected:
    ModuleControlCtrlTest() {
        const std::filesystem::path packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;  // the built-in client file stands in
        qxtest::WriteClientConfig(packaged, kVersion, kTable);
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(ModuleControlVOModel::Instance().VOName(), ModuleControlVOModel::InstancePtr());
        configs.ParseClientConfigs();
        EXPECT_EQ(configs.ClientConfigState(), ZendricCore::ConfigGroupState::Parsed);

        login = std::make_shared<LoginModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, login);
        PreferencesMgr::Instance().InitFromLogin(nullptr);
        EXPECT_EQ(ModuleControlCtrl::Instance(), nullptr);
        ctrl.Init();
        ctrl.StartUp();
    }
    ~ModuleControlCtrlTest() override {
        if (ModuleControlCtrl::Instance()) ctrl.Dispose();
    }

    void LogInOnDay(int32_t loginDays) {
        Protocol::S2C_reg_login_data data;
        data.login_days = loginDays;
        login->Apply(data, 0);
    }
    static void SetCounts(const ProjectApp::Preferences::CounterMap& counts) {
        PreferencesMgr::Instance().ModuleControlDict() = counts;
    }

    std::shared_ptr<LoginModel> login;
    ModuleControlCtrl ctrl;
};

TEST_F(ModuleControlCtrlTest, UseChecksWeighForceClosingCountsAndTheDaysLimit) {
    struct Case {
        const char* name;
        const char* module;
        int32_t loginDays;
        int storedCount;  // -1: no entry
        bool force;
        bool canUse;
        int limit;
    };
    const Case cases[] = {
        {"no row, no count", "doubleCoin", 2, -1, false, true, -1},
        {"no row, any count", "doubleCoin", 2, 99, false, true, -1},
        {"below the later-day limit", "reward", 2, 2, false, true, 3},
        {"at the later-day limit", "reward", 2, 3, false, false, 3},
        {"first login day: its own limit", "reward", 1, 3, false, true, 10},
        {"first login day, at its limit", "reward", 1, 10, false, false, 10},
        {"closed without a count", "eggs", 2, -1, false, false, 5},
        {"closed wins over a low count", "eggs", 2, 0, false, false, 5},
        {"force wins over closed", "eggs", 2, 0, true, true, 5},
        {"force wins over the limit", "reward", 2, 50, true, true, 3},
        {"a row saying unlimited", "fish", 2, 10000, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInOnDay(c.loginDays);
        SetCounts(c.storedCount < 0 ? ProjectApp::Preferences::CounterMap{}
                                    : ProjectApp::Preferences::CounterMap{{c.module, c.storedCount}});
        ASSERT_EQ(ModuleControlCtrl::Instance(), &ctrl);
        EXPECT_EQ(ctrl.CanUse(c.module, c.force), c.canUse);
        EXPECT_EQ(ctrl.GetLimit(c.module), c.limit);
        EXPECT_EQ(ctrl.IsClosed(c.module), std::string(c.module) == "eggs");
    }
}

TEST_F(ModuleControlCtrlTest, ANewDayClearsEveryCountAndSavesTheMap) {
    LogInOnDay(2);
    SetCounts({{"reward", 3}, {"fish", 4}, {"doubleCoin", 1}});
    ASSERT_FALSE(ctrl.CanUse("reward", false));
    int saves = 0;
    ZendricCore::Action<const Payload&> onSave([&saves](const Payload&) { ++saves; });
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_moduleControlDict", onSave);

    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewDay, Payload{});
    EXPECT_TRUE(PreferencesMgr::Instance().Record().moduleControlDict.empty());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(ctrl.CanUse("reward", false));
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_moduleControlDict", onSave);
}

TEST_F(ModuleControlCtrlTest, TheInstanceLivesFromInitToDispose) {
    ctrl.Dispose();
    EXPECT_EQ(ModuleControlCtrl::Instance(), nullptr);
    // Disposed, it no longer hears the new day.
    SetCounts({{"reward", 3}});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewDay, Payload{});
    EXPECT_EQ(PreferencesMgr::Instance().Record().moduleControlDict.size(), 1u);
}

}  // namespace
