#pragma once
// The screen controller of the PayPal trial's friends list, registered as
// "PayPalTrialFriendsUICtrl". It runs only while
// FeatureSwitches::IsOpenPayPalTrial is on. UICtrlMsg OpenPayPalTrialFriends
// (10061) opens the screen once (later requests while it is open do
// nothing); ClosePayPalTrialFriends (10062) closes it. It sends nothing to
// the server. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/cashout/trial/PayPalTrialFriendsUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class PayPalTrialFriendsUICtrl : public ZendricCore::BaseUICtrl {
public:
    PayPalTrialFriendsUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void OnClickClose();

    // The open screen, or null.
    PayPalTrialFriendsUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<PayPalTrialFriendsUI> screen_;
};

}  // namespace ProjectApp
