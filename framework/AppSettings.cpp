#include "framework/AppSettings.h"

#include <nlohmann/json.hpp>

#include <thread>

#include "engine/Host.h"
#include "engine/Resources.h"
#include "framework/LogUtil.h"

namespace ZendricCore {

// ---- AppStrings ----

const std::string& AppStrings::AesKey() {
    if (!key_) key_ = AppConst::AesKey;
    return *key_;
}

const std::string& AppStrings::AesIv() {
    if (!iv_) iv_ = AppConst::AesIv;
    return *iv_;
}

void AppStrings::Set(std::string key, std::string iv) {
    key_ = std::move(key);
    iv_ = std::move(iv);
}

void AppStrings::Reset() {
    key_.reset();
    iv_.reset();
}

// ---- AppSetting ----

void AppSetting::Init() {
    IsPackagedData = true;
    IsContentUpdate = false;
    IsDebugTools = true;
}

void AppSetting::CopyBuildInfo() {
    IsRelease = AppInfo::IsRelease;
    Channel = AppInfo::Channel;
    VersionParts.clear();
    const std::string& v = AppInfo::AppVersion;
    size_t start = 0;
    while (true) {
        const size_t dot = v.find('.', start);
        VersionParts.push_back(v.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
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
    IsPackagedData = true;
    IsDebugTools = true;
    IsContentUpdate = false;
    IsDebugConsole = false;
    IsProfiler = false;
    IsEngineLog = true;
    IsDebugToolsLog = true;
    FrameTime = 1.0f / 60.0f;
    HasAssetPackage = true;
    DesignResolution = {720, 1280};
    ParseClientConfigAtInit = false;
    IsReadConfig = false;
    IsEngineSettings = false;
    IsDebug = true;
    Mode = BuildMode::Debug;
    ChannelValue = 1;
    ChannelSwitchA = ChannelSwitchB = true;
    IsMultiLanguage = true;
    DefaultLanguage = CurrentLanguage = "en";
    IsLoginCache = true;
    MainSceneDelay = 0.5f;
    IsSmoothProgress = true;
    LaunchFrameStep = 0.022222223f;
    LaunchCompletePause = 0.5f;
    ShowSceneDelay = 0.5f;
    ViewerCirclesDebug = 10;
    ViewerCirclesOther = 50;
    DisableModuleList.clear();
    IsRelease = false;
    Channel = ChannelType::LocalDebug;
    VersionParts.clear();
    LocalResVersions = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"0", "0", "0"});
    RemoteResVersions = LocalResVersions;
    LaunchTime.reset();
    DataFileExt = ".bytes";
}

// ---- AppInfo ----

void AppInfo::SetDefaults() {
    AppName = "开发环境";
    Channel = ChannelType::LocalDebug;
    ChannelName = "内网测试";
    IsRelease = false;
    AppVersion = "0.0.0";
    BundleVersionCode = 0;
}

void AppInfo::Init() {
    SetDefaults();
    const auto text = engine::Resources::LoadText("Preset/VersionMgr/AppInfo");
    if (!text || text->empty()) return;

    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        LogUtil::LogError("[AppInfo]Error: the build record is not a JSON object; defaults apply");
        return;
    }
    // Each member must have its stated JSON type; a missing member keeps its default.
    std::string error;
    auto takeText = [&](const char* key, std::string& out) {
        if (!json.contains(key)) return;
        if (json[key].is_string()) {
            out = json[key].get<std::string>();
        } else {
            error += std::string(error.empty() ? "" : ", ") + key + " is not a text";
        }
    };
    std::string name = AppName, channelName = ChannelName, version = AppVersion;
    bool release = IsRelease;
    int64_t code = BundleVersionCode;
    ChannelType channel = Channel;
    takeText("AppName", name);
    takeText("ChannelName", channelName);
    takeText("AppVersion", version);
    if (json.contains("ChannelType")) {
        const auto& v = json["ChannelType"];
        if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 2) {
            channel = static_cast<ChannelType>(v.get<int>());
        } else {
            error += std::string(error.empty() ? "" : ", ") + "ChannelType is not 0, 1 or 2";
        }
    }
    if (json.contains("IsRelease")) {
        if (json["IsRelease"].is_boolean()) {
            release = json["IsRelease"].get<bool>();
        } else {
            error += std::string(error.empty() ? "" : ", ") + "IsRelease is not a boolean";
        }
    }
    if (json.contains("BundleVersionCode")) {
        const auto& v = json["BundleVersionCode"];
        if (v.is_number_integer()) {
            code = v.get<int64_t>();
        } else {
            error += std::string(error.empty() ? "" : ", ") + "BundleVersionCode is not an integer";
        }
    }
    if (!error.empty()) {
        LogUtil::LogError("[AppInfo]Error: the build record is malformed (" + error + "); defaults apply");
        return;
    }
    AppName = name;
    Channel = channel;
    ChannelName = channelName;
    IsRelease = release;
    AppVersion = version;
    BundleVersionCode = code;
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", *text);
}

