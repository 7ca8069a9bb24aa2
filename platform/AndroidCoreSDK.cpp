#include "platform/AndroidCoreSDK.h"

#include <exception>

#include "framework/core/LogUtil.h"
#include "platform/Channel.h"
#include "platform/NativeTextLog.h"

namespace ZendricPlugin {

using ZendricCore::LogUtil;

bool AndroidCoreSDK::Send(std::string_view name, engine::NativeArgs args) {
    BaseChannel* channel = Channel::Current();
    if (!channel) {
        LogUtil::LogError("[AndroidCoreSDK] Channel.Current is null.");
        return false;
    }
    try {
        channel->CallVoidApi(name, std::move(args));
        return true;
    } catch (const std::exception& e) {
        LogUtil::LogError("[AndroidCoreSDK]CallVoidStaticApi Exception: " + NativeTextLog::Shown(e.what()));
    } catch (...) {
        LogUtil::LogError("[AndroidCoreSDK]CallVoidStaticApi Exception: unknown failure");
    }
    return false;
}

void AndroidCoreSDK::onLoginSuccess(const std::string& uid, const std::string& url) {
    if (Send("onLoginSuccess", {uid, url})) LogLoginSuccess(kTag);
}

void AndroidCoreSDK::logAd(const std::string& sdk, const std::string& type, const std::string& id,
                           const std::string& name, const std::string& eventName, double revenue) {
    if (Send("logAd", {sdk, type, id, name, eventName, revenue})) LogAd(kTag, sdk, type, name, eventName, revenue);
}

void AndroidCoreSDK::logUserEvent(const std::string& e, int32_t times) {
    if (Send("logUserEvent", {e, times})) LogUserEvent(kTag, e, times);
}

void AndroidCoreSDK::logUserStatus(const std::string& name, const std::string& value) {
    if (Send("logUserStatus", {name, value})) LogUserStatus(kTag, name, value);
}

void AndroidCoreSDK::logNormal(const std::string& name, const std::string& value) {
    if (Send("logNormal", {name, value})) LogNormal(kTag, name, value);
}

void AndroidCoreSDK::logNormalForJson(const std::string& name, const std::string& mapJsonStr) {
    if (Send("logNormalForJson", {name, mapJsonStr})) LogNormalForJson(kTag, name, mapJsonStr);
}

}  // namespace ZendricPlugin
