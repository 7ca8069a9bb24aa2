#pragma once
// Fixture of the play, task and text table tests: a fresh framework on the
// test host whose built-in configuration files the test writes, and loaders
// that register the given tables with ConfigMgr and parse one kind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace qxtest {

class PlayTableTest : public FrameworkTest {
protected:
    static constexpr const char* kVersion = "20220507150813";

    PlayTableTest() {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        UseBuiltInFiles();
    }

    // Starts the framework afresh, with no table loaded, for the next case of a table of cases.
    void Restart() {
        ResetFrameworkState();
        log.Clear();
        UseBuiltInFiles();
    }

    // Writes the client root and parses the given client tables; true when
    // every one of them loaded.
    template <typename... Models>
    bool LoadClient(std::string_view rootJson) {
        WriteClientConfig(packaged, kVersion, rootJson);
        (ZendricCore::ConfigMgr::Instance().RegisterConfig(Models::Instance().VOName(),
                                                           Models::InstancePtr()),
         ...);
        ZendricCore::ConfigMgr::Instance().ParseClientConfigs();
        return ZendricCore::ConfigMgr::Instance().ClientConfigState() ==
               ZendricCore::ConfigGroupState::Parsed;
    }

    // The same for local tables.
    template <typename... Models>
    bool LoadLocal(std::string_view rootJson) {
        WriteLocalConfig(packaged, rootJson);
        (ZendricCore::ConfigMgr::Instance().RegisterConfig(Models::Instance().VOName(),
                                                           Models::InstancePtr()),
         ...);
        ZendricCore::ConfigMgr::Instance().Init();
        return ZendricCore::ConfigMgr::Instance().LocalConfigState() == ZendricCore::ConfigGroupState::Parsed;
    }

    std::filesystem::path packaged;

private:
    void UseBuiltInFiles() {
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        // No downloaded settings file exists here: the built-in client file stands in.
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;
    }
};

}  // namespace qxtest
