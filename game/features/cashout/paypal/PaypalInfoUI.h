#pragma once
// The account info page of the PayPal account entry: the package's text and a close
// button. Top layer, full screen over the background mask, both tweens.

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV512_PaypleRedeem.h"

namespace ProjectApp {

class PaypalInfoUI : public ZendricCore::BindingUI<KV512_PaypleRedeem::com_info> {
public:
    static constexpr const char* ScreenName = "PaypalInfoUI";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
};

}  // namespace ProjectApp
