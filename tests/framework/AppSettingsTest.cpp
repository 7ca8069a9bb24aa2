/*
 * Checks the settings the application reads at start-up and the values derived from them. A build
 * record in JSON goes through AppInfo and AppVersionMgr and ends in AppSetting, with defaults
 * wherever the record is absent or refused. The other tests cover path texts, default settings,
 * the server-ready condition, platform names and values copied on first use. Much of this state is
 * static, so tests set what they depend on before reading it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/assets/AppVersionMgr.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppInfo.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/core/BuildKinds.h"
#include "framework/core/NetConst.h"
#include "framework/core/PathConst.h"
#include "framework/core/PlatformInfo.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class AppSettingsTest : public qxtest::FrameworkTest {
protected:
    // Points the packaged data at a folder holding only the given build record.
    void UseBuildRecord(const std::optional<std::string>& text) {
        const auto root = temp.path() / "packaged";
        std::filesystem::create_directories(root / "Preset/VersionMgr");
        // With nullopt no file is written, while an empty string gives an empty file. The table
        // expects defaults without an error for both.
        if (text) std::ofstream(root / "Preset/VersionMgr/AppInfo.json") << *text;
        host->app().packagedDataPath = root;
    }
};

TEST_F(AppSettingsTest, BuildRecordTable) {
    struct Case {
        const char* name;
        std::optional<std::string> record;
        ChannelType channel;
        bool release;
        std::string version;
        int64_t code;
        std::vector<std::string> parts;
        bool error;
    };
    // A record with one bad field is dropped as a whole: in "wrong types" the AppVersion is a
    // proper string, yet 0.0.0 is expected instead of 9.9.9. An absent key merely keeps its
    // default, as in "large code". That row's 5000000000 is above 4294967295, the largest unsigned
    // 32-bit value, so the code has to stay 64 bits wide all the way through.
    const Case cases[] = {
        {"missing", std::nullopt, ChannelType::LocalDebug, false, "0.0.0", 0, {"0", "0", "0"}, false},
        {"empty", std::string(""), ChannelType::LocalDebug, false, "0.0.0", 0, {"0", "0", "0"}, false},
        {"release",
         R"({"AppName":"Q","ChannelType":2,"ChannelName":"live","IsRelease":true,"AppVersion":"1.2.3","BundleVersionCode":7})",
         ChannelType::NetRelease, true, "1.2.3", 7, {"1", "2", "3"}, false},
        {"large code", R"({"BundleVersionCode":5000000000})", ChannelType::LocalDebug, false, "0.0.0", 5000000000,
         {"0", "0", "0"}, false},
        {"wrong types", R"({"ChannelType":"2","IsRelease":1,"AppVersion":"9.9.9"})", ChannelType::LocalDebug, false,
         "0.0.0", 0, {"0", "0", "0"}, true},
        {"channel out of range", R"({"ChannelType":7})", ChannelType::LocalDebug, false, "0.0.0", 0, {"0", "0", "0"},
         true},
        {"not an object", std::string("[1,2]"), ChannelType::LocalDebug, false, "0.0.0", 0, {"0", "0", "0"}, true},
        {"not json", std::string("{oops"), ChannelType::LocalDebug, false, "0.0.0", 0, {"0", "0", "0"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Removes the previous row's record, which a row without a file would otherwise read.
        std::filesystem::remove_all(temp.path() / "packaged");
        UseBuildRecord(c.record);
        AppInfo::Init();
        AppVersionMgr& version = AppVersionMgr::Instance();
        version.Init();
        // AppSetting is filled from the version manager, so the manager's Init has to come first.
        // The checks below then compare the same values in all three places.
        AppSetting::CopyBuildInfo({version.GetIsRelease(), version.GetChannelType(), version.GetVersionParts()});
        EXPECT_EQ(AppInfo::Channel, c.channel);
        EXPECT_EQ(AppInfo::IsRelease, c.release);
        EXPECT_EQ(AppInfo::AppVersion, c.version);
        EXPECT_EQ(AppInfo::BundleVersionCode, c.code);
        EXPECT_EQ(AppSetting::VersionParts, c.parts);
        EXPECT_EQ(AppSetting::IsRelease, c.release);
        EXPECT_EQ(AppSetting::Channel, c.channel);
        EXPECT_EQ(version.GetAppVersion(), c.version);
        EXPECT_EQ(version.GetBundleVersionCode(), c.code);
        // Compares "at least one error" with the expected flag, so the number of messages for a
        // bad record is left open.
        EXPECT_EQ(log.Count(engine::LogType::Error, "[AppInfo]") > 0, c.error);
    }
}

TEST_F(AppSettingsTest, RecordLineShowsTheText) {
    UseBuildRecord(std::string(R"({"AppVersion":"2.0.1"})"));
    AppInfo::Init();
    // The record's text is logged unchanged after a line break, not rebuilt from the parsed
    // fields.
    EXPECT_TRUE(log.Contains("[AppInfo]AppInfo:\n{\"AppVersion\":\"2.0.1\"}"));
}

TEST_F(AppSettingsTest, PathTexts) {
    host->app().persistentDataPath = "/data/app";
    // The base path has no slash at its end, but the folder texts do, so a file name can be
    // appended to them directly.
    EXPECT_EQ(PathConst::DataFolder(), "/data/app/Data/");
    EXPECT_EQ(PathConst::WssConfigFolder(), "/data/app/Data/Config/WssConfig/");
    EXPECT_EQ(PathConst::OperationConfigFile(), "/data/app/Data/Config/OperationConfig/OperationConfig.bytes");
    EXPECT_EQ(PathConst::CacheLoginMsgFile(), "/data/app/Data/Cache/CacheLoginMsg.bytes");
    EXPECT_EQ(PathConst::CacheLocalPreferencesFile(), "/data/app/Data/Cache/CacheLocalPreferences.bytes");
    EXPECT_EQ(PathConst::LogFolder(), "/data/app/Log/");
    // The file name is "W", the given text and the data extension: "ab12" becomes "Wab12.bytes".
    EXPECT_EQ(PathConst::WssGameConfigFileFor("ab12"), "/data/app/Data/Config/WssConfig/Wab12.bytes");
}

TEST_F(AppSettingsTest, DefaultsAndSeparateResourceVersions) {
    EXPECT_EQ(AppSetting::DesignResolution, (std::pair<int, int>{720, 1280}));
    // The value is 1/45, the length of one frame at 45 frames per second.
    EXPECT_FLOAT_EQ(AppSetting::LaunchFrameStep, 0.022222223f);
    EXPECT_EQ(AppSetting::DataFileExt, ".bytes");
    EXPECT_TRUE(AppSetting::UsePackagedData);
    EXPECT_EQ(AppSetting::LocalAssetVersion, (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(AppSetting::ServerAssetVersion, (std::vector<std::string>{"0", "0", "0"}));
    AppSetting::LocalAssetVersion[2] = "5";
    EXPECT_EQ(AppSetting::ServerAssetVersion[2], "0") << "the server's version is kept apart from the device's";
    // Both flags are set to the opposite of their defaults, so the checks fail unless Init really
    // writes them.
    AppSetting::HotUpdateEnabled = true;
    AppSetting::IsDebugTools = false;
    AppSetting::Init();
    EXPECT_FALSE(AppSetting::HotUpdateEnabled);
    EXPECT_TRUE(AppSetting::IsDebugTools);
    // The frame time is the reciprocal of the target rate, and it is recomputed by this call
    // rather than when the rate is assigned.
    host->app().targetFrameRate = 45;
    AppSetting::UpdateFrameTime();
    EXPECT_FLOAT_EQ(AppSetting::FrameTime, 1.0f / 45.0f);
}

TEST_F(AppSettingsTest, ServerReadyNeedsConnectionNetworkAndLogin) {
    bool open = true;
    // The query reads the local variable by reference, so the assignment further down changes the
    // answer without a new query being installed.
    AppRunFlags::ConnectionOpenQuery = [&] { return open; };
    EXPECT_FALSE(AppRunFlags::IsServerReady()) << "open but not logged in";
    AppRunFlags::SetLoggedIn(true);
    EXPECT_TRUE(AppRunFlags::IsServerReady());
    host->device().reachability = engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(AppRunFlags::IsServerReady());
    // The network is restored before the connection is closed, so that the closed connection is
    // the one condition left to fail.
    host->device().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    open = false;
    EXPECT_FALSE(AppRunFlags::IsServerReady());
}

TEST_F(AppSettingsTest, PlatformNamesAndCipherSettings) {
    struct Case {
        engine::Platform platform;
        std::optional<std::string> name;
    };
    // Linux has no platform name here and gives nullopt, so callers have to handle a missing value
    // and not just an empty text.
    for (const Case& c : {Case{engine::Platform::Android, "Android"}, Case{engine::Platform::IPhone, "iOS"},
                          Case{engine::Platform::OSXPlayer, "OSX"}, Case{engine::Platform::WindowsPlayer, "Windows"},
                          Case{engine::Platform::LinuxPlayer, std::nullopt}}) {
        host->app().platform = c.platform;
        EXPECT_EQ(PlatformInfo::GetPlatformName(), c.name);
    }
    AppConst::AesKey = "0123456789abcdef";
    AppConst::AesIv = "fedcba9876543210";
    EXPECT_EQ(AppStrings::AesKey(), "0123456789abcdef") << "copied from AppConst on first use";
    // A key assigned after the first read has no effect, so AppConst must be filled before
    // anything asks AppStrings for it.
    AppConst::AesKey = "changed-later!!!";
    EXPECT_EQ(AppStrings::AesKey(), "0123456789abcdef");
    NetConst::HotUpdateUrl = "http://x";
    NetConst::Init(2);
    // Init leaves the address without a value, which differs from an address set to empty text.
    EXPECT_FALSE(NetConst::HotUpdateUrl.has_value());
}

}  // namespace
