#pragma once
// The controller of the country list: UICtrlMsg 10069 opens it, 10070
// closes it. It has no server listener. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/cashout/phone/CountryListDialogUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class CountryListDialogUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* TAG = "CountryListDialogUICtrl";

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    CountryListDialogUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { CloseUI({}); }

private:
    HeldScreen<CountryListDialogUI> screen_;
};

}  // namespace ProjectApp
