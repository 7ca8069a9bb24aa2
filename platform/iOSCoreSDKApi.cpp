/*
 * Each function packs its parameters, in declaration order, into one Void call through
 * iOSChannelNative and catches nothing, so a failure reaches the caller.
 */
#include "platform/iOSCoreSDKApi.h"

#include "platform/iOSChannelNative.h"

namespace ZendricPlugin::iOSCoreSDKApi {

using engine::NativeType;

void onLoginSuccess(const std::string& uid, const std::string& url) {
    iOSChannelNative::Call("onLoginSuccess", NativeType::Void, {uid, url});
}

void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
           const std::string& eventName, double revenue) {
    // Arguments carry no names, only positions: id goes third and revenue last, so reordering this
    // list changes what the entry point receives.
    iOSChannelNative::Call("logAd", NativeType::Void, {sdk, type, id, name, eventName, revenue});
}

void logUserEvent(const std::string& e, int32_t times) { iOSChannelNative::Call("logUserEvent", NativeType::Void, {e, times}); }

void logUserStatus(const std::string& name, const std::string& value) {
    iOSChannelNative::Call("logUserStatus", NativeType::Void, {name, value});
}

}  // namespace ZendricPlugin::iOSCoreSDKApi
