#include "support/FrameworkTest.h"

#include "framework/AppRoots.h"
#include "framework/AppSettings.h"
#include "framework/LaunchFlow.h"
#include "framework/LogUtil.h"
#include "framework/Singleton.h"
#include "framework/ZCApplication.h"
#include "framework/util/JsonEncryptUtil.h"

namespace qxtest {

void ResetFrameworkState() {
    using namespace ZendricCore;
    ResetAllSingletons();
    AppRoots::Clear();
    AppSetting::Reset();
    AppStrings::Reset();
    AppInfo::SetDefaults();
    AppRunFlags::Reset();
    LaunchFlow::Reset();
    ZCApplication::ResetStatics();
    PlatformHooks::InitPlatformOS = nullptr;
    AppInitHook::RunCount = 0;
    LogUtil::EnableLog(true, nullptr);
    ChannelStringCipher::EncryptString = nullptr;
    ChannelStringCipher::DecryptString = nullptr;
}

FrameworkTest::FrameworkTest() { ResetFrameworkState(); }

FrameworkTest::~FrameworkTest() {
    host.reset();
    ResetFrameworkState();
}

}  // namespace qxtest
