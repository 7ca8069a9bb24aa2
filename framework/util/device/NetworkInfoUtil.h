#pragma once
// The hardware addresses of the device's network interfaces, used as a device
// id. They are personal values: callers never log them in the clear. Only
// what the interfaces report is offered; no query answers a fixed number.

#include <string>
#include <vector>

namespace ZendricCore::NetworkInfoUtil {

// The addresses of all interfaces as the system writes them, in the order it
// lists the interfaces, leaving out interfaces without an address.
std::vector<std::string> GetMacAddresses();
// The first of those addresses; the device unique id when there is none.
std::string GetDeviceMac();

}  // namespace ZendricCore::NetworkInfoUtil
