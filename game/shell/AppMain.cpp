/*
 * Carries the game from the engine's scene callback to the framework's launch. SceneMain checks
 * the scene and calls MainLauncher::Main, which runs once and builds the root objects; the
 * launcher component then calls back OnEngineReady, which enters AppMain::Main. There the
 * application settings are filled before LaunchFlow starts the application. The order matters,
 * since later steps read static settings that earlier ones wrote.
 */
#include "game/shell/AppMain.h"

#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/app/EngineLauncher.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/LogUtil.h"
#include "game/data/ConfigVOVersion.h"
#include "game/shell/GameAppConst.h"
#include "game/shell/ProjectApplication.h"
#include "engine/presets/LogViewer.h"
#include "platform/Channel.h"
#include "platform/SDKLauncher.h"

namespace ProjectApp {

using namespace ZendricCore;

// TryCurrent lets the callback return quietly when there is no host, whereas Main and CreateRoots
// use Current and count on one being there.
void MainLauncher::SceneMain() {
    engine::Host* host = engine::Host::TryCurrent();
    if (!IsEnabled || !host || host->sceneName() != LaunchSceneName) return;
    LogUtil::Log("[MainLauncher]SceneMain");
    Main();
}

void MainLauncher::SceneLoadAfter() {
    engine::Host* host = engine::Host::TryCurrent();
    if (!IsEnabled || !host || host->sceneName() != LaunchSceneName) return;
    LogUtil::Log("[MainLauncher]SceneLoadAfter");
}

void MainLauncher::Main() {
    if (isMainDone_) return;
    // Set before the work starts, so a nested or repeated call returns at once and no second set
    // of roots is created. Reset clears it for a new run.
    isMainDone_ = true;
    AppSetting::LaunchTime = engine::Host::Current().LocalNow();
    LogUtil::Log("<color=green>[MainLauncher]Main</color>");
    ZendricPlugin::SDKLauncher::PreInit();
    CreateRoots();
}

void MainLauncher::CreateRoots() {
    engine::Host& host = engine::Host::Current();
    engine::SceneObject* frame = host.CreateObject(AppRoots::ZendricFrameName);
    frame->AddComponent<ZendricFrame>();
    AppRoots::Set(AppRoots::ZendricFrameName, frame);
    DontDestroyUtil::SetDontDestroy(frame);

    engine::SceneObject* launcherObj = host.CreateObject(AppRoots::LauncherName);
    AppRoots::Set(AppRoots::LauncherName, launcherObj);
    // Only the frame object is marked to survive scene changes; the launcher is attached beneath
    // it.
    launcherObj->SetParent(frame, false);
    auto* launcher = launcherObj->AddComponent<EngineLauncher>();
    // The channel is set up before the viewer exists and knows the build kind,
    // so its circle count replaces the launcher's default once the viewer is
    // there, and again whenever the channel is set up anew.
    ZendricPlugin::Channel::SetLogViewerCircleHook(&MainLauncher::ApplyLogViewerCircles);
    // The rest of the launch hangs on this callback, so the roots and the circle hook have to be
    // in place before Init.
    launcher->Init(&MainLauncher::OnEngineReady);
}

void MainLauncher::ApplyLogViewerCircles(int circleCount) {
    EngineLauncher* launcher = EngineLauncher::Instance();
    // A count that arrives while there is no launcher or no viewer is dropped, not remembered.
    if (engine::LogViewer* viewer = launcher ? launcher->logViewer() : nullptr) viewer->SetCircleCount(circleCount);
}

void MainLauncher::OnEngineReady() {
    // Asks the channel for its count again, because a call made before the viewer existed had no
    // effect. Without a channel the launcher's default stays.
    if (ZendricPlugin::Channel::Current()) ApplyLogViewerCircles(ZendricPlugin::Channel::GetLogViewerCircleCount());
    Main::AppMain::Main();
}

void Main::AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time:{0}", engine::Host::Current().time().unscaledTime);
    AppSettingsSetup::Apply();
    BuildStampSetup::Apply();
    LaunchFlow::Launch(ProjectApplication::Instance());
}

// FillAppConfig has to come first: the other two steps read the package id, key and initialisation
// vector back from AppConst, not from GameAppConst.
void AppSettingsSetup::Apply() {
    FillAppConfig();
    CopyPackageId();
    ApplyCipherKey();
}

void AppSettingsSetup::FillAppConfig() {
    AppConst::ProductCode = GameAppConst::ProductCode;
    AppConst::PackageId = GameAppConst::PackageId;
    AppConst::AesKey = GameAppConst::AesKey();
    AppConst::AesIv = GameAppConst::AesIv();
    AppConst::ServerUrls = GameAppConst::ServerUrls();
    AppConst::ReleaseServerPath = GameAppConst::ReleaseServerPath;
    AppConst::DebugServerPath = GameAppConst::DebugServerPath;
    AppConst::ServerDomain = GameAppConst::ServerDomain();
    AppConst::BridgeCode = GameAppConst::BridgeCode;
    AppConst::AppIdentifier = GameAppConst::AppIdentifier;
    AppConst::AppIdentifierCopy = GameAppConst::AppIdentifierCopy;
    AppConst::IsWeakLogin = GameAppConst::IsWeakLogin;
    AppConst::SdkEntries = GameAppConst::SdkEntries;
    AppConst::IsNativeBuildType = GameAppConst::IsNativeBuildType;
    // The three hooks are stored as function addresses here and are not run by this step.
    AppConst::EnableHook = &GameAppConst::OnEnableHook;
    AppConst::StartUpHook = &GameAppConst::OnStartUpHook;
    AppConst::StartGameHook = &GameAppConst::OnStartGameHook;
}

void AppSettingsSetup::CopyPackageId() { AppSetting::PackageId = AppConst::PackageId; }

void AppSettingsSetup::ApplyCipherKey() { AppStrings::Set(AppConst::AesKey, AppConst::AesIv); }

void BuildStampSetup::Apply() { AppSetting::ClientConfigVersion = ConfigVOVersion::InternalVersion; }

}  // namespace ProjectApp
