#pragma once
// The iOS native library's analytics entry points. Only onLoginSuccess is
// called; the others are declared for the library's full surface. Each throws
// NativeCallError as iOSChannelNative's entry points do.

#include <cstdint>
#include <string>

namespace ZendricPlugin::iOSCoreSDKApi {

void onLoginSuccess(const std::string& uid, const std::string& url);
void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
           const std::string& eventName, double revenue);
void logUserEvent(const std::string& e, int32_t times);
void logUserStatus(const std::string& name, const std::string& value);

}  // namespace ZendricPlugin::iOSCoreSDKApi
