#pragma once
// The controller of the game-ID help screen: UICtrlMsg 300225 opens it, 300226 closes it.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/character/CharacterInfoUI.h"

namespace ProjectApp {

class CharacterInfoUICtrl
    : public SideScreenCtrl<CharacterInfoUI, UICtrlMsg::OpenCharacterInfo, UICtrlMsg::CloseCharacterInfo> {};

}  // namespace ProjectApp
