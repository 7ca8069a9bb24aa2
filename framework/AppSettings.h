#pragma once
// The static settings and facts the client reads: the constants the game fills
// at start (AppConst), the application settings (AppSetting), the text-cipher
// key and IV (AppStrings), the build record (AppInfo), run-time flags
// (AppRunFlags), network facts (NetConst), local folders and files (PathConst),
// platform and device facts (PlatformInfo, SystemInfoUtil) and the framework's
// key-value store keys (PrefsKeys).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"

namespace ZendricCore {

enum class ChannelType { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };
enum class BuildMode { Debug = 0, Release = 1 };

// Filled by the game's entry point; no defaults of its own.
struct AppConst {
    static inline std::string ProductCode;    // written into the Init and Enable log lines
    static inline std::string PackageId;      // copied into AppSetting
    static inline std::string AesKey;         // copied into AppStrings; never logged
    static inline std::string AesIv;          // copied into AppStrings; never logged
    static inline std::vector<std::string> ServerUrls;
    static inline std::string ReleasePath;
    static inline std::string DebugPath;
    static inline std::string ServerDomain;
    static inline std::string SecondCode;     // prefix of every native bridge call name
    static inline std::string FirstId;
    static inline std::string SecondId;
    static inline bool IsWeakLogin = false;   // offline login from cached data allowed
    static inline bool SecondFlag = false;    // no reader
    static inline std::vector<std::string> SdkEntries;
    static inline bool IsNativeBuildType = false;  // the Android channel asks the native layer for the build type
    static inline std::function<void()> EnableHook;
    static inline std::function<void()> StartUpHook;
    static inline std::function<void()> StartGameHook;
};

// The text cipher's key and IV: two texts of 16 ASCII characters. Copied from
// AppConst when first read unless set before.
class AppStrings {
public:
    static const std::string& AesKey();
    static const std::string& AesIv();
    static void Set(std::string key, std::string iv);
    static void Reset();

private:
    static inline std::optional<std::string> key_;
    static inline std::optional<std::string> iv_;
};

// Application settings and switches, with their defaults.
struct AppSetting {
    static inline std::string PackageId;
    static inline bool IsFileLog = true;
    static inline std::string AppVersion;  // empty: the engine's application version
    static inline std::string OperationConfigName;
    static inline std::string ClientConfigVersion;
    static inline std::string ClientConfigServerVersion;
    static inline bool IsPackagedData = true;
    static inline bool IsDebugTools = true;
    static inline bool IsContentUpdate = false;
    static inline bool IsDebugConsole = false;
    static inline bool IsProfiler = false;
    static inline bool IsEngineLog = true;
    static inline bool IsDebugToolsLog = true;
    static inline float FrameTime = 1.0f / 60.0f;
    static inline bool HasAssetPackage = true;
    static inline std::pair<int, int> DesignResolution{720, 1280};
    static inline bool ParseClientConfigAtInit = false;
    static inline bool IsReadConfig = false;
    static inline bool IsEngineSettings = false;
    static inline std::string NativeActivityClass = "com.quorlantix.engine.PlayerActivity";
    static inline bool IsDebug = true;
    static inline BuildMode Mode = BuildMode::Debug;
    static inline int ChannelValue = 1;
    static inline bool ChannelSwitchA = true;
    static inline bool ChannelSwitchB = true;
    static inline bool IsMultiLanguage = true;
    static inline std::string DefaultLanguage = "en";
    static inline std::string CurrentLanguage = "en";
    static inline bool IsLoginCache = true;
    static inline float MainSceneDelay = 0.5f;
    static inline bool IsSmoothProgress = true;
    static inline float LaunchFrameStep = 0.022222223f;
    static inline float LaunchCompletePause = 0.5f;
    static inline float ShowSceneDelay = 0.5f;
    static inline int ViewerCirclesDebug = 10;
    static inline int ViewerCirclesOther = 50;
    static inline std::vector<std::string> DisableModuleList;
    static inline bool IsRelease = false;
    static inline ChannelType Channel = ChannelType::LocalDebug;
    static inline std::vector<std::string> VersionParts;
    // The local and remote resource versions are one shared array.
    static inline std::shared_ptr<std::vector<std::string>> LocalResVersions =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"0", "0", "0"});
    static inline std::shared_ptr<std::vector<std::string>> RemoteResVersions = LocalResVersions;
    static inline std::optional<engine::CivilTime> LaunchTime;
    static inline std::string DataFileExt = ".bytes";

    static constexpr int TargetFrameRate = 45;
    static constexpr int HighFrameRate = 60;
    static constexpr float FrameStep = 0.022222223f;
    static constexpr float ResolutionFactor = 0.9f;

    // Packaged data on, content update off, debug tools on.
    static void Init();
    // Release flag, channel type and version parts from the build record.
    static void CopyBuildInfo();
    // Frame time from the engine's target frame rate.
    static void UpdateFrameTime();
    // The application version: the setting, else the engine's.
    static std::string GetAppVersion();
    // Every setting back to its default (a restart of the process, for tests).
    static void Reset();
};

