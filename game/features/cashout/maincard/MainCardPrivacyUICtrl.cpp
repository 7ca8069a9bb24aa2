/*
 * Passes open and close requests on to the HeldScreen that owns the privacy note, adding no checks
 * or state of its own.
 */
#include "game/features/cashout/maincard/MainCardPrivacyUICtrl.h"

#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

uint32_t MainCardPrivacyUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenMainCardPrivacy;
}
uint32_t MainCardPrivacyUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseMainCardPrivacy;
}

void MainCardPrivacyUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void MainCardPrivacyUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
