#pragma once
// The controller of the PayPal redeem screen: UICtrlMsg OpenPaypalRedeem
// opens it (payload ignored; nothing while one is open), ClosePaypalRedeem
// closes and forgets it, RefreshPaypalRedeem rebuilds the open screen's tabs
// and cards without the first-open scroll.
//
// It owns the gold exchange the screen's offers run, so that flights outlive
// the screen: when the application quits (AppMsg ApplicationQuit, while the
// balances still run) every flight still in the air is credited at once, and
// its Init credits what an earlier run left owed. No server listener.
// Main thread only.

#include <any>
#include <cstdint>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/paypal/PaypalGoldExchange.h"
#include "game/features/cashout/paypal/PaypalRedeemUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class PaypalRedeemUICtrl : public ZendricCore::BaseUICtrl {
public:
    PaypalRedeemUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }
    void RefreshUI();

    // The open screen, or null.
    PaypalRedeemUI* screen() const { return screen_.get(); }
    PaypalGoldExchange& exchange() { return exchange_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<PaypalRedeemUI> screen_;
    PaypalGoldExchange exchange_;
    ZendricCore::Action<const ZendricCore::Payload&> refreshListener_;
    ZendricCore::Action<const ZendricCore::Payload&> quitListener_;
};

}  // namespace ProjectApp
