/*
 * Holds a copy of the build record that can be changed without touching AppInfo. SetAppVersion
 * stores the text and splits it in one step, which keeps the two in line.
 */
#include "framework/assets/AppVersionMgr.h"

#include "framework/core/AppInfo.h"
#include "framework/util/text/ConvertUtil.h"

namespace ZendricCore {

void AppVersionMgr::Init() {
    BaseMgr<AppVersionMgr>::Init();
    ReadAppInfo();
}

void AppVersionMgr::ReadAppInfo() {
    appName_ = AppInfo::AppName;
    channelType_ = AppInfo::Channel;
    channelName_ = AppInfo::ChannelName;
    isRelease_ = AppInfo::IsRelease;
    bundleVersionCode_ = AppInfo::BundleVersionCode;
    SetAppVersion(AppInfo::AppVersion);
}

void AppVersionMgr::SetAppVersion(std::string version) {
    appVersion_ = std::move(version);
    versionParts_ = SplitVersion(appVersion_);
}

int AppVersionMgr::GetPatchNumber(const std::vector<std::string>& versionParts) {
    // "1.4.12" gives 12, while "1.4" has only two parts and gives 0.
    return versionParts.size() < 3 ? 0 : ConvertUtil::ToInt(versionParts[2]);
}

// Undoes SplitVersion: joining the parts of a text gives that text back, empty parts included. No
// parts give "".
std::string AppVersionMgr::JoinVersion(const std::vector<std::string>& versionParts) {
    std::string joined;
    for (size_t i = 0; i < versionParts.size(); ++i) {
        if (i > 0) joined += '.';
        joined += versionParts[i];
    }
    return joined;
}

std::vector<std::string> AppVersionMgr::SplitVersion(const std::string& version) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        // After a trailing dot start equals the length, which substr accepts: "1." gives "1" and
        // an empty part.
        start = dot + 1;
    }
    return parts;
}

}  // namespace ZendricCore
