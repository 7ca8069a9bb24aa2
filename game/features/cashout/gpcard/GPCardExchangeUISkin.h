#pragma once
// The gift-card exchange screen as its package builds it: takes the exchange
// button of "com_gpCardExchange" and the close button and amount text of its
// amount row for GPCardExchangeUI.

#include "game/features/cashout/gpcard/GPCardExchangeUI.h"

namespace ProjectApp {

class GPCardExchangeUISkin : public GPCardExchangeUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
