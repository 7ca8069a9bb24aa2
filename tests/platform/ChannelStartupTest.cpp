#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/core/DeviceChannel.h"
#include "framework/core/NetConst.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "platform/AndroidChannel.h"
#include "platform/AndroidCoreSDK.h"
#include "platform/Channel.h"
#include "platform/ChannelCallBackApi.h"
#include "platform/CoreSDK.h"
#include "platform/PlatformOS.h"
#include "platform/SDKLauncher.h"
#include "platform/iOSChannel.h"
#include "platform/iOSCoreSDK.h"

namespace {

using engine::LogType;
using engine::NativeArgs;
using engine::NativeLayer;
using ZendricCore::AppConst;
using ZendricCore::AppRoots;
using ZendricCore::AppSetting;
using namespace ZendricPlugin;

class ChannelStartupTest : public qxtest::ChannelFixture {
protected:
    // How many live objects carry the name.
    int ObjectsNamed(const std::string& name) const {
        int n = 0;
        for (engine::SceneObject* o : host->AllObjects(true)) n += o->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(ChannelStartupTest, WithNothingConfiguredTheAndroidFormsAreHeldUnderTheFrameworkRoot) {
    StartNative();
    SDKLauncher::Init(nullptr);
    EXPECT_NE(dynamic_cast<DefaultPlatformOS*>(PlatformOS::Current()), nullptr);
    EXPECT_EQ(PlatformOS::GetKind(), PlatformOSKind::Android);
    EXPECT_NE(dynamic_cast<AndroidCoreSDK*>(CoreSDK::Current()), nullptr);
    EXPECT_NE(dynamic_cast<AndroidChannel*>(Channel::Current()), nullptr);
    EXPECT_EQ(Channel::GetPlatformWord(), "Android");
    EXPECT_EQ(CoreSDK::GetPlatformWord(), "Android");
    EXPECT_EQ(CoreSDK::GetCallBackApi()->GetChannelDefine(), "Android");
    EXPECT_EQ(Channel::GetCallBackApi()->GetChannelDefine(), "Android");
    EXPECT_EQ(Channel::GetCallBackApi()->owner(), Channel::Root());

    for (const char* path : {"[ZendricFrame]/[PlatformOS]", "[ZendricFrame]/[CoreSDK]", "[ZendricFrame]/[Channel]"}) {
        EXPECT_NE(host->Find(path), nullptr) << path;
    }
    EXPECT_EQ(AppRoots::Get(AppRoots::ChannelName), Channel::Root());
    EXPECT_EQ(AppRoots::Get(AppRoots::PlatformOSName), PlatformOS::Root());
    EXPECT_NE(PlatformOS::CallBackApi(), nullptr);
    const std::vector<std::string> order = {"[PlatformOS]Init", "[CoreSDK]Init"};
    std::vector<std::string> inits;
    for (const std::string& m : Messages()) {
        if (m == order[0] || m == order[1]) inits.push_back(m);
    }
    EXPECT_EQ(inits, order);
}

TEST_F(ChannelStartupTest, GivenChannelWinsOverTheConfiguredOneAndLaterEntriesWin) {
    AppConst::SdkEntries = {"PlatformOSKind1", "", "iOSCoreSDK", "NoSuchSdk", "PlatformOSKind3", "BaseChannel"};
    SDKLauncher::Init(std::make_unique<iOSChannel>());
    EXPECT_EQ(PlatformOS::GetKind(), PlatformOSKind::iOS);
    EXPECT_NE(dynamic_cast<iOSCoreSDK*>(CoreSDK::Current()), nullptr);
    EXPECT_EQ(CoreSDK::GetPlatformWord(), "iOS");
    EXPECT_NE(dynamic_cast<iOSChannel*>(Channel::Current()), nullptr);
    EXPECT_EQ(Exactly(LogType::Warning, "[SDKLauncher]Init: not an SDK object, ignored: NoSuchSdk"), 1);

    // Without a given channel the configured one is used.
    SDKLauncher::Init(nullptr);
    ASSERT_NE(Channel::Current(), nullptr);
    const BaseChannel& configured = *Channel::Current();
    EXPECT_EQ(typeid(configured), typeid(BaseChannel));
}

TEST_F(ChannelStartupTest, EachInitLeavesOneObjectOfEachName) {
    StartNative();
    PlatformOS::Init();  // the framework application's own enabling
    SDKLauncher::Init(std::make_unique<AndroidChannel>());
    ChannelCallBackApi* first = Channel::GetCallBackApi();
    SDKLauncher::Init(std::make_unique<AndroidChannel>());  // a restart enables the application again
    for (const char* name : {"[PlatformOS]", "[CoreSDK]", "[Channel]"}) EXPECT_EQ(ObjectsNamed(name), 1) << name;
    EXPECT_NE(Channel::GetCallBackApi(), first);
    // Native callbacks find the live channel object.
    EXPECT_EQ(host->Find("[Channel]"), Channel::Root());

    SDKLauncher::Dispose();
    for (const char* name : {"[PlatformOS]", "[CoreSDK]", "[Channel]"}) EXPECT_EQ(ObjectsNamed(name), 0) << name;
    EXPECT_EQ(Channel::Current(), nullptr);
    EXPECT_EQ(CoreSDK::Current(), nullptr);
    EXPECT_EQ(PlatformOS::Current(), nullptr);
}

TEST_F(ChannelStartupTest, BuildModeViewerCirclesAndFileLogFollowTheDebugAnswer) {
    NativeLayer& layer = StartNative();
    std::vector<int> circles;
    Channel::SetLogViewerCircleHook([&circles](int n) { circles.push_back(n); });
    const struct {
        bool debug;
        BuildMode mode;
        int circles;
    } cases[] = {{true, BuildMode::LocalDebug, 10}, {false, BuildMode::NetRelease, 50}};
    for (const auto& c : cases) {
        layer.Script("quorlantix_debug", c.debug);
        AppSetting::IsFileLog = !c.debug;
        Channel::Init(std::make_unique<AndroidChannel>());
        EXPECT_EQ(Channel::GetBuildMode(), c.mode);
        EXPECT_EQ(Channel::GetLogViewerCircleCount(), c.circles);
        EXPECT_EQ(AppSetting::IsFileLog, c.debug);
    }
    EXPECT_EQ(circles, (std::vector<int>{10, 50}));
    EXPECT_EQ(layer.CallCount("quorlantix_debug"), 2);  // asked once per set-up
    Channel::SetLogViewerCircleHook(nullptr);

    // The plain device answers the settings' debug flag.
    AppSetting::IsDebug = false;
    Channel::Init(std::make_unique<BaseChannel>());
    EXPECT_EQ(Channel::GetBuildMode(), BuildMode::NetRelease);
}

TEST_F(ChannelStartupTest, TheChannelServesTheFrameworkUntilItIsDisposed) {
    NativeLayer& layer = StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    EXPECT_EQ(ZendricCore::DeviceChannel::Installed(), Channel::Current());
    layer.Script("quorlantix_isNetworkAvailable", false);
    EXPECT_FALSE(ZendricCore::NetConst::IsNetAvailable());
    const auto sealed = ZendricCore::ChannelStringCipher::Encrypt("a.json", "{}", "");
    EXPECT_EQ(layer.CallCount("quorlantix_encryptedString"), 1);
    ASSERT_TRUE(sealed.has_value());

    Channel::Dispose();
    EXPECT_EQ(ZendricCore::DeviceChannel::Installed(), nullptr);
    EXPECT_FALSE(ZendricCore::ChannelStringCipher::EncryptString);
    EXPECT_FALSE(ZendricCore::NetConst::NetAvailableQuery);
    EXPECT_EQ(Channel::GetPlatformWord(), "");
    EXPECT_EQ(Channel::GetCallBackApi(), nullptr);
}

// ---- the core SDK ----

class CoreSDKTest : public qxtest::ChannelFixture {};

TEST_F(CoreSDKTest, AndroidReportsGoToTheChannelInParameterOrderThenAreLogged) {
    NativeLayer& layer = StartNative();
    SDKLauncher::Init(std::make_unique<AndroidChannel>());
    BaseCoreSDK& sdk = *CoreSDK::Current();
    layer.ClearCalls();
    log.Clear();
    sdk.onLoginSuccess("u-1234", "https://example.com/avatar?u=1");
    sdk.logAd("admob", "video", "ad-7", "reward", "ad_show", 0.0125);
    sdk.logUserEvent("level_up", 1);
    sdk.logUserStatus("vip", "gold");
    sdk.logNormal("step", "3");
    sdk.logNormalForJson("map", "{\"k\":\"v\"}");

    const struct {
        std::string call;
        NativeArgs args;
        std::string line;
    } reports[] = {
        {"onLoginSuccess", {"u-1234", "https://example.com/avatar?u=1"}, "[AndroidCoreSDK]onLoginSuccess"},
        {"logAd", {"admob", "video", "ad-7", "reward", "ad_show", 0.0125},
         "[AndroidCoreSDK]logAd sdk:admob type:video name:reward eventname:ad_show revenue:0.0125"},
        {"logUserEvent", {"level_up", 1}, "[AndroidCoreSDK]logUserEvent e:level_up times:1"},
        {"logUserStatus", {"vip", "gold"}, "[AndroidCoreSDK]logUserStatus name:vip value:gold"},
        {"logNormal", {"step", "3"}, "[AndroidCoreSDK]logNormal name:step value:3"},
        {"logNormalForJson", {"map", "{\"k\":\"v\"}"}, "[AndroidCoreSDK]logNormalForJson name:map mapJsonStr:{\"k\":\"v\"}"},
    };
    const auto made = layer.Calls();
    ASSERT_EQ(made.size(), 6u);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].name, NativeLayer::FullName(reports[i].call));
        EXPECT_EQ(made[i].args, reports[i].args) << reports[i].call;
        EXPECT_EQ(Exactly(LogType::Info, reports[i].line), 1) << reports[i].line;
    }
}

