#pragma once
// The core analytics object of an iPhone: login success goes to the native
// library (iOSCoreSDKApi) and is then logged under "[iOSCoreSDK]"; ad revenue,
// user events and user status are logged only, under the same tag; the plain
// reports keep the base's lines. A failing entry point is logged as an error,
// never thrown.

#include "platform/BaseCoreSDK.h"

namespace ZendricPlugin {

class iOSCoreSDK : public BaseCoreSDK {
public:
    static constexpr std::string_view kTag = "[iOSCoreSDK]";

    void SetPlatformWord() override { platformWord_ = "iOS"; }
    void onLoginSuccess(const std::string& uid, const std::string& url) override;
    void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventName, double revenue) override;
    void logUserEvent(const std::string& e, int32_t times) override;
    void logUserStatus(const std::string& name, const std::string& value) override;
};

}  // namespace ZendricPlugin
