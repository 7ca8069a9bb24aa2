/*
 * Supplies the message ids for opening and closing; the screen handling is inline in the class.
 */
#include "game/board/screens/RateUICtrl.h"

#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

uint32_t RateUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenRate; }
uint32_t RateUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseRate; }

}  // namespace ProjectApp
