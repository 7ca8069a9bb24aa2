#include "framework/util/device/NetworkInfoUtil.h"

#include "engine/scene/Host.h"
#include "framework/core/SystemInfoUtil.h"

namespace ZendricCore::NetworkInfoUtil {

std::vector<std::string> GetMacAddresses() {
    std::vector<std::string> out;
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host) return out;
    for (const auto& nic : host->device().networkInterfaces) {
        if (!nic.hardwareAddress.empty()) out.push_back(nic.hardwareAddress);
    }
    return out;
}

std::string GetDeviceMac() {
    std::vector<std::string> addresses = GetMacAddresses();
    return addresses.empty() ? SystemInfoUtil::DeviceUniqueId() : std::move(addresses.front());
}

}  // namespace ZendricCore::NetworkInfoUtil
