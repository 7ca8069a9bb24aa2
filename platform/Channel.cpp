#include "platform/Channel.h"

#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/core/NetConst.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "platform/AndroidChannel.h"
#include "platform/PlatformRoots.h"

namespace ZendricPlugin::Channel {

using ZendricCore::AppSetting;

namespace {

std::unique_ptr<BaseChannel> g_current;
BuildMode g_buildMode = BuildMode::LocalDebug;
int g_circleCount = 0;
engine::Ref<engine::SceneObject> g_root;
std::function<void(int)> g_circleHook;

// The framework's services that ask the current channel.
void InstallServices(BaseChannel* channel) {
    ZendricCore::DeviceChannel::Install(channel);
    using ZendricCore::ChannelStringCipher;
    ChannelStringCipher::EncryptString = [](std::string_view name, std::string_view text, std::string_view extra) {
        BaseChannel* current = Current();
        if (!current) return ZendricCore::JsonEncryptUtil::EncryptText(name, text, extra);
        return current->encryptedString(std::string(name), std::string(text), std::string(extra));
    };
    ChannelStringCipher::DecryptString = [](std::string_view name, std::string_view text, std::string_view extra) {
        BaseChannel* current = Current();
        if (!current) return ZendricCore::JsonEncryptUtil::DecryptText(name, text, extra);
        return current->decryptedString(std::string(name), std::string(text), std::string(extra));
    };
    ZendricCore::NetConst::NetAvailableQuery = [] {
        BaseChannel* current = Current();
        return current ? current->isNetworkAvailable() : true;
    };
}

void UninstallServices() {
    if (ZendricCore::DeviceChannel::Installed() == g_current.get()) ZendricCore::DeviceChannel::Install(nullptr);
    ZendricCore::ChannelStringCipher::Reset();
    ZendricCore::NetConst::NetAvailableQuery = nullptr;
}

}  // namespace

void PreInit() {}

void Init(std::unique_ptr<BaseChannel> channel) {
    Dispose();
    engine::SceneObject* root = PlatformRoots::Create(ZendricCore::AppRoots::ChannelName, PlatformRoots::RootTable::Record);
    g_root = root->ref();
    g_current = channel ? std::move(channel) : std::make_unique<AndroidChannel>();
    g_current->Init(root);
    InstallServices(g_current.get());

    const bool isDebug = g_current->debug();
    g_buildMode = isDebug ? BuildMode::LocalDebug : BuildMode::NetRelease;
    g_circleCount = g_buildMode == BuildMode::LocalDebug ? AppSetting::ViewerCirclesDebug : AppSetting::ViewerCirclesOther;
    if (g_circleHook) g_circleHook(g_circleCount);
    AppSetting::IsFileLog = isDebug;
}

void Dispose() {
    if (g_current) UninstallServices();
    g_current.reset();
    PlatformRoots::Destroy(g_root);
}

BaseChannel* Current() { return g_current.get(); }
BuildMode GetBuildMode() { return g_buildMode; }
std::string GetPlatformWord() { return g_current ? g_current->GetPlatformWord() : std::string(); }
ChannelCallBackApi* GetCallBackApi() { return g_current ? g_current->GetCallBackApi() : nullptr; }
engine::SceneObject* Root() { return g_root.get(); }
int GetLogViewerCircleCount() { return g_circleCount; }
void SetLogViewerCircleHook(std::function<void(int circleCount)> hook) { g_circleHook = std::move(hook); }

}  // namespace ZendricPlugin::Channel
