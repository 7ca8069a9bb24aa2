#pragma once
// The controller of the reconnect screen: decides when the blocking
// "connection lost" screen opens and closes while the client logs in again by
// itself (ReconnectCtrl does the re-login; this only shows the state).
//
// It opens on UICtrlMsg ShowReconnect / OpenReconnect, on the platform's
// network-lost message, on a failed connection (AppMsg NetworkUnavailable,
// SocketClosed, SocketError: the game-loading overlay is closed first), on the
// server's login wait (with the screen's countdown), when the update prompt
// closes without network, and when a connection race has not opened a socket
// within ConnectSlowSeconds. Every opening passes the gates of OpenUI; a gate
// that refuses leaves the screen closed and every later handler then finds no
// screen and does nothing. UICtrlMsg DisableReconnect keeps it closed until
// EnableReconnect or a slow race enables it again.
//
// It closes on a login (CtrlMsg LoginSucceed, ReloginSucceed,
// WeakNetworkLogin) and on UICtrlMsg CloseReconnect, each time also closing
// the game-loading overlay the retry button opened, even when the screen
// manager has closed the screen itself meanwhile. It takes part in the
// module phases only while FeatureSwitches::IsOpenReconnect is on.
//
// Timers: the shared scaled-time SimpleTimer. Main thread only.

#include <any>
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/net/screens/ReconnectUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class ReconnectUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* kCtrlName = "ReconnectUICtrl";
    static constexpr const char* tag = "ReconnectUICtrl";
    // How long a connection race may run without a socket before the screen shows.
    static constexpr float ConnectSlowSeconds = 10.0f;

    ReconnectUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    // Opens the screen with the data when every gate passes: the weak-network
    // controller allows it, the screen is enabled, the update prompt is not
    // shown and no reconnect screen is open. Otherwise nothing.
    void OpenUI(const std::any& data) override;
    // Closes the held screen and then the game-loading overlay, also when the
    // screen manager has closed the screen already; nothing when no screen
    // has been opened since the last close.
    void CloseUI(const std::any& data) override;
    // The screen's retry button: a new login and the game-loading overlay,
    // except while the server asked for a wait or a parse error holds the
    // login, when a new attempt cannot succeed.
    void Retry();

    // The open screen, or null.
    ReconnectUI* screen() const { return screen_.get(); }
    bool screenEnabled() const { return screenEnabled_; }

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void ShowAfterFailure(const ZendricCore::Payload&);
    void OnConnectSlow();
    void OnEnableReconnect(const ZendricCore::Payload&) { OnConnectSlow(); }
    void OnDisableReconnect(const ZendricCore::Payload&) { screenEnabled_ = false; }
    void OnLoggedIn(const ZendricCore::Payload&) { CloseUI({}); }
    void OnLoginMustDelay(const ZendricCore::Payload& payload);
    void OnLoginDelayOver(const ZendricCore::Payload&);
    void OnUpdatePromptClosed(const ZendricCore::Payload&);
    void OnNetworkDisconnected(const ZendricCore::Payload&) { OpenUI({}); }
    void OnConnectStart(const ZendricCore::Payload&);
    void OnSocketOpened(const ZendricCore::Payload&);
    void CancelConnectSlow();

    HeldScreen<ReconnectUI> screen_;
    bool screenEnabled_ = true;
};

}  // namespace ProjectApp
