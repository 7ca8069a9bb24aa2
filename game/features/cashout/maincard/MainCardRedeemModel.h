#pragma once
// The main-card redeem screen's module model, registered as
// "MainCardRedeemModel". It keeps no data: the cards, the chosen payment
// kind and the balances live in the local save data and GpCardCtrl.

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class MainCardRedeemModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "MainCardRedeemModel";

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
