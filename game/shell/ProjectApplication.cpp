/*
 * Creates the application component and takes the game from process start to its main scene. Init
 * settles the new-install flag, then Enable walks a fixed table of steps in which later steps use
 * what earlier ones have set up. The framework reaches the platform and tween layers through hooks
 * filled in here. Display modes are read from the key-value store at start-up and can be changed
 * later through their setters, which store and apply the new value.
 */
#include "game/shell/ProjectApplication.h"

#include <cmath>
#include <vector>

#include "engine/anim/Invoker.h"
#include "engine/anim/Tween.h"
#include "engine/io/AssetBundle.h"
#include "engine/media/Texture.h"
#include "engine/scene/Host.h"
#include "framework/app/GameMgr.h"
#include "framework/app/GlobalMgr.h"
#include "framework/app/LaunchFlow.h"
#include "framework/assets/AppVersionMgr.h"
#include "framework/assets/AssetBundleRules.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/ui/UIDefine.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/time/TimeUtil.h"
#include "framework/util/tween/InvokeUtil.h"
#include "framework/util/tween/TweenUtil.h"
#include "game/defs/UIColors.h"
#include "game/shell/AppResourceRegister.h"
#include "game/shell/ChannelServices.h"
#include "game/shell/FrameworkServices.h"
#include "game/shell/PlayerRecordServices.h"
#include "game/shell/ScreenServices.h"
#include "game/shell/GameAppConst.h"
#include "game/shell/GameBootstrap.h"
#include "platform/AndroidChannel.h"
#include "platform/PlatformOS.h"
#include "platform/SDKLauncher.h"

namespace ProjectApp {

using namespace ZendricCore;

// Returns null while the application quits or when there is no current host, so callers have to
// check the result. An existing instance is returned before either test is made.
ProjectApplication* ProjectApplication::Instance() {
    if (auto* app = instance_.get()) return app;
    if (ZCApplication::IsAppQuit()) return nullptr;
    engine::Host* host = engine::Host::TryCurrent();
    if (!host) return nullptr;
    engine::SceneObject* obj = host->CreateObject(AppRoots::ApplicationName);
    AppRoots::Set(AppRoots::ApplicationName, obj);
    if (engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName)) obj->SetParent(frame, false);
    auto* app = obj->AddComponent<ProjectApplication>();
    instance_ = app->refAs<ProjectApplication>();
    // The platform layer is reached through the framework's hook.
    PlatformHooks::InitPlatformOS = [] { ZendricPlugin::PlatformOS::Init(); };
    return app;
}

void ProjectApplication::OnDestroy() {
    // Only the object that instance_ refers to clears it, so destroying another one leaves the
    // current instance in place.
    if (instance_.raw() == this) instance_.reset();
}

void ProjectApplication::Init() {
    ZCApplication::Init();
    // The key is written on the first start, so the next process finds it and reports false.
    // Within this process the flag stays true, even across restarts.
    if (!PrefsUtil::HasKey(NewInstallKey)) {
        isNewInstall_ = true;
        PrefsUtil::WriteInt(NewInstallKey, 1);
    } else {
        isNewInstall_ = false;
    }
}

// Order matters here. InitSettings decides HotUpdateEnabled, which ApplyBuildSettings reads, and
// ApplyEngineSettings sets a base frame rate that InitDisplayModes then replaces. The length is
// fixed in the header: a row too many does not compile, and a row too few would leave a null name
// for the log line in Enable.
const std::array<ProjectApplication::EnableStep, 13> ProjectApplication::enableSteps_{{
    {"InvokeEnableHook", &ProjectApplication::InvokeEnableHook},
    {"EnableFramework", &ProjectApplication::EnableFramework},
    {"InitSDK", &ProjectApplication::InitSDK},
    {"InitTweenServices", &ProjectApplication::InitTweenServices},
    {"InitSettings", &ProjectApplication::InitSettings},
    {"ApplyEngineSettings", &ProjectApplication::ApplyEngineSettings},
    {"RegisterManagers", &ProjectApplication::RegisterManagers},
    {"RegisterModules", &ProjectApplication::RegisterModules},
    {"StartUpManagers", &ProjectApplication::StartUpManagers},
    {"AfterStartUp", &ProjectApplication::AfterStartUp},
    {"ApplyBuildSettings", &ProjectApplication::ApplyBuildSettings},
    {"InitDisplayModes", &ProjectApplication::InitDisplayModes},
    {"StartUpGameMain", &ProjectApplication::StartUpGameMain},
}};

