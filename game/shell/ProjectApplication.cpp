#include "game/shell/ProjectApplication.h"

#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "platform/PlatformOS.h"

namespace ProjectApp {

using namespace ZendricCore;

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
    if (instance_.raw() == this) instance_.reset();
}

void ProjectApplication::Init() {
    ZCApplication::Init();
    if (!PrefsUtil::HasKey(NewInstallKey)) {
        isNewInstall_ = true;
        PrefsUtil::WriteInt(NewInstallKey, 1);
    } else {
        isNewInstall_ = false;
    }
}

void ProjectApplication::Enable() {
    LaunchFlow::InvokeEnableHook();
    ZCApplication::Enable();
    InitSettings();
    ApplyEngineSettings();
    LaunchFlow::InvokeStartUpHook();
    AppSetting::CopyBuildInfo();
    StartUpGameMain();
}

void ProjectApplication::InitSettings() { AppSetting::Init(); }

void ProjectApplication::ApplyEngineSettings() {
    if (!AppSetting::IsEngineSettings) return;
    engine::Host& host = owner()->host();
    host.app().runInBackground = true;
    host.app().targetFrameRate = AppSetting::TargetFrameRate;
    AppSetting::UpdateFrameTime();
}

void ProjectApplication::StartUpGameMain() { LogUtil::Log("[Application]StartUpGameMain"); }

}  // namespace ProjectApp
