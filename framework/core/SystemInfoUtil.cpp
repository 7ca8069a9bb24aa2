/*
 * Notes the thread that ran static initialisation and reads device facts from the current host.
 * Without a host the text queries return an empty string, so callers need no check of their own.
 */
#include "framework/core/SystemInfoUtil.h"

#include <thread>

#include "engine/scene/Host.h"

namespace ZendricCore {

namespace {
// The local static takes its value on the first call and keeps it, whichever thread asks later.
std::thread::id& FirstThread() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}
// Forces that first call during static initialisation. Without it, the first caller of
// IsMainThread would be recorded, even a worker thread.
const bool g_firstThreadNoted = (FirstThread(), true);
}  // namespace

bool SystemInfoUtil::IsMainThread() { return std::this_thread::get_id() == FirstThread(); }

std::string SystemInfoUtil::DeviceUniqueId() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->device().uniqueIdentifier : std::string();
}

std::string SystemInfoUtil::GraphicsDeviceName() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->device().graphicsDeviceName : std::string();
}

std::string SystemInfoUtil::GraphicsDeviceType() {
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host) return {};
    switch (host->device().graphicsDeviceType) {
        case engine::GraphicsDeviceType::Null: return "Null";
        case engine::GraphicsDeviceType::OpenGLES3: return "OpenGLES3";
        case engine::GraphicsDeviceType::Vulkan: return "Vulkan";
        case engine::GraphicsDeviceType::Metal: return "Metal";
        case engine::GraphicsDeviceType::OpenGLCore: return "OpenGLCore";
    }
    return {};
}

}  // namespace ZendricCore