void ProjectApplication::Enable() {
    for (const EnableStep& step : enableSteps_) {
        LogUtil::Log(std::string("[Application]Enable step ") + step.name);
        // The step is logged before this test, so one without an action still shows up in the log.
        if (step.run) (this->*step.run)();
    }
}

void ProjectApplication::InvokeEnableHook() { LaunchFlow::InvokeEnableHook(); }

void ProjectApplication::EnableFramework() { ZCApplication::Enable(); }

// The platform channel is always the Android one, given explicitly so that it
// wins over any configured channel.
void ProjectApplication::InitSDK() { ZendricPlugin::SDKLauncher::Init(std::make_unique<ZendricPlugin::AndroidChannel>()); }

void ProjectApplication::InitTweenServices() {
    TweenUtil::Init();
    InvokeUtil::Init();
    // A restart stops every tween before it tears the scene down, and keeps the
    // two services' roots.
    PlatformHooks::KillAllTweens = [] {
        // The service is looked up when the hook runs, and may be absent by then.
        if (engine::Tweens* tweens = engine::Tweens::Find()) tweens->KillAll();
    };
    PlatformHooks::KeptRootNames = {engine::Tweens::kRootName, engine::Invoker::kRootName};
}

void ProjectApplication::InitSettings() {
    AppSetting::Init();
    // With a content server the content lives in the data folder and takes
    // updates; without one (as shipped) the built-in assets are read.
    if (!GameAppConst::ContentUrl().empty()) {
        // Both switches change together and only in this direction; with an empty address the
        // values left by AppSetting::Init stand.
        AppSetting::UsePackagedData = false;
        AppSetting::HotUpdateEnabled = true;
    }
    AssetBundleRules::Init();
    UIColors::Init();
    // Pictures in content bundles are PNG or JPEG files; the engine's bundles
    // leave their decoding to the picture decoder of its media side.
    engine::AssetBundle::SetImageDecoder(
        [](std::string name, const engine::Bytes& encoded, std::string_view source) -> engine::AssetPtr {
            return engine::Texture::FromEncoded(std::move(name), encoded, source);
        });
}

void ProjectApplication::ApplyEngineSettings() {
    if (!AppSetting::ApplyEngineSettings) return;
    engine::Host& host = owner()->host();
    host.app().runInBackground = true;
    host.app().targetFrameRate = AppSetting::TargetFrameRate;
    // Follows each change of the target frame rate, here and in ApplyHFRMode, so that the frame
    // time is updated with it.
    AppSetting::UpdateFrameTime();
}

void ProjectApplication::RegisterManagers() {
    GameBootstrap::RegisterManagers();
    AppResourceRegister::RegisterManagers();
}

void ProjectApplication::RegisterModules() {
    GameBootstrap::RegisterModules();
    AppResourceRegister::RegisterResources();
    ScreenServices::Install();
    ChannelServices::Install();
    FrameworkServices::Install();
    PlayerRecordServices::Install();
}

void ProjectApplication::StartUpManagers() {
    LaunchFlow::InvokeStartUpHook();
    GlobalMgr::Instance().StartUp();
}

void ProjectApplication::AfterStartUp() { AppResourceRegister::AfterStartUp(); }

