#pragma once
// The description page of the PayPal redeem: the package's text and a close
// button. Top layer, full screen over the background mask, both tweens.

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV512_PaypleRedeem.h"

namespace ProjectApp {

class PaypalDescUI : public ZendricCore::BindingUI<KV512_PaypleRedeem::com_desc> {
public:
    static constexpr const char* ScreenName = "PaypalDescUI";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
};

}  // namespace ProjectApp