TEST_F(CoreSDKTest, AndroidReportWithoutAChannelIsAnErrorAndDropped) {
    CoreSDK::Init(std::make_unique<AndroidCoreSDK>());
    CoreSDK::Current()->logUserEvent("level_up", 1);
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidCoreSDK] Channel.Current is null."), 1);
    EXPECT_FALSE(log.Contains("[AndroidCoreSDK]logUserEvent"));
}

TEST_F(CoreSDKTest, BaseAndIOSReportsAreLoggedAndOnlyLoginReachesTheIOSLibrary) {
    NativeLayer& layer = StartNative(engine::Platform::IPhone);
    CoreSDK::Init(std::make_unique<iOSCoreSDK>());
    BaseCoreSDK& ios = *CoreSDK::Current();
    ios.onLoginSuccess("u-1234", "url");
    ios.logAd("admob", "video", "ad-7", "reward", "ad_show", 2.5);
    ios.logUserEvent("level_up", 1);
    ios.logUserStatus("vip", "gold");
    ios.logNormal("step", "3");
    ASSERT_EQ(layer.Calls().size(), 1u);
    EXPECT_EQ(layer.Calls()[0].name, "quorlantix_onLoginSuccess");
    EXPECT_EQ(layer.Calls()[0].args, (NativeArgs{"u-1234", "url"}));
    for (const std::string line :
         {"[iOSCoreSDK]onLoginSuccess", "[iOSCoreSDK]logAd sdk:admob type:video name:reward eventname:ad_show revenue:2.5",
          "[iOSCoreSDK]logUserEvent e:level_up times:1", "[iOSCoreSDK]logUserStatus name:vip value:gold",
          "[BaseCoreSDK]logNormal name:step value:3"}) {
        EXPECT_EQ(Exactly(LogType::Info, line), 1) << line;
    }

    // Without the library the login report fails as an error, never a throw.
    host->app().platform = engine::Platform::Android;
    EXPECT_NO_THROW(ios.onLoginSuccess("u-1234", "url"));
    EXPECT_EQ(Exactly(LogType::Error, "[iOSCoreSDK]onLoginSuccess Exception: not implemented: onLoginSuccess"), 1);

    CoreSDK::Init(std::make_unique<BaseCoreSDK>());
    CoreSDK::Current()->onLoginSuccess("u-1234", "url");
    EXPECT_EQ(Exactly(LogType::Info, "[BaseCoreSDK]onLoginSuccess"), 1);
    EXPECT_EQ(CoreSDK::GetPlatformWord(), "Base");
}

}  // namespace
