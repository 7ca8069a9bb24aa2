#include "framework/core/PlatformInfo.h"

#include "engine/scene/Host.h"

namespace ZendricCore {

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

}  // namespace ZendricCore
