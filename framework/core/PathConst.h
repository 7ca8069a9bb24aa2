#pragma once
// The local folders and files of the client, all below the persistent-data folder.

#include <string>

namespace ZendricCore {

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

}  // namespace ZendricCore
