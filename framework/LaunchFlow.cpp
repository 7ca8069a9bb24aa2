/*
 * Starts the application object and passes later restart and quit requests to it through a stored
 * handle, so both do nothing before Launch or once the handle yields no object. The hook invokers
 * and accessors go to AppConst at the moment of the call and keep no copy here, so the values must
 * be filled in before they are read. Step, account and handle form the shared state that Reset
 * returns to its starting values.
 */
#include "framework/LaunchFlow.h"

#include "framework/AppSettings.h"
#include "framework/ZCApplication.h"

namespace ZendricCore {

// There is no default case, so compilers that check enum switches can report a step that is
// missing here. A value outside the enumerators, possible through a cast, gives an empty string
// and not a null pointer.
const char* LaunchStepName(LaunchStep step) {
    switch (step) {
        case LaunchStep::Unstart: return "Unstart";
        case LaunchStep::VersionUpdate: return "VersionUpdate";
        case LaunchStep::AssetsInit: return "AssetsInit";
        case LaunchStep::PermanentAssetsInit: return "PermanentAssetsInit";
        case LaunchStep::ConnectLogin: return "ConnectLogin";
        case LaunchStep::PreferencesInit: return "PreferencesInit";
        case LaunchStep::ConfigInit: return "ConfigInit";
        case LaunchStep::PreloadStart: return "PreloadStart";
        case LaunchStep::ShowScene: return "ShowScene";
    }
    return "";
}

void LaunchFlow::Launch(ZCApplication* application) {
    if (!application) return;
    // The handle is stored before Init and Enable, so code running inside either can already reach
    // the application through Restart or Quit.
    application_ = application->refAs<ZCApplication>();
    application->Init();
    application->Enable();
}

void LaunchFlow::Restart() {
    if (auto* app = application_.get()) app->Restart();
}

void LaunchFlow::Quit() {
    if (auto* app = application_.get()) app->Quit();
}

void LaunchFlow::InvokeEnableHook() {
    if (AppConst::EnableHook) AppConst::EnableHook();
}
void LaunchFlow::InvokeStartUpHook() {
    if (AppConst::StartUpHook) AppConst::StartUpHook();
}
void LaunchFlow::InvokeStartGameHook() {
    if (AppConst::StartGameHook) AppConst::StartGameHook();
}

const std::string& LaunchFlow::ProductCode() { return AppConst::ProductCode; }
const std::string& LaunchFlow::PackageId() { return AppConst::PackageId; }
const std::string& LaunchFlow::AesKey() { return AppConst::AesKey; }
const std::string& LaunchFlow::AesIv() { return AppConst::AesIv; }
const std::vector<std::string>& LaunchFlow::ServerUrls() { return AppConst::ServerUrls; }
const std::string& LaunchFlow::ReleasePath() { return AppConst::ReleasePath; }
const std::string& LaunchFlow::DebugPath() { return AppConst::DebugPath; }
const std::string& LaunchFlow::ServerDomain() { return AppConst::ServerDomain; }
const std::string& LaunchFlow::SecondCode() { return AppConst::SecondCode; }
const std::string& LaunchFlow::FirstId() { return AppConst::FirstId; }
const std::string& LaunchFlow::SecondId() { return AppConst::SecondId; }
bool LaunchFlow::IsWeakLogin() { return AppConst::IsWeakLogin; }
bool LaunchFlow::SecondFlag() { return AppConst::SecondFlag; }
const std::vector<std::string>& LaunchFlow::SdkEntries() { return AppConst::SdkEntries; }
bool LaunchFlow::IsNativeBuildType() { return AppConst::IsNativeBuildType; }

void LaunchFlow::Reset() {
    application_.reset();
    currentStep_ = LaunchStep::Unstart;
    // The account and its flag are cleared together so that they cannot disagree. The application
    // itself is not told to quit.
    account_ = {};
    hasAccount_ = false;
}

}  // namespace ZendricCore