void ProjectApplication::ApplyBuildSettings() {
    const AppVersionMgr& version = AppVersionMgr::Instance();
    // Comes before NetConst::Init, which is given AppSetting::Channel, so that the build's channel
    // type has been handed over by then.
    AppSetting::CopyBuildInfo({version.GetIsRelease(), version.GetChannelType(), version.GetVersionParts()});
    NetConst::Init(static_cast<int>(AppSetting::Channel));
    // Every build mode clears the content server; a configured one is set again.
    if (AppSetting::HotUpdateEnabled) NetConst::HotUpdateUrl = GameAppConst::ContentUrl();
}

void ProjectApplication::InitDisplayModes() {
    if (!AppSetting::ApplyEngineSettings) return;
    // The stored value is applied without going through SetIsHDMode, so reading the default does
    // not write the key.
    isHDMode_ = PrefsUtil::ReadBool(HDModeKey, true);
    ApplyHDMode(isHDMode_);
    isHFRMode_ = PrefsUtil::ReadBool(HFRModeKey, true);
    ApplyHFRMode(isHFRMode_);
}

void ProjectApplication::StartUpGameMain() {
    LogUtil::Log("[Application]StartUpGameMain");
    if (IsRestart()) {
        GameMgr::Instance().EnterMain();
    } else {
        GameMgr::Instance().InitialMain();
    }
}

void ProjectApplication::SetIsHDMode(bool on) {
    isHDMode_ = on;
    PrefsUtil::WriteBool(HDModeKey, on);
    ApplyHDMode(on);
}

void ProjectApplication::SetIsHFRMode(bool on) {
    isHFRMode_ = on;
    PrefsUtil::WriteBool(HFRModeKey, on);
    ApplyHFRMode(on);
}

void ProjectApplication::ApplyHDMode(bool on) {
    // Scaling starts from the full resolution each time, so repeated switching does not shrink the
    // picture further. With a factor of 0.9, a full size of 1080 by 1920 becomes 972 by 1728, and
    // switching back gives 1080 by 1920 again.
    const engine::Vec2 full = ScreenConst::FullResolution();
    ScreenConst::SetCurrentResolution(on ? full : full * AppSetting::ResolutionFactor);
    const engine::Vec2 current = ScreenConst::CurrentResolution();
    SetResolution(current.x, current.y, true);
}

void ProjectApplication::ApplyHFRMode(bool on) {
    owner()->host().app().targetFrameRate = on ? AppSetting::HighFrameRate : AppSetting::TargetFrameRate;
    AppSetting::UpdateFrameTime();
}

void ProjectApplication::SetResolution(float width, float height, bool fullScreen) {
    // Returns without waiting for the change, which finishes in the routine after two end-of-frame
    // waits. The arguments are taken by value, so the routine has its own copies.
    StartRoutine(SetResolutionRoutine(width, height, fullScreen));
}

engine::Routine ProjectApplication::SetResolutionRoutine(float width, float height, bool fullScreen) {
    co_yield WaitConst::EndOfFrame;
    engine::Host& host = owner()->host();
    // Only the cameras that draw now are switched off, and only they come back on.
    std::vector<engine::Ref<engine::Component>> switchedOff;
    for (engine::Component* camera : host.AllCameras()) {
        if (!camera->enabled()) continue;
        camera->SetEnabled(false);
        // References are kept instead of raw pointers because a camera may be destroyed during the
        // wait below; the check before switching back on skips such a camera.
        switchedOff.push_back(camera->ref());
    }
    // Rounds to the nearest pixel: 1334 * 0.9 = 1200.6 becomes 1201, where a plain cast would give
    // 1200.
    host.SetResolution(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)), fullScreen);
    host.SetFullScreen(true);
    // The cameras stay off until this second wait has passed, so they do not draw while the
    // resolution changes.
    co_yield WaitConst::EndOfFrame;
    for (const auto& camera : switchedOff) {
        if (camera) camera->SetEnabled(true);
    }
}

}  // namespace ProjectApp
