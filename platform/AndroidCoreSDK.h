#pragma once
// The core analytics object of an Android phone: each report goes, with its
// arguments in their order, to the void bridge call of the same name on the
// current platform channel (Channel::Current()->CallVoidApi, so the native
// method is "quorlantix_onLoginSuccess" and so on), and is then logged as the
// base logs it, under "[AndroidCoreSDK]". Without a channel the report is
// logged as the error "[AndroidCoreSDK] Channel.Current is null." and dropped;
// a failure that escapes the channel is logged as an error, never thrown.

#include "engine/native/NativeBridge.h"
#include "platform/BaseCoreSDK.h"

namespace ZendricPlugin {

class AndroidCoreSDK : public BaseCoreSDK {
public:
    static constexpr std::string_view kTag = "[AndroidCoreSDK]";

    void SetPlatformWord() override { platformWord_ = "Android"; }
    void onLoginSuccess(const std::string& uid, const std::string& url) override;
    void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventName, double revenue) override;
    void logUserEvent(const std::string& e, int32_t times) override;
    void logUserStatus(const std::string& name, const std::string& value) override;
    void logNormal(const std::string& name, const std::string& value) override;
    void logNormalForJson(const std::string& name, const std::string& mapJsonStr) override;

private:
    // Whether the channel took the call.
    static bool Send(std::string_view name, engine::NativeArgs args);
};

}  // namespace ZendricPlugin
