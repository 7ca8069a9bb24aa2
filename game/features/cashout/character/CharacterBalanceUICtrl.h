#pragma once
// The controller of the character redeem history: UICtrlMsg 300219 opens it, 300220 closes it.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/character/CharacterBalanceUI.h"

namespace ProjectApp {

class CharacterBalanceUICtrl : public SideScreenCtrl<CharacterBalanceUI, UICtrlMsg::OpenCharacterBalance,
                                                     UICtrlMsg::CloseCharacterBalance> {};

}  // namespace ProjectApp
