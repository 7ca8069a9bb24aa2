#pragma once
// The start-up facade: starts the application object, keeps the current
// start-up step and the logged-in account, and gives read access to the
// constants and hooks the game hands over.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/Callback.h"
#include "framework/core/LoginSession.h"

namespace ZendricCore {

class ZCApplication;

enum class LaunchStep : int {
    Unstart = -10,
    VersionUpdate = 0,
    AssetsInit = 20,
    PermanentAssetsInit = 25,
    ConnectLogin = 30,
    PreferencesInit = 60,
    ConfigInit = 70,
    PreloadStart = 80,
    ShowScene = 100,
};

const char* LaunchStepName(LaunchStep step);

// The payload of AppMsg.ShowConfirm.
struct ConfirmRequest {
    std::string content;
    std::string confirmLabel;
    std::string cancelLabel;
    Action<> onConfirm;
    Action<> onCancel;
};

class LaunchFlow {
public:
    // Keeps the application object, then runs its Init and Enable.
    static void Launch(ZCApplication* application);
    static void Restart();
    static void Quit();
    static ZCApplication* Application() { return application_.get(); }

    static LaunchStep CurrentStep() { return currentStep_; }
    static void SetCurrentStep(LaunchStep step) { currentStep_ = step; }

    static const LoginAccount* Account() { return LoginSession::Account(); }
    static void SetAccount(LoginAccount account) { LoginSession::SetAccount(std::move(account)); }

    // Screens and progress, as messages on AppDispatcher. Smoothed reports are spread
    // one frame step apart on the shared scaled-time SimpleTimer.
    static void OpenLoading();
    static void CloseLoading(bool delayed);
    static void ReportProgress(LaunchStep step, bool smooth);
    static void ReportProgress(const std::string& text, int percent, bool smooth);
    static void SetProgressText(const std::string& text);
    static void SetProgressValue(int percent, bool smooth);
    static void CompleteProgress(bool smooth);
    static void OpenGameLoading(float seconds, Action<> action);
    static void SignalGameLoading();
    static void CloseGameLoading();
    static void ShowAlert(const std::string& text);
    static void ShowConfirm(std::string content, std::string confirmLabel, std::string cancelLabel, Action<> onConfirm,
                            Action<> onCancel);
    static void ShowToast(const std::string& text);
    static float SmoothingDelay() { return smoothingDelay_; }
    static void ResetSmoothing() { smoothingDelay_ = 0; }

    static void InvokeEnableHook();
    static void InvokeStartUpHook();
    static void InvokeStartGameHook();

    // Read-only views of the constants the game filled in.
    static const std::string& ProductCode();
    static const std::string& PackageId();
    static const std::string& AesKey();
    static const std::string& AesIv();
    static const std::vector<std::string>& ServerUrls();
    static const std::string& ReleaseServerPath();
    static const std::string& DebugServerPath();
    static const std::string& ServerDomain();
    static const std::string& BridgeCode();
    static const std::string& AppIdentifier();
    static const std::string& AppIdentifierCopy();
    static bool IsWeakLogin();
    static bool IsReservedSwitch();
    static const std::vector<std::string>& SdkEntries();
    static bool IsNativeBuildType();

    static void Reset();

private:
    static inline engine::Ref<ZCApplication> application_;
    static inline LaunchStep currentStep_ = LaunchStep::Unstart;
    static inline float smoothingDelay_ = 0;
};

}  // namespace ZendricCore
