/*
 * Turns launch and login messages into calls on one held loading screen, the common window or the
 * reconnect screen. Progress goes to the screen only while it is open, but the last progress text
 * is kept in the controller and written again after each opening. Both parse errors and the login
 * timeout end in the same reconnect request. Listeners and the timer entry are found again through
 * an equal callback made from the same object and method, so what is added in one place must be
 * removed with the same pair in another.
 */
#include "game/shell/screens/LoadingUICtrl.h"

#include <memory>

#include "framework/app/LaunchFlow.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/shell/screens/LaunchTexts.h"
#include "game/ui/BtnData.h"
#include "game/ui/windows/CommonWindowData.h"
#include "game/ui/windows/CommonWindowUICtrl.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// The reconnect screen is reached by message alone. The payload is empty, so the receiver is not
// told which failure led here.
void RequestReconnect() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenReconnect, Payload{});
}

}  // namespace

LoadingUICtrl::LoadingUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenLoading);
}

// The text is written after Open, since a new screen knows nothing of what was reported before it
// existed; if no text has come yet, an empty one is written. The percent is not kept here, so a
// reopened bar waits for the next LaunchProgressValue. The null check covers an opening that left
// no screen.
void LoadingUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data, LoadingUI::ScreenName);
    if (LoadingUISkin* screen = screen_.get()) screen->ShowProgressText(progressText_);
}

void LoadingUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void LoadingUICtrl::OnDispose() {
    // A pending call must not reach a controller that is gone.
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer())
        timer->RemoveTimer(Action<>(this, &LoadingUICtrl::OnSettingsTimeout));
    screen_.CloseAndDrop();
}

uint32_t LoadingUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenLoading;
}
uint32_t LoadingUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseLoading;
}

void LoadingUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    auto& app = AppDispatcher::Instance();
    // These two hook the open and close operations straight to the app dispatcher, in addition to
    // the UI messages named by GetOpenUIMsg and GetCloseUIMsg. Start-up code can so drive the
    // screen through app messages.
    app.AddListener(AppMsg::OpenLoading, AppDispatcher::Callback(this, &LoadingUICtrl::OpenUI));
    app.AddListener(AppMsg::CloseLoading, AppDispatcher::Callback(this, &LoadingUICtrl::CloseUI));
    app.AddListener(AppMsg::LaunchProgressValue, AppDispatcher::Callback(this, &LoadingUICtrl::OnProgress));
    app.AddListener(AppMsg::LaunchProgressText, AppDispatcher::Callback(this, &LoadingUICtrl::OnProgressText));
    app.AddListener(AppMsg::ShowConfirm, AppDispatcher::Callback(this, &LoadingUICtrl::OnConfirmRequest));
    app.AddListener(AppMsg::ConfigParseError,
                    AppDispatcher::Callback(this, &LoadingUICtrl::OnConfigParseError));
    app.AddListener(AppMsg::ProtoParseError,
                    AppDispatcher::Callback(this, &LoadingUICtrl::OnPreferencesParseError));
    app.AddListener(AppMsg::GameSettingsRequest,
                    AppDispatcher::Callback(this, &LoadingUICtrl::OnSettingsDownloadStart));
    auto& ctrl = CtrlDispatcher::Instance();
    // A first login and a repeated one share a handler because either of them ends the wait that
    // the watchdog guards.
    ctrl.AddListener(CtrlMsg::LoginSucceed, CtrlDispatcher::Callback(this, &LoadingUICtrl::OnLoginSucceeded));
    ctrl.AddListener(CtrlMsg::ReloginSucceed,
                     CtrlDispatcher::Callback(this, &LoadingUICtrl::OnLoginSucceeded));
}

// Mirrors AddListener entry by entry. Each removal builds a new callback that must match the added
// one in message, object and method; an entry added above but forgotten here would stay registered
// after the controller has stopped listening.
void LoadingUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::OpenLoading, AppDispatcher::Callback(this, &LoadingUICtrl::OpenUI));
    app.RemoveListener(AppMsg::CloseLoading, AppDispatcher::Callback(this, &LoadingUICtrl::CloseUI));
    app.RemoveListener(AppMsg::LaunchProgressValue,
                       AppDispatcher::Callback(this, &LoadingUICtrl::OnProgress));
    app.RemoveListener(AppMsg::LaunchProgressText,
                       AppDispatcher::Callback(this, &LoadingUICtrl::OnProgressText));
    app.RemoveListener(AppMsg::ShowConfirm, AppDispatcher::Callback(this, &LoadingUICtrl::OnConfirmRequest));
    app.RemoveListener(AppMsg::ConfigParseError,
                       AppDispatcher::Callback(this, &LoadingUICtrl::OnConfigParseError));
    app.RemoveListener(AppMsg::ProtoParseError,
                       AppDispatcher::Callback(this, &LoadingUICtrl::OnPreferencesParseError));
    app.RemoveListener(AppMsg::GameSettingsRequest,
                       AppDispatcher::Callback(this, &LoadingUICtrl::OnSettingsDownloadStart));
    auto& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::LoginSucceed,
                        CtrlDispatcher::Callback(this, &LoadingUICtrl::OnLoginSucceeded));
    ctrl.RemoveListener(CtrlMsg::ReloginSucceed,
                        CtrlDispatcher::Callback(this, &LoadingUICtrl::OnLoginSucceeded));
}

