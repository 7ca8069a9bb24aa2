#pragma once
// The game's built-in constants. The cipher key and IV, the endpoint list and
// the server domain are deployment settings: their built-in defaults can be
// replaced through the environment (QX_AES_KEY, QX_AES_IV, QX_SERVER_URLS as a
// comma-separated list, QX_SERVER_DOMAIN) without rebuilding the client.
// QX_CONTENT_URL names a content server (an https:// address ending in "/"):
// with it the client keeps its content in its data folder, installs the
// archive it ships with there and takes content updates from that server; as
// shipped there is none and the client runs from its built-in assets.

#include <functional>
#include <string>
#include <vector>

namespace ProjectApp {

struct GameAppConst {
    static inline const std::string ProductCode = "quorlantix";
    static inline const std::string PackageId = "com.tormavel.quorlantix";
    static inline const std::string BridgeCode = "quorlantix";
    static inline const std::string ReleaseServerPath = "/8006/";
    static inline const std::string DebugServerPath = "/8056/";
    static inline const std::string AppIdentifier = "5e1a7c3b9d";
    static inline const std::string AppIdentifierCopy = "5e1a7c3b9d";
    static inline const bool IsWeakLogin = true;
    static inline const bool IsNativeBuildType = true;
    // The SDK objects the SDK launcher picks from by kind; none, so the
    // defaults and the channel the application hands it serve.
    static inline const std::vector<std::string> SdkEntries{};

    // The settings, after the environment has been read once.
    static const std::string& AesKey();
    static const std::string& AesIv();
    static const std::vector<std::string>& ServerUrls();
    static const std::string& ServerDomain();
    // Empty: no content server, content updates are off.
    static const std::string& ContentUrl();
    // Reads the environment again (tests).
    static void Reload();

    static void OnEnableHook() {}
    static void OnStartUpHook() {}
    static void OnStartGameHook() {}
};

}  // namespace ProjectApp
