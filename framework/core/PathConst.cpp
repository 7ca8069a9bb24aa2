#include "framework/core/PathConst.h"

#include "engine/scene/Host.h"

namespace ZendricCore {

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

}  // namespace ZendricCore
