#include "ChannelFixture.h"

#include "framework/core/AppConst.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "platform/SDKLauncher.h"

namespace qxtest {

using ZendricCore::AppConst;
using ZendricCore::AppRoots;

namespace {

// The game's settings as AppMain applies them.
void ApplyGameSettings() {
    AppConst::BridgeCode = "quorlantix";
    AppConst::PackageId = "com.tormavel.quorlantix";
    AppConst::AesKey = "0123456789abcdef";
    AppConst::AesIv = "fedcba9876543210";
    AppConst::SdkEntries.clear();
    AppConst::IsNativeBuildType = true;
    ZendricCore::AppSetting::PackageId = AppConst::PackageId;
    ZendricCore::AppStrings::Reset();
}

void ClearGameSettings() {
    AppConst::BridgeCode.clear();
    AppConst::PackageId.clear();
    AppConst::AesKey.clear();
    AppConst::AesIv.clear();
    AppConst::SdkEntries.clear();
    AppConst::IsNativeBuildType = false;
}

}  // namespace

ChannelFixture::ChannelFixture() {
    ApplyGameSettings();
    MakeFrameRoot();
}

ChannelFixture::~ChannelFixture() {
    DisposePlatform();
    native.reset();
    ClearGameSettings();
}

void ChannelFixture::MakeFrameRoot() {
    engine::SceneObject* frame = host->CreateObject(AppRoots::ZendricFrameName);
    AppRoots::Set(AppRoots::ZendricFrameName, frame);
}

void ChannelFixture::DisposePlatform() { ZendricPlugin::SDKLauncher::Dispose(); }

engine::NativeLayer& ChannelFixture::StartNative(engine::Platform platform) {
    host->app().platform = platform;
    native = std::make_unique<engine::NativeLayer>(*host);
    return *native;
}

void ChannelFixture::Restart() {
    DisposePlatform();
    const bool hadNative = native != nullptr;
    const engine::Platform platform = host->app().platform;
    native.reset();
    host.reset();
    ResetFrameworkState();
    ApplyGameSettings();
    engine::HostOptions options;
    options.persistentDataPath = temp.path() / "persistent";
    options.packagedDataPath = SourceAssets();
    host = std::make_unique<engine::Host>(options);
    MakeFrameRoot();
    if (hadNative) StartNative(platform);
}

std::vector<std::string> ChannelFixture::Messages() const {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.message);
    return out;
}

int ChannelFixture::Exactly(engine::LogType type, const std::string& message) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.type == type && line.message == message ? 1 : 0;
    return n;
}

}  // namespace qxtest
