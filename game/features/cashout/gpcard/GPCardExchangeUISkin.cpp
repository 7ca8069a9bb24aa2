/*
 * Fills the base screen's widget fields from the package component and its nested amount row.
 */
#include "game/features/cashout/gpcard/GPCardExchangeUISkin.h"

namespace ProjectApp {

void GPCardExchangeUISkin::OnCreate() {
    GPCardExchangeUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    exchangeButton = v->btn3;
    // Without the amount row the exchange button is still set.
    if (auto* amount = v->com_amount.get()) {
        closeButton = amount->btn_close;
        balanceText = amount->txt_amount;
    }
}

}  // namespace ProjectApp
