#pragma once
// The controller of the character rules screen: UICtrlMsg 300221 opens it, 300222 closes it.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/character/CharacterDescUI.h"
#include "game/features/cashout/character/CharacterScreenCtrl.h"

namespace ProjectApp {

class CharacterDescUICtrl
    : public CharacterScreenCtrl<CharacterDescUI, UICtrlMsg::OpenCharacterDesc, UICtrlMsg::CloseCharacterDesc,
                                 CharacterScreenPayload::None> {};

}  // namespace ProjectApp