// ---- AppRunFlags, NetConst ----

bool AppRunFlags::IsServerReady() {
    const bool open = ConnectionOpenQuery && ConnectionOpenQuery();
    return open && NetConst::IsNetAvailable() && IsLoggedIn;
}

void AppRunFlags::Reset() {
    IsLoggedIn = false;
    IsStartUpFinished = false;
    IsGamePaused = false;
    IsReconnectPromptAllowed = true;
    ConnectionOpenQuery = nullptr;
}

bool NetConst::IsLittleEndian() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->device().isLittleEndian : true;
}

void NetConst::Init(int channelKind) {
    if (channelKind == 0 || channelKind == 1 || channelKind == 2) {
        ContentUpdateBaseUrl.reset();
        SecondServerUrl.reset();
    }
}

bool NetConst::IsNetAvailable() {
    if (NetAvailableQuery) return NetAvailableQuery();
    const engine::Host* host = engine::Host::TryCurrent();
    return host && host->device().reachability != engine::NetworkReachability::NotReachable;
}

// ---- PathConst ----

std::string PathConst::PersistentRoot() {
    const engine::Host* host = engine::Host::TryCurrent();
    std::string root = host ? host->app().persistentDataPath.generic_string() : std::string("persistent");
    if (root.empty() || root.back() != '/') root += '/';
    return root;
}

std::string PathConst::DataFolder() { return PersistentRoot() + "Data/"; }
std::string PathConst::ConfigFolder() { return DataFolder() + "Config/"; }
std::string PathConst::CacheFolder() { return DataFolder() + "Cache/"; }
std::string PathConst::OperationConfigFolder() { return ConfigFolder() + "OperationConfig/"; }
std::string PathConst::WssConfigFolder() { return ConfigFolder() + "WssConfig/"; }
std::string PathConst::ObsoleteConfigFolder() { return ConfigFolder() + "ObsoleteConfig/"; }
std::string PathConst::OperationConfigFile() { return OperationConfigFolder() + "OperationConfig.bytes"; }
std::string PathConst::CacheLoginMsgFile() { return CacheFolder() + "CacheLoginMsg.bytes"; }
std::string PathConst::CacheServerGameDataFile() { return CacheFolder() + "CacheServerGameData.bytes"; }
std::string PathConst::CacheLocalGameDataFile() { return CacheFolder() + "CacheLocalGameData.bytes"; }
std::string PathConst::CacheServerPreferencesFile() { return CacheFolder() + "CacheServerPreferences.bytes"; }
std::string PathConst::CacheLocalPreferencesFile() { return CacheFolder() + "CacheLocalPreferences.bytes"; }
std::string PathConst::LogFolder() { return PersistentRoot() + "Log/"; }
std::string PathConst::WssGameConfigFileFor(const std::string& hash) {
    return WssConfigFolder() + WssConfigFilePrefix + hash + ".bytes";
}

// ---- PlatformInfo, SystemInfoUtil ----

std::optional<std::string> PlatformInfo::GetPlatformName() {
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host) return std::nullopt;
    switch (host->app().platform) {
        case engine::Platform::OSXPlayer: return std::string(OSX);
        case engine::Platform::WindowsPlayer: return std::string(Windows);
        case engine::Platform::IPhone: return std::string(IOS);
        case engine::Platform::Android: return std::string(Android);
        default: return std::nullopt;
    }
}

namespace {
std::thread::id& FirstThread() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}
const bool g_firstThreadNoted = (FirstThread(), true);
}  // namespace

bool SystemInfoUtil::IsMainThread() { return std::this_thread::get_id() == FirstThread(); }

std::string SystemInfoUtil::DeviceUniqueId() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->device().uniqueIdentifier : std::string();
}

std::string SystemInfoUtil::GraphicsDeviceName() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->device().graphicsDeviceName : std::string();
}

std::string SystemInfoUtil::GraphicsDeviceType() {
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host) return {};
    switch (host->device().graphicsDeviceType) {
        case engine::GraphicsDeviceType::Null: return "Null";
        case engine::GraphicsDeviceType::OpenGLES3: return "OpenGLES3";
        case engine::GraphicsDeviceType::Vulkan: return "Vulkan";
        case engine::GraphicsDeviceType::Metal: return "Metal";
        case engine::GraphicsDeviceType::OpenGLCore: return "OpenGLCore";
    }
    return {};
}

}  // namespace ZendricCore
