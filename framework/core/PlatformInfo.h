#pragma once
// The folder words of the platforms the client ships on. Only facts the
// running platform decides live here: a query whose answer is the same on
// every platform tells its caller nothing and has no place.

#include <optional>
#include <string>

namespace ZendricCore {

struct PlatformInfo {
    static constexpr const char* OSX = "OSX";
    static constexpr const char* Windows = "Windows";
    static constexpr const char* IOS = "iOS";
    static constexpr const char* Android = "Android";
    static constexpr const char* Webgl = "Webgl";
    // The folder word of the running platform; nothing for platforms outside the table.
    static std::optional<std::string> GetPlatformName();
};

}  // namespace ZendricCore
