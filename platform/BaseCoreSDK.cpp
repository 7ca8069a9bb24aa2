#include "platform/BaseCoreSDK.h"

#include "framework/core/LogUtil.h"
#include "framework/util/text/StringFormat.h"
#include "platform/NativeTextLog.h"

namespace ZendricPlugin {

using ZendricCore::LogUtil;
using NativeTextLog::Shown;

namespace {

template <typename... Args>
void LogTagged(std::string_view tag, std::string_view format, const Args&... args) {
    if (!LogUtil::IsEnableLog()) return;
    LogUtil::Log(std::string(tag) + ZendricCore::StringFormat(format, args...));
}

}  // namespace

void BaseCoreSDK::Init(engine::SceneObject* root) {
    SetPlatformWord();
    OnInit();
    root_ = root ? root->ref() : engine::Ref<engine::SceneObject>();
    callBack_.reset();
    if (!root) return;
    auto* callBack = root->AddComponent<CoreSDKCallBackApi>();
    callBack_ = callBack->refAs<CoreSDKCallBackApi>();
    callBack->InitCallBack(platformWord_);
}

void BaseCoreSDK::onLoginSuccess(const std::string&, const std::string&) { LogLoginSuccess(kTag); }

void BaseCoreSDK::logAd(const std::string& sdk, const std::string& type, const std::string&, const std::string& name,
                        const std::string& eventName, double revenue) {
    LogAd(kTag, sdk, type, name, eventName, revenue);
}

void BaseCoreSDK::logUserEvent(const std::string& e, int32_t times) { LogUserEvent(kTag, e, times); }

void BaseCoreSDK::logUserStatus(const std::string& name, const std::string& value) { LogUserStatus(kTag, name, value); }

void BaseCoreSDK::logNormal(const std::string& name, const std::string& value) { LogNormal(kTag, name, value); }

void BaseCoreSDK::logNormalForJson(const std::string& name, const std::string& mapJsonStr) {
    LogNormalForJson(kTag, name, mapJsonStr);
}

void BaseCoreSDK::LogLoginSuccess(std::string_view tag) { LogTagged(tag, "onLoginSuccess"); }

void BaseCoreSDK::LogAd(std::string_view tag, const std::string& sdk, const std::string& type, const std::string& name,
                        const std::string& eventName, double revenue) {
    LogTagged(tag, "logAd sdk:{0} type:{1} name:{2} eventname:{3} revenue:{4}", sdk, type, name, eventName, revenue);
}

void BaseCoreSDK::LogUserEvent(std::string_view tag, const std::string& e, int32_t times) {
    LogTagged(tag, "logUserEvent e:{0} times:{1}", Shown(e), times);
}

void BaseCoreSDK::LogUserStatus(std::string_view tag, const std::string& name, const std::string& value) {
    LogTagged(tag, "logUserStatus name:{0} value:{1}", name, Shown(value));
}

void BaseCoreSDK::LogNormal(std::string_view tag, const std::string& name, const std::string& value) {
    LogTagged(tag, "logNormal name:{0} value:{1}", name, Shown(value));
}

void BaseCoreSDK::LogNormalForJson(std::string_view tag, const std::string& name, const std::string& mapJsonStr) {
    LogTagged(tag, "logNormalForJson name:{0} mapJsonStr:{1}", name, Shown(mapJsonStr));
}

}  // namespace ZendricPlugin
