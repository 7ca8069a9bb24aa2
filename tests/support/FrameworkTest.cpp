/*
 * Puts the framework's static state back to its starting values before and after each
 * FrameworkTest. These values outlive a test object, so a hook, flag or setting left by one test
 * would otherwise act in the next.
 */
#include "support/FrameworkTest.h"

#include "framework/audio/AudioMgr.h"
#include "framework/config/BaseVO.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppInfo.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/LogUtil.h"
#include "framework/core/Singleton.h"
#include "framework/scene/SceneMgr.h"
#include "framework/ui/UIDefine.h"
#include "framework/app/ZCApplication.h"
#include "framework/util/codec/JsonEncryptUtil.h"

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
    // The slots the started game fills; a case that wants one sets it itself.
    SceneSwitchHooks::SwitchSceneCloseAllUI = nullptr;
    AudioMgr::ClipLoader = nullptr;
    DataVOModel::ReleaseAssetHook = nullptr;
    AppInitHook::RunCount = 0;
    LogUtil::EnableLog(true, nullptr);
    ChannelStringCipher::EncryptString = nullptr;
    ChannelStringCipher::DecryptString = nullptr;
    UIConst::DefaultMaskColor = UIConst::StartMaskColor;
}

FrameworkTest::FrameworkTest() { ResetFrameworkState(); }

FrameworkTest::~FrameworkTest() {
    // The host belongs to the base class, whose destructor runs after this body. Ending it here
    // puts its shutdown before the reset, so whatever state that shutdown touches is cleared too.
    host.reset();
    ResetFrameworkState();
}

}  // namespace qxtest
