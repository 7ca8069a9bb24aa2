#pragma once
// The controller of the character rules screen: UICtrlMsg 300221 opens it, 300222 closes it.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/character/CharacterDescUI.h"

namespace ProjectApp {

class CharacterDescUICtrl
    : public SideScreenCtrl<CharacterDescUI, UICtrlMsg::OpenCharacterDesc, UICtrlMsg::CloseCharacterDesc> {};

}  // namespace ProjectApp