// The screen is checked before the payload, so a percent that comes while the screen is closed is
// dropped without the type being looked at. The screen itself refuses to go back: after 40, a 30
// leaves the bar at 40 and a 55 moves it on.
void LoadingUICtrl::OnProgress(const Payload& payload) {
    LoadingUISkin* screen = screen_.get();
    if (!screen) return;
    if (const int* percent = PayloadAs<int>(payload, tag)) screen->SetProgress(*percent);
}

void LoadingUICtrl::OnProgressText(const Payload& payload) {
    const std::string* text = PayloadAs<std::string>(payload, tag);
    if (!text) return;
    // Stored before the screen is looked up, so a text that arrives while the screen is closed is
    // not lost. It is the player's wording that is kept, so OpenUI can write it without converting
    // it again.
    progressText_ = LaunchTexts::ForPlayer(*text);
    if (LoadingUISkin* screen = screen_.get()) screen->ShowProgressText(progressText_);
}

// Swaps the loading screen for a two-button question and returns at once; the answer comes later
// through one of the two button actions.
void LoadingUICtrl::OnConfirmRequest(const Payload& payload) {
    const auto* held = PayloadAs<std::shared_ptr<ConfirmRequest>>(payload, tag);
    // Two different cases end here: a payload of another type, and the right type holding an empty
    // pointer.
    if (!held || !*held) return;
    // The buttons are pressed after this handler has returned, when the payload may be gone. Each
    // button action captures its own copy of this pointer, which keeps the request and its
    // callbacks alive until then.
    const std::shared_ptr<ConfirmRequest> request = *held;
    // Must be read before the screen is dropped on the next line; afterwards it would be false in
    // every case and the confirm button would never bring the screen back.
    const bool loadingWasOpen = screen_.get() != nullptr;
    screen_.CloseAndDrop();
    using Button = BtnData<CommonWindowUICtrl>;
    CommonWindowData data;
    data.content = LaunchTexts::ForPlayer(request->content);
    data.showClose = false;  // the start-up waits for one of the two answers
    data.firstButton = Button::NormalBtn(
        [request, loadingWasOpen](CommonWindowUICtrl& window) {
            // The order matters: the window closes first, then the loading screen is asked for,
            // and only then does the action run, so progress that the action reports can find a
            // screen. If the question came while the screen was closed, it is not opened here. The
            // action captures no controller, so it does not depend on this object still being
            // there.
            window.CloseUI({});
            if (loadingWasOpen) AppDispatcher::Instance().Dispatch(AppMsg::OpenLoading, Payload{});
            if (request->onConfirm) request->onConfirm();
        },
        LaunchTexts::ForPlayer(request->confirmLabel));
    data.secondButton = Button::NormalBtn(
        [request](CommonWindowUICtrl& window) {
            window.CloseUI({});
            // A request may come without an action for either button; the press then only closes
            // the window.
            if (request->onCancel) request->onCancel();
        },
        LaunchTexts::ForPlayer(request->cancelLabel));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonWindow, data);
}

void LoadingUICtrl::OnConfigParseError(const Payload&) {
    RequestReconnect();
}

void LoadingUICtrl::OnPreferencesParseError(const Payload&) {
    RequestReconnect();
}

// Starts the login watchdog. Since the timer holds one entry per callback, a repeated request
// moves the deadline: requests at 0 s and 3 s give one timeout at 8 s, not one at 5 s and another
// at 8 s.
void LoadingUICtrl::OnSettingsDownloadStart(const Payload&) {
    SimpleTimer* timer = TimerUtil::GetSimpleTimer();
    // Without a timer the login still goes on; only the automatic way to the reconnect screen is
    // missing, which is why this is logged.
    if (!timer) {
        LogUtil::LogErrorFormat("[{0}]No timer: the login watchdog is not armed", tag);
        return;
    }
    timer->AddTimer(SettingsTimeoutSeconds, Action<>(this, &LoadingUICtrl::OnSettingsTimeout));
}

void LoadingUICtrl::OnLoginSucceeded(const Payload&) {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer())
        timer->RemoveTimer(Action<>(this, &LoadingUICtrl::OnSettingsTimeout));
}

// Reached only when no login success has removed the timer entry within the waiting time.
void LoadingUICtrl::OnSettingsTimeout() {
    RequestReconnect();
}

}  // namespace ProjectApp
