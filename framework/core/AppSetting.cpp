#include "framework/core/AppSetting.h"

#include "engine/scene/Host.h"

namespace ZendricCore {

void AppSetting::Init() {
    UsePackagedData = true;
    HotUpdateEnabled = false;
    IsDebugTools = true;
}

void AppSetting::CopyBuildInfo(const BuildInfo& info) {
    IsRelease = info.isRelease;
    Channel = info.channel;
    VersionParts = info.versionParts;
}

void AppSetting::UpdateFrameTime() {
    const engine::Host* host = engine::Host::TryCurrent();
    const int rate = host && host->app().targetFrameRate > 0 ? host->app().targetFrameRate : 60;
    FrameTime = 1.0f / static_cast<float>(rate);
}

std::string AppSetting::GetAppVersion() {
    if (!AppVersion.empty()) return AppVersion;
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->app().version : std::string();
}

void AppSetting::Reset() {
    PackageId.clear();
    IsFileLog = true;
    AppVersion.clear();
    OperationConfigName.clear();
    ClientConfigVersion.clear();
    ClientConfigServerVersion.clear();
    UsePackagedData = true;
    IsDebugTools = true;
    HotUpdateEnabled = false;
    IsDebugConsole = false;
    IsProfiler = false;
    IsEngineLog = true;
    IsDebugToolsLog = true;
    FrameTime = 1.0f / 60.0f;
    HasAssetPackage = true;
    DesignResolution = {720, 1280};
    ParseClientConfigAtInit = false;
    ConfigRollbackEnabled = false;
    ClientConfigName.clear();
    ClientConfigKey.clear();
    ApplyEngineSettings = false;
    IsDebug = true;
    Mode = BuildMode::Debug;
    ChannelValue = 1;
    IsInterstitialReadyTest = IsVideoReadyTest = true;
    IsMultiLanguage = true;
    DefaultLanguage = CurrentLanguage = "en";
    IsLoginCache = true;
    SplashHideDelay = 0.5f;
    IsSmoothProgress = true;
    LaunchFrameStep = 0.022222223f;
    LaunchCompletePause = 0.5f;
    GameStartDelay = 0.5f;
    ViewerCirclesDebug = 10;
    ViewerCirclesOther = 50;
    DisableModuleList.clear();
    IsRelease = false;
    Channel = ChannelType::LocalDebug;
    VersionParts.clear();
    LocalAssetVersion = {"0", "0", "0"};
    ServerAssetVersion = {"0", "0", "0"};
    LaunchTime.reset();
    DataFileExt = ".bytes";
}

}  // namespace ZendricCore
