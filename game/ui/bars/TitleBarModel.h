#pragma once
// The title bar's module model, registered as "TitleBarModel". The bar keeps
// no data of its own: every value it shows is read from the local save data
// and the cash-out rules when it redraws.

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class TitleBarModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "TitleBarModel";

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
