#pragma once
// The PayPal trial screen ("CS610_paypalTrial" / "com_paypalTrial", Normal
// layer, open tween, background mask), made and owned by PayPalTrialUICtrl.
// It reads PayPalTrialModel and shows: the trial amount with its currency,
// the online and friends progress, the online countdown (hours, minutes,
// seconds), the video countdown and the page of its state controller with
// the ad button's state (PayPalTrialModel::ChooseState).
//
// Countdowns tick once a second on the shared scaled-time timer and read the
// server clock; they run only while the screen is open and their deadline
// lies ahead. The online countdown ticks once at its start; at 0 it stops and
// refreshes the screen. The ad countdown first ticks a second after its start;
// at 0 it stops and refreshes (the page turns when the deadline has passed,
// strictly). Stopping the online countdown resets its texts to "000", "00",
// "00"; stopping the ad countdown re-chooses the page. Closing stops both.
// Main thread only.

#include <any>
#include <string>

#include "framework/time/Timer.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS610_paypalTrial.h"

namespace ProjectApp {

class PayPalTrialUICtrl;
class PayPalTrialModel;

class PayPalTrialUI : public ZendricCore::BindingUI<CS610_paypalTrial::com_paypalTrial> {
public:
    static constexpr const char* kTitle = "PAYPAL TRIAL";
    static constexpr const char* tag = "[PayPalTrialUI]";

    ~PayPalTrialUI() override;

    void Refresh();
    void RefreshState();
    void StartOnlineCountdown();
    void StopOnlineCountdown();
    void StartAdCountdown();
    void StopAdCountdown();

    // The page of the state controller; -1 without a view.
    int Page() const;
    bool IsOnlineCountdownRunning() const { return onlineTimer_ != nullptr; }
    bool IsAdCountdownRunning() const { return adTimer_ != nullptr; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnClose() override;

private:
    PayPalTrialUICtrl& ctrl() const;
    PayPalTrialModel* model() const;
    void OnlineTick();
    void AdTick();
    // A repeating 1-second task on the shared timer that reaches this screen while it lives.
    ZendricCore::TimerTaskPtr StartSecondTimer(void (PayPalTrialUI::*tick)());

    ZendricCore::TimerTaskPtr onlineTimer_;
    ZendricCore::TimerTaskPtr adTimer_;
    bool onlineTimerEverStarted_ = false;
    bool adTimerEverStarted_ = false;
};

}  // namespace ProjectApp
