#include "game/features/cashout/paypal/PaypalDescUI.h"

#include "game/features/cashout/paypal/PaypalSideScreen.h"

namespace ProjectApp {

void PaypalDescUI::SetUIInfo(ZendricCore::UIInfo& info) { PaypalSideScreen::Describe(info, "com_desc"); }

void PaypalDescUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    PaypalSideScreen::CloseOnClick(*this, *v->btn_close);
}

}  // namespace ProjectApp
