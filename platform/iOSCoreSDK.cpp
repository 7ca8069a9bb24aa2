/*
 * Only login success can reach the library here; the other overrides just hand their values to the
 * base's log helpers with this class's tag.
 */
#include "platform/iOSCoreSDK.h"

#include <exception>

#include "framework/core/LogUtil.h"
#include "platform/NativeTextLog.h"
#include "platform/iOSCoreSDKApi.h"

namespace ZendricPlugin {

void iOSCoreSDK::onLoginSuccess(const std::string& uid, const std::string& url) {
    try {
        iOSCoreSDKApi::onLoginSuccess(uid, url);
    } catch (const std::exception& e) {
        ZendricCore::LogUtil::LogError("[iOSCoreSDK]onLoginSuccess Exception: " + NativeTextLog::Shown(e.what()));
        // Returning here keeps the success line out of the log when the native call threw.
        return;
    }
    LogLoginSuccess(kTag);
}

// The third argument, the id, is unnamed because it is dropped: the log line is built without it.
void iOSCoreSDK::logAd(const std::string& sdk, const std::string& type, const std::string&, const std::string& name,
                       const std::string& eventName, double revenue) {
    LogAd(kTag, sdk, type, name, eventName, revenue);
}

void iOSCoreSDK::logUserEvent(const std::string& e, int32_t times) { LogUserEvent(kTag, e, times); }

void iOSCoreSDK::logUserStatus(const std::string& name, const std::string& value) { LogUserStatus(kTag, name, value); }

}  // namespace ZendricPlugin
