#pragma once
// The controller of the country list: UICtrlMsg 10069 opens it, 10070
// closes it. It has no server listener. Main thread only.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/phone/CountryListDialogUI.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class CountryListDialogUICtrl
    : public HeldScreenCtrl<CountryListDialogUI, UICtrlMsg::OpenCountryListDialog, UICtrlMsg::CloseCountryListDialog> {
public:
    static constexpr const char* TAG = "CountryListDialogUICtrl";
};

}  // namespace ProjectApp
