#pragma once
// Device facts for reports and logs: the main thread, the device id and the
// graphics device.

#include <string>

namespace ZendricCore {

struct SystemInfoUtil {
    static bool IsMainThread();
    static std::string DeviceUniqueId();
    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceType();
};

}  // namespace ZendricCore
