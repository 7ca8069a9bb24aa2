#include "game/features/cashout/paypal/PaypalInfoUI.h"

#include "game/features/cashout/paypal/PaypalSideScreen.h"

namespace ProjectApp {

void PaypalInfoUI::SetUIInfo(ZendricCore::UIInfo& info) { PaypalSideScreen::Describe(info, "com_info"); }

void PaypalInfoUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    PaypalSideScreen::CloseOnClick(*this, *v->btn_close);
}

}  // namespace ProjectApp
