#pragma once
// The framework constants the game fills at start. They have no defaults of
// their own; the cipher key and IV are never logged.

#include <functional>
#include <string>
#include <vector>

namespace ZendricCore {

struct AppConst {
    static inline std::string ProductCode;    // written into the Init and Enable log lines
    static inline std::string PackageId;      // copied into AppSetting
    static inline std::string AesKey;         // copied into AppStrings; never logged
    static inline std::string AesIv;          // copied into AppStrings; never logged
    static inline std::vector<std::string> ServerUrls;
    static inline std::string ReleaseServerPath;  // appended to each server URL in a release build
    static inline std::string DebugServerPath;    // appended to each server URL in a debug build
    static inline std::string ServerDomain;
    static inline std::string BridgeCode;     // prefix of every native bridge call name
    // Two equal ten-digit hexadecimal ids the game hands over; nothing in the
    // client reads them beyond LaunchFlow's accessors.
    static inline std::string AppIdentifier;
    static inline std::string AppIdentifierCopy;
    static inline bool IsWeakLogin = false;   // offline login from cached data allowed
    static inline bool IsReservedSwitch = false;  // off; nothing reads it
    static inline std::vector<std::string> SdkEntries;
    static inline bool IsNativeBuildType = false;  // the Android channel asks the native layer for the build type
    static inline std::function<void()> EnableHook;
    static inline std::function<void()> StartUpHook;
    static inline std::function<void()> StartGameHook;
};

}  // namespace ZendricCore
