#pragma once
// The module model of the gift-card congratulation popup, registered as
// "GPCardCongratulationModel". The popup keeps nothing beyond its opening:
// the counters are GPCardExchangeModel's.

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class GPCardCongratulationModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "GPCardCongratulationModel";

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
