#pragma once
// The module model of the PayPal trial's friends screen, registered as
// "PayPalTrialFriendsModel". It holds nothing: the friends the screen lists
// are PayPalTrialModel's.

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class PayPalTrialFriendsModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "PayPalTrialFriendsModel";

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
