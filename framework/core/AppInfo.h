#pragma once
// The build record, read once from the text resource "Preset/VersionMgr/AppInfo".

#include <cstdint>
#include <string>

#include "framework/core/BuildKinds.h"

namespace ZendricCore {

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

}  // namespace ZendricCore
