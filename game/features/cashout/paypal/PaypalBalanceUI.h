#pragma once
// The PayPal redeem history: one row per stored request that was made (state
// 1 to 5), in stored order, with its time, gift name, reward and state word
// (coloured). Filled once when its data is set; each open is a new screen.
// Top layer, full screen over the background mask, both tweens.

#include <any>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV512_PaypleRedeem.h"

namespace ProjectApp {

class PaypalBalanceUI : public ZendricCore::BindingUI<KV512_PaypleRedeem::com_balance> {
public:
    static constexpr const char* ScreenName = "PaypalBalanceUI";
    static constexpr const char* RowUrl = "ui://KV512_PaypleRedeem/balance_item";
    // Shown when no request was made yet.
    static constexpr const char* EmptyText = "No redeem requests yet";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
};

}  // namespace ProjectApp
