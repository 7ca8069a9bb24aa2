/*
 * Acts as the start-up front for the application object, the loading screen, progress reports and
 * dialogs. Progress and dialog requests become AppDispatcher messages, so callers need not know
 * who displays them. Unsmoothed progress is sent at once; smoothed progress goes through Schedule
 * with a delay that grows in smoothingDelay_, the state shared by progress values and completion.
 * When the scheduled completion fires, it sets that delay back to zero for the next series.
 */
#include "framework/app/LaunchFlow.h"

#include "framework/core/AppConst.h"
#include "framework/core/AppSetting.h"
#include "framework/tasks/DelayActionQueue.h"
#include "framework/time/Timer.h"
#include "framework/app/ZCApplication.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/scene/LoadingScreen.h"
#include "framework/util/time/TimerUtil.h"

namespace ZendricCore {

// The returned name is also the text shown for the step in ReportProgress, so changing a string
// here changes what listeners receive.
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
    // Storing the handle first lets code inside Init or Enable use Application(), Restart and
    // Quit.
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

namespace {

void Send(uint32_t id, Payload payload = {}) { AppDispatcher::Instance().Dispatch(id, payload); }

// Declared ahead because CompletionAction needs its address, while the body stands further down
// with the progress code.
void FireCompletion();

// The shared action: scheduling it again moves the pending one.
const Action<>& CompletionAction() {
    // Built once on first use, so each call returns the same object and the timer can recognise
    // the pending action.
    static const Action<> action(&FireCompletion);
    return action;
}

void Schedule(float delay, const Action<>& action) {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(delay, action);
    } else {
        action();  // no host to time it: deliver at once rather than never
    }
}

}  // namespace

void LaunchFlow::OpenLoading() { LoadingScreen::Open(); }

void LaunchFlow::CloseLoading(bool delayed) { LoadingScreen::Close(delayed); }

void LaunchFlow::ReportProgress(LaunchStep step, bool smooth) {
    currentStep_ = step;
    // The enumerator's number doubles as the percentage: ConnectLogin sends the text
    // "ConnectLogin" and the value 30, and Unstart would send -10. The current step changes
    // immediately, even when the value is smoothed and arrives later.
    ReportProgress(LaunchStepName(step), static_cast<int>(step), smooth);
}

void LaunchFlow::ReportProgress(const std::string& text, int percent, bool smooth) {
    // The text is sent at once in both modes, so with smoothing it can run ahead of the value.
    SetProgressText(text);
    SetProgressValue(percent, smooth);
}

void LaunchFlow::SetProgressText(const std::string& text) { Send(AppMsg::LaunchProgressText, text); }

void LaunchFlow::SetProgressValue(int percent, bool smooth) {
    if (!smooth) {
        Send(AppMsg::LaunchProgressValue, percent);
        return;
    }
    // With a step of S and a delay starting at 0, three reports in a row are scheduled at S, 2S
    // and 3S. The sum is not reduced as time passes, so a later report in the same series still
    // waits for the whole accumulated delay.
    smoothingDelay_ += AppSetting::LaunchFrameStep;
    // Each report is its own action, so reports of one frame fall due one step apart, in order.
    Schedule(smoothingDelay_, Action<>([percent] { Send(AppMsg::LaunchProgressValue, percent); }));
}

namespace {
void FireCompletion() {
    // The delay is cleared before the message goes out, so a listener that starts a new smoothed
    // series from it begins again at one step.
    LaunchFlow::ResetSmoothing();
    Send(AppMsg::LaunchProgressComplete, 100);
}
}  // namespace

void LaunchFlow::CompleteProgress(bool smooth) {
    if (!smooth) {
        Send(AppMsg::LaunchProgressComplete, 100);
        return;
    }
    // The completion is placed behind the values already queued: after three reports at S, 2S and
    // 3S it falls at 5S plus the pause. Sending it with a shorter delay could announce the end
    // before the last value.
    smoothingDelay_ += AppSetting::LaunchCompletePause + 2 * AppSetting::LaunchFrameStep;
    Schedule(smoothingDelay_, CompletionAction());
}

void LaunchFlow::OpenGameLoading(float seconds, Action<> action) {
    // The action travels in a shared object, so a listener can keep it after Dispatch returns and
    // run it later.
    Send(AppMsg::OpenGameLoading, std::make_shared<DelayedAction>(seconds, std::move(action)));
}

void LaunchFlow::SignalGameLoading() { Send(AppMsg::GameLoadingSignal); }
void LaunchFlow::CloseGameLoading() { Send(AppMsg::CloseGameLoading); }
void LaunchFlow::ShowAlert(const std::string& text) { Send(AppMsg::ShowAlert, text); }

void LaunchFlow::ShowConfirm(std::string content, std::string confirmLabel, std::string cancelLabel,
                             Action<> onConfirm, Action<> onCancel) {
    // The values follow the member order of ConfirmRequest. The three strings share a type, as do
    // the two actions, so exchanging them would still compile and would swap labels or callbacks.
    Send(AppMsg::ShowConfirm, std::make_shared<ConfirmRequest>(ConfirmRequest{
                                  std::move(content), std::move(confirmLabel), std::move(cancelLabel),
                                  std::move(onConfirm), std::move(onCancel)}));
}

void LaunchFlow::ShowToast(const std::string& text) { Send(AppMsg::ShowToast, text); }

void LaunchFlow::InvokeEnableHook() {
    if (AppConst::EnableHook) AppConst::EnableHook();
}
void LaunchFlow::InvokeStartUpHook() {
    if (AppConst::StartUpHook) AppConst::StartUpHook();
}
void LaunchFlow::InvokeStartGameHook() {
    if (AppConst::StartGameHook) AppConst::StartGameHook();
}

// These accessors return references into AppConst, so a caller holding one sees later changes to
// the value.
const std::string& LaunchFlow::ProductCode() { return AppConst::ProductCode; }
const std::string& LaunchFlow::PackageId() { return AppConst::PackageId; }
const std::string& LaunchFlow::AesKey() { return AppConst::AesKey; }
const std::string& LaunchFlow::AesIv() { return AppConst::AesIv; }
const std::vector<std::string>& LaunchFlow::ServerUrls() { return AppConst::ServerUrls; }
const std::string& LaunchFlow::ReleaseServerPath() { return AppConst::ReleaseServerPath; }
const std::string& LaunchFlow::DebugServerPath() { return AppConst::DebugServerPath; }
const std::string& LaunchFlow::ServerDomain() { return AppConst::ServerDomain; }
const std::string& LaunchFlow::BridgeCode() { return AppConst::BridgeCode; }
const std::string& LaunchFlow::AppIdentifier() { return AppConst::AppIdentifier; }
const std::string& LaunchFlow::AppIdentifierCopy() { return AppConst::AppIdentifierCopy; }
bool LaunchFlow::IsWeakLogin() { return AppConst::IsWeakLogin; }
bool LaunchFlow::IsReservedSwitch() { return AppConst::IsReservedSwitch; }
const std::vector<std::string>& LaunchFlow::SdkEntries() { return AppConst::SdkEntries; }
bool LaunchFlow::IsNativeBuildType() { return AppConst::IsNativeBuildType; }

void LaunchFlow::Reset() {
    application_.reset();
    currentStep_ = LaunchStep::Unstart;
    // The account lives in LoginSession and not in this class, so it has to be reset there. The
    // constants and hooks in AppConst stay as they are.
    LoginSession::Reset();
    smoothingDelay_ = 0;
}

}  // namespace ZendricCore
