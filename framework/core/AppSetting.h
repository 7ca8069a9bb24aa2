#pragma once
// The application settings and switches, with their defaults, and the
// fixed frame-rate and resolution constants.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Clock.h"
#include "framework/core/BuildKinds.h"

namespace ZendricCore {

struct AppSetting {
    static inline std::string PackageId;
    static inline bool IsFileLog = true;
    static inline std::string AppVersion;  // empty: the engine's application version
    static inline std::string OperationConfigName;
    static inline std::string ClientConfigVersion;
    static inline std::string ClientConfigServerVersion;
    static inline bool UsePackagedData = true;
    static inline bool IsDebugTools = true;
    static inline bool HotUpdateEnabled = false;
    static inline bool IsDebugConsole = false;
    static inline bool IsProfiler = false;
    static inline bool IsEngineLog = true;
    static inline bool IsDebugToolsLog = true;
    static inline float FrameTime = 1.0f / 60.0f;
    static inline bool HasAssetPackage = true;
    static inline std::pair<int, int> DesignResolution{720, 1280};
    // Client tables load right after the local ones, from the settings file
    // named by the stored settings hash, else from the built-in client file.
    static inline bool ParseClientConfigAtInit = false;
    // With no usable client settings file, the built-in client file is read.
    static inline bool ConfigRollbackEnabled = false;
    // The client settings file (without ".bytes") and the key its decipherment
    // takes; set by the login road when it stores or finds the file.
    static inline std::string ClientConfigName;
    static inline std::string ClientConfigKey;
    static inline bool ApplyEngineSettings = false;
    static inline std::string NativeActivityClass = "com.quorlantix.engine.PlayerActivity";
    static inline bool IsDebug = true;
    static inline BuildMode Mode = BuildMode::Debug;
    static inline int ChannelValue = 1;
    // Answered (and logged) by the channel's interstitial and video readiness tests.
    static inline bool IsInterstitialReadyTest = true;
    static inline bool IsVideoReadyTest = true;
    static inline bool IsMultiLanguage = true;
    static inline std::string DefaultLanguage = "en";
    static inline std::string CurrentLanguage = "en";
    static inline bool IsLoginCache = true;
    static inline float SplashHideDelay = 0.5f;
    static inline bool IsSmoothProgress = true;
    static inline float LaunchFrameStep = 0.022222223f;
    static inline float LaunchCompletePause = 0.5f;
    static inline float GameStartDelay = 0.5f;
    static inline int ViewerCirclesDebug = 10;
    static inline int ViewerCirclesOther = 50;
    static inline std::vector<std::string> DisableModuleList;
    static inline bool IsRelease = false;
    static inline ChannelType Channel = ChannelType::LocalDebug;
    static inline std::vector<std::string> VersionParts;
    // The content versions on the device and on the content server, as three
    // parts each. Two arrays: the content step copies the server's into the
    // local one when it completes.
    static inline std::vector<std::string> LocalAssetVersion{"0", "0", "0"};
    static inline std::vector<std::string> ServerAssetVersion{"0", "0", "0"};
    static inline std::optional<engine::CivilTime> LaunchTime;
    static inline std::string DataFileExt = ".bytes";

    static constexpr int TargetFrameRate = 45;
    static constexpr int HighFrameRate = 60;
    static constexpr float FrameStep = 0.022222223f;
    static constexpr float ResolutionFactor = 0.9f;

    // Packaged data on, content update off, debug tools on.
    static void Init();
    // What the settings copy from the application version manager.
    struct BuildInfo {
        bool isRelease = false;
        ChannelType channel = ChannelType::LocalDebug;
        std::vector<std::string> versionParts;
    };
    // Release flag, channel type and version parts, as the version manager holds them.
    static void CopyBuildInfo(const BuildInfo& info);
    // Frame time from the engine's target frame rate.
    static void UpdateFrameTime();
    // The application version: the setting, else the engine's.
    static std::string GetAppVersion();
    // Every setting back to its default (a restart of the process, for tests).
    static void Reset();
};

}  // namespace ZendricCore
