/*
 * Thin glue between the country list's messages and its screen: the open message leads to
 * screen_.Open with this controller as owner, the close message to screen_.CloseAndDrop.
 */
#include "game/features/cashout/phone/CountryListDialogUICtrl.h"

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/phone/CountryListDialogUI.h"

namespace ProjectApp {

uint32_t CountryListDialogUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenCountryListDialog;
}
uint32_t CountryListDialogUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseCountryListDialog;
}

void CountryListDialogUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void CountryListDialogUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