// The build record read from the text resource "Preset/VersionMgr/AppInfo".
struct AppInfo {
    static inline std::string AppName = "开发环境";
    static inline ChannelType Channel = ChannelType::LocalDebug;
    static inline std::string ChannelName = "内网测试";
    static inline bool IsRelease = false;
    static inline std::string AppVersion = "0.0.0";
    static inline int64_t BundleVersionCode = 0;

    // Reads the record; a missing, empty or malformed record gives the defaults.
    static void Init();
    static void SetDefaults();
};

struct AppRunFlags {
    static inline bool IsLoggedIn = false;
    static inline bool IsStartUpFinished = false;
    static inline bool IsGamePaused = false;
    static inline bool IsReconnectPromptAllowed = true;
    // Whether the server connection is open; set by the connection manager.
    static inline std::function<bool()> ConnectionOpenQuery;

    static void SetLoggedIn(bool value) { IsLoggedIn = value; }
    // Connected, network available and logged in: senders test it before sending.
    static bool IsServerReady();
    static void Reset();
};

struct NetConst {
    static bool IsLittleEndian();
    static inline std::optional<std::string> ContentUpdateBaseUrl;
    static inline std::optional<std::string> SecondServerUrl;
    // Asks the current platform channel; set at channel set-up. Without it the
    // engine's network reachability answers.
    static inline std::function<bool()> NetAvailableQuery;

    // Clears both URLs for the channel kinds 0, 1 and 2.
    static void Init(int channelKind);
    static bool IsNetAvailable();
};

// Local folders and files below the persistent-data folder.
struct PathConst {
    static std::string PersistentRoot();  // the persistent data path followed by "/"
    static std::string DataFolder();
    static std::string ConfigFolder();
    static std::string CacheFolder();
    static std::string OperationConfigFolder();
    static std::string WssConfigFolder();
    static std::string ObsoleteConfigFolder();
    static constexpr const char* WssConfigFilePrefix = "W";
    // Filled by the login road when it stores the settings hash.
    static inline std::string WssGameConfigFile;
    static std::string OperationConfigFile();
    static std::string CacheLoginMsgFile();
    static std::string CacheServerGameDataFile();
    static std::string CacheLocalGameDataFile();
    static std::string CacheServerPreferencesFile();
    static std::string CacheLocalPreferencesFile();
    static std::string LogFolder();
    static constexpr const char* LogExt = ".log";
    static constexpr const char* ReceivedLogPrefix = "Received_";
    static constexpr const char* UnhandledLogPrefix = "Unhandled_";
    // The cached server game settings file for a stored hash.
    static std::string WssGameConfigFileFor(const std::string& hash);
};

struct PlatformInfo {
    static constexpr const char* OSX = "OSX";
    static constexpr const char* Windows = "Windows";
    static constexpr const char* IOS = "iOS";
    static constexpr const char* Android = "Android";
    static constexpr const char* Webgl = "Webgl";
    // The folder word of the running platform; nothing for platforms outside the table.
    static std::optional<std::string> GetPlatformName();
};

struct SystemInfoUtil {
    static bool IsMainThread();
    static std::string DeviceUniqueId();
    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceType();
};

struct PrefsKeys {
    static constexpr const char* IsHDMode = "Application_isHDMode";
    static constexpr const char* IsHFRMode = "Application_isHFRMode";
    static constexpr const char* BeforeInstallCode = "VersionUpdateMgr_beforeInstallCode";
    static constexpr const char* IsOpenBGM = "AudioMgr_isOpenBGM";
    static constexpr const char* IsOpenEffect = "AudioMgr_isOpenEffect";
    static constexpr const char* NewAidTest = "Channel_newAidTest";
    static constexpr const char* BeforeRedDotRecords = "RedDotDispatcher_beforeRedDotRecords";
    static constexpr const char* IsOpenVibration = "Common_isOpenVibration";
    static constexpr const char* WssGameConfigLocalHash = "LoginCtrl_wssGameConfigLocalHash";
};

}  // namespace ZendricCore
