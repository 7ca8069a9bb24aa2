#pragma once
// The application version manager: the build record's values (AppInfo, read
// at launch from "Preset/VersionMgr/AppInfo") copied at its Init, with the
// version also split at '.'. The application settings copy the release flag,
// the channel type and the version parts from here (AppSetting::CopyBuildInfo);
// the content-update road reads the bundle version code and the patch number.
// Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/BuildKinds.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class AppVersionMgr : public BaseMgr<AppVersionMgr> {
public:
    // The base Init, then ReadAppInfo.
    void Init() override;
    // Copies the six build-record values and splits the version.
    void ReadAppInfo();

    // The third version part as an integer; 0 when it is no number or there are fewer than three parts.
    static int GetPatchNumber(const std::vector<std::string>& versionParts);
    // The parts joined with '.'.
    static std::string JoinVersion(const std::vector<std::string>& versionParts);
    // The text split at every '.' ("1.2" gives "1", "2"; "" gives one empty part).
    static std::vector<std::string> SplitVersion(const std::string& version);

    const std::string& GetAppName() const { return appName_; }
    void SetAppName(std::string name) { appName_ = std::move(name); }
    ChannelType GetChannelType() const { return channelType_; }
    void SetChannelType(ChannelType type) { channelType_ = type; }
    const std::string& GetChannelName() const { return channelName_; }
    void SetChannelName(std::string name) { channelName_ = std::move(name); }
    bool GetIsRelease() const { return isRelease_; }
    void SetIsRelease(bool release) { isRelease_ = release; }
    const std::string& GetAppVersion() const { return appVersion_; }
    // Sets the version and its parts.
    void SetAppVersion(std::string version);
    int64_t GetBundleVersionCode() const { return bundleVersionCode_; }
    void SetBundleVersionCode(int64_t code) { bundleVersionCode_ = code; }
    const std::vector<std::string>& GetVersionParts() const { return versionParts_; }
    void SetVersionParts(std::vector<std::string> parts) { versionParts_ = std::move(parts); }

private:
    std::string appName_;
    ChannelType channelType_ = ChannelType::LocalDebug;
    std::string channelName_;
    bool isRelease_ = false;
    std::string appVersion_;
    int64_t bundleVersionCode_ = 0;
    std::vector<std::string> versionParts_;
};

}  // namespace ZendricCore
