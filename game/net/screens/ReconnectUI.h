#pragma once
// The reconnect screen ("ReconnectUI", CS603_gameWindows/com_retry on the
// System layer, over a mask that also blocks the scene's input; updated every
// frame). It shows the connection's login status as "Status :<name>", a wait
// countdown while the server asks the client to delay its login, and a retry
// button that asks the controller (ReconnectUICtrl::Retry) for a new login.
//
// The status text follows the connection manager's status every frame; with
// each new status the screen's two message texts (children 2 and 3) say
// "cannot reach the game server at" and the addresses after a lost endpoint
// race, and are empty otherwise. Two texts, so that a narrow picture breaks
// the line between the words and the address instead of cutting the address. A
// status that stays ReportDelaySeconds while the screen is open is reported
// once to analytics as "network_error" with "<status>,True" ("False" while the
// start-up loading screen is open); a new status restarts the wait. A screen
// opened in status None leaves the package's own status text.
//
// The countdown runs on the scaled frame time and reads "Please wait {0}s..."
// with the seconds left rounded up, then "Please wait 0s..."; HideCountdown
// only makes the text transparent, the count runs on unseen.
//
// Timers: the shared scaled-time SimpleTimer, cancelled at closing. Main
// thread only.

#include <string>

#include "engine/gui/GuiEvents.h"
#include "framework/net/LoginStatus.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS603_gameWindows.h"

namespace ProjectApp {

class ReconnectUI : public ZendricCore::BindingUI<CS603_gameWindows::com_retry> {
public:
    static constexpr const char* tag = "ReconnectUI";
    static constexpr const char* StatusPrefix = "Status :";
    static constexpr float ReportDelaySeconds = 5.0f;
    static constexpr const char* NetworkErrorEvent = "network_error";

    // Shows the countdown text and starts the count at `seconds`.
    void StartCountdown(int seconds);
    void HideCountdown();
    // Shows the status unless it is the one shown; a new one restarts the report wait.
    void ShowStatus(ZendricCore::LoginStatus status);

    // "Please wait {0}s..." with the seconds.
    static std::string CountdownText(int seconds);

    ZendricCore::LoginStatus lastStatus() const { return lastStatus_; }
    float countdown() const { return countdown_; }

    void OnUpdate() override;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void OnClickButton(engine::GuiEvent& event);
    void ReportStatusTimeout();
    void SetCountdownAlpha(float alpha);

    ZendricCore::LoginStatus lastStatus_ = ZendricCore::LoginStatus::None;
    float countdown_ = 0.0f;
};

}  // namespace ProjectApp
