/*
 * Turns connection, login and UI messages from four dispatchers into the opening and closing of
 * one held screen. The handlers funnel into OpenUI, which may refuse, and CloseUI, so a handler
 * that needs the screen asks screen() again after opening. The state they share is the held
 * screen, the enabled flag and a single slow-connection timer that OnConnectStart arms and
 * OnSocketOpened or OnDispose cancels. AddListener and RemoveListener are mirror images and have
 * to be changed together.
 */
#include "game/net/screens/ReconnectUICtrl.h"

#include <array>

#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/net/LoginStatus.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CommonUIConst.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/LoginCtrl.h"
#include "game/net/WSNetMgr.h"
#include "game/net/WeakNetworkCtrl.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// This list and kFailureMessages are walked by both AddListener and RemoveListener, so an id added
// here is registered and removed without further edits.
const std::array<uint32_t, 3> kLoggedInMessages{CtrlMsg::LoginSucceed, CtrlMsg::ReloginSucceed,
                                                CtrlMsg::WeakNetworkLogin};
// A failed connection: nothing could start, or the socket closed or failed.
const std::array<uint32_t, 3> kFailureMessages{AppMsg::NetworkUnavailable, AppMsg::SocketClosed,
                                               AppMsg::SocketError};

// Without a network manager the answer is None, which is neither a pointless-retry state nor
// LoginSuccess. Retry then goes ahead, and OnConnectSlow still opens the screen.
LoginStatus CurrentLoginStatus() {
    return WSNetMgr::HasInstance() ? WSNetMgr::Instance().loginStatus() : LoginStatus::None;
}

bool IsSocketConnected() {
    return WSNetMgr::HasInstance() && WSNetMgr::Instance().isConnected();
}

// States in which a new login attempt cannot succeed: the server asked for a
// wait, or the client's own data could not be read.
bool RetryIsPointless(LoginStatus status) {
    return status == LoginStatus::LoginFailed_MustDelay || status == LoginStatus::PreferencesParseError ||
           status == LoginStatus::ConfigParseError;
}

void PostUiCtrl(uint32_t id) {
    UICtrlDispatcher::Instance().Dispatch(id, Payload{});
}

}  // namespace

ReconnectUICtrl::ReconnectUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenReconnect);
}

uint32_t ReconnectUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenReconnect;
}

uint32_t ReconnectUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseReconnect;
}

void ReconnectUICtrl::OpenUI(const std::any& data) {
    // Without a weak-network controller no offline login can take over.
    if (const WeakNetworkCtrl* weak = WeakNetworkCtrl::Instance(); weak && !weak->AllowReconnectScreen())
        return;
    // OnDisableReconnect clears this flag and OnConnectSlow sets it. Disabling does not cancel a
    // timer that is already running, so a slow connection can enable the screen again afterwards.
    if (!screenEnabled_) return;
    if (CommonUIConst::IsUpdateScreenShown()) return;
    screen_.Open(this, data);
}

void ReconnectUICtrl::CloseUI(const std::any&) {
    // A screen the screen manager closed on its own still ends the wait that
    // the retry button's overlay shows.
    if (!screen_.IsHeld()) return;
    // The hold is dropped before the overlay message goes out, so a second CloseUI returns at the
    // check above and the message is posted once for each held screen.
    screen_.CloseAndDrop();
    PostUiCtrl(UICtrlMsg::CloseGameLoading);
}

// The status is checked before anything is started. With LoginFailed_MustDelay, for example, the
// press is only logged: no login begins and no overlay appears that would then have to be closed.
void ReconnectUICtrl::Retry() {
    const LoginStatus status = CurrentLoginStatus();
    if (RetryIsPointless(status)) {
        LogUtil::LogFormat("[{0}]Retry ignored in status {1}", tag, LoginStatusName(status));
        return;
    }
    if (LoginCtrl* login = LoginCtrl::Instance()) {
        // A refused attempt still shows the overlay: ReconnectCtrl keeps trying
        // and the overlay closes by itself or with the screen.
        login->ConnectLogin();
    } else {
        LogUtil::LogErrorFormat("[{0}]Retry without a login controller", tag);
    }
    PostUiCtrl(UICtrlMsg::OpenGameLoading);
}

// The timer goes first, because its action points at this object and must not fire after disposal.
// The screen is dropped directly and not through CloseUI, so disposal posts no CloseGameLoading.
void ReconnectUICtrl::OnDispose() {
    CancelConnectSlow();
    screen_.CloseAndDrop();
}

// Each callback is built from this object and a method, which lets RemoveListener build an equal
// one instead of storing it. Every registration here needs its counterpart there, or a dispatcher
// would keep calling into a controller that has stopped listening.
void ReconnectUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    auto& ui = UICtrlDispatcher::Instance();
    // ShowReconnect is bound straight to OpenUI, so the message's payload becomes the data handed
    // to the screen. The handlers that open the screen themselves pass empty data.
    ui.AddListener(UICtrlMsg::ShowReconnect, UICtrlDispatcher::Callback(this, &ReconnectUICtrl::OpenUI));
    ui.AddListener(UICtrlMsg::EnableReconnect,
                   UICtrlDispatcher::Callback(this, &ReconnectUICtrl::OnEnableReconnect));
    ui.AddListener(UICtrlMsg::DisableReconnect,
                   UICtrlDispatcher::Callback(this, &ReconnectUICtrl::OnDisableReconnect));

    auto& ctrl = CtrlDispatcher::Instance();
    for (uint32_t id : kLoggedInMessages)
        ctrl.AddListener(id, CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnLoggedIn));
    ctrl.AddListener(CtrlMsg::LoginMustDelay,
                     CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnLoginMustDelay));
    ctrl.AddListener(CtrlMsg::LoginDelayOver,
                     CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnLoginDelayOver));
    ctrl.AddListener(CtrlMsg::UpdatePromptClosed,
                     CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnUpdatePromptClosed));

    if (ChannelDispatcher* channel = ChannelDispatcher::Instance()) {
        channel->AddListener(ChannelRawMsg::NetDisconnected,
                             ChannelDispatcher::Callback(this, &ReconnectUICtrl::OnNetworkDisconnected));
    }

    auto& app = AppDispatcher::Instance();
    app.AddListener(AppMsg::SocketConnecting,
                    AppDispatcher::Callback(this, &ReconnectUICtrl::OnConnectStart));
    app.AddListener(AppMsg::SocketOpened, AppDispatcher::Callback(this, &ReconnectUICtrl::OnSocketOpened));
    for (uint32_t id : kFailureMessages) {
        app.AddListener(id, AppDispatcher::Callback(this, &ReconnectUICtrl::ShowAfterFailure));
    }
}

void ReconnectUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::ShowReconnect, UICtrlDispatcher::Callback(this, &ReconnectUICtrl::OpenUI));
    ui.RemoveListener(UICtrlMsg::EnableReconnect,
                      UICtrlDispatcher::Callback(this, &ReconnectUICtrl::OnEnableReconnect));
    ui.RemoveListener(UICtrlMsg::DisableReconnect,
                      UICtrlDispatcher::Callback(this, &ReconnectUICtrl::OnDisableReconnect));

    auto& ctrl = CtrlDispatcher::Instance();
    for (uint32_t id : kLoggedInMessages) {
        ctrl.RemoveListener(id, CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnLoggedIn));
    }
    ctrl.RemoveListener(CtrlMsg::LoginMustDelay,
                        CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnLoginMustDelay));
    ctrl.RemoveListener(CtrlMsg::LoginDelayOver,
                        CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnLoginDelayOver));
    ctrl.RemoveListener(CtrlMsg::UpdatePromptClosed,
                        CtrlDispatcher::Callback(this, &ReconnectUICtrl::OnUpdatePromptClosed));

    // Removal asks for the Existing dispatcher where AddListener used Instance. With no dispatcher
    // there is nothing to remove from.
    if (ChannelDispatcher* channel = ChannelDispatcher::Existing()) {
        channel->RemoveListener(ChannelRawMsg::NetDisconnected,
                                ChannelDispatcher::Callback(this, &ReconnectUICtrl::OnNetworkDisconnected));
    }

    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::SocketConnecting,
                       AppDispatcher::Callback(this, &ReconnectUICtrl::OnConnectStart));
    app.RemoveListener(AppMsg::SocketOpened, AppDispatcher::Callback(this, &ReconnectUICtrl::OnSocketOpened));
    for (uint32_t id : kFailureMessages) {
        app.RemoveListener(id, AppDispatcher::Callback(this, &ReconnectUICtrl::ShowAfterFailure));
    }
}

void ReconnectUICtrl::ShowAfterFailure(const Payload&) {
    // The overlay message is posted before OpenUI tests its gates, so a failure ends the loading
    // overlay even when the screen is then refused.
    PostUiCtrl(UICtrlMsg::CloseGameLoading);
    OpenUI({});
}

// Reached from the timer and from OnEnableReconnect. A login does not cancel the timer in
// OnLoggedIn, so the status check keeps a late timer from covering a logged-in game. The flag has
// to be set before OpenUI, which would otherwise refuse.
void ReconnectUICtrl::OnConnectSlow() {
    if (CurrentLoginStatus() == LoginStatus::LoginSuccess) return;
    screenEnabled_ = true;
    OpenUI({});
}

void ReconnectUICtrl::OnLoginMustDelay(const Payload& payload) {
    OpenUI({});
    // The screen is fetched again because OpenUI reports no result: it may have refused, leaving
    // null, or a screen may have been open already, which then gets the new countdown. A payload
    // without a usable number counts as 0.
    if (ReconnectUI* open = screen()) open->StartCountdown(PayloadOr(payload, 0, tag));
}

void ReconnectUICtrl::OnLoginDelayOver(const Payload&) {
    OpenUI({});
    if (ReconnectUI* open = screen()) open->HideCountdown();
}

void ReconnectUICtrl::OnUpdatePromptClosed(const Payload&) {
    // Either sign of a connection is enough to keep the screen closed. With the network reported
    // missing but the socket still connected, nothing opens; both have to be absent.
    if (!NetConst::IsNetAvailable() && !IsSocketConnected()) OpenUI({});
}

void ReconnectUICtrl::OnConnectStart(const Payload&) {
    // Adding the same action again moves its due time: each race gets its own 10 s.
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        // For example, a race starting at 0 s and another at 6 s leave one timer, due at 16 s on
        // the timer's clock. If SocketOpened arrives before that, CancelConnectSlow removes it and
        // the screen is not opened from here.
        timer->AddTimer(ConnectSlowSeconds, Action<>(this, &ReconnectUICtrl::OnConnectSlow));
    } else {
        LogUtil::LogErrorFormat("[{0}]No timer: a slow connection does not open the screen", tag);
    }
}

void ReconnectUICtrl::OnSocketOpened(const Payload&) {
    CancelConnectSlow();
}

void ReconnectUICtrl::CancelConnectSlow() {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        // The action is rebuilt from the same object and method that OnConnectStart used, and that
        // pair identifies the timer. Changing the method in one place only would leave the timer
        // running.
        timer->RemoveTimer(Action<>(this, &ReconnectUICtrl::OnConnectSlow));
    }
}

}  // namespace ProjectApp
