#pragma once
// The core analytics object: login success, ad revenue, user events and user
// status. The base only logs each report under "[BaseCoreSDK]"; the Android
// and iOS forms hand them to their native analytics library. Reports may carry
// account ids and personal status values: those never reach a line in the
// clear (NativeTextLog). Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "platform/CoreSDKCallBackApi.h"

namespace ZendricPlugin {

class BaseCoreSDK {
public:
    static constexpr std::string_view kTag = "[BaseCoreSDK]";

    BaseCoreSDK() = default;
    virtual ~BaseCoreSDK() = default;
    BaseCoreSDK(const BaseCoreSDK&) = delete;
    BaseCoreSDK& operator=(const BaseCoreSDK&) = delete;

    // SetPlatformWord, OnInit, then adds the callback component to the root
    // and hands it the platform word.
    void Init(engine::SceneObject* root);
    const std::string& GetPlatformWord() const { return platformWord_; }
    CoreSDKCallBackApi* GetCallBackApi() const { return callBack_.get(); }
    engine::SceneObject* GetRoot() const { return root_.get(); }

    virtual void SetPlatformWord() { platformWord_ = "Base"; }
    virtual void OnInit() {}
    virtual void onLoginSuccess(const std::string& uid, const std::string& url);
    virtual void logAd(const std::string& sdk, const std::string& type, const std::string& id,
                       const std::string& name, const std::string& eventName, double revenue);
    virtual void logUserEvent(const std::string& e, int32_t times);
    virtual void logUserStatus(const std::string& name, const std::string& value);
    virtual void logNormal(const std::string& name, const std::string& value);
    // `mapJsonStr` is a JSON object text.
    virtual void logNormalForJson(const std::string& name, const std::string& mapJsonStr);

protected:
    // The lines of the reports, under the writer's tag.
    static void LogLoginSuccess(std::string_view tag);
    static void LogAd(std::string_view tag, const std::string& sdk, const std::string& type, const std::string& name,
                      const std::string& eventName, double revenue);
    static void LogUserEvent(std::string_view tag, const std::string& e, int32_t times);
    static void LogUserStatus(std::string_view tag, const std::string& name, const std::string& value);
    static void LogNormal(std::string_view tag, const std::string& name, const std::string& value);
    static void LogNormalForJson(std::string_view tag, const std::string& name, const std::string& mapJsonStr);

    std::string platformWord_;

private:
    engine::Ref<engine::SceneObject> root_;
    engine::Ref<CoreSDKCallBackApi> callBack_;
};

}  // namespace ZendricPlugin
