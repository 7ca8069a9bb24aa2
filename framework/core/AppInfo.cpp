#include "framework/core/AppInfo.h"

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore {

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

}  // namespace ZendricCore
