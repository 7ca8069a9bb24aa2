#pragma once
// The controller of the game-ID entry: UICtrlMsg 300223 with the card's
// CharacterData opens it (an open without the record is ignored), 300224 closes it.

#include "game/data/player/CharacterData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/character/CharacterGameIDUI.h"

namespace ProjectApp {

class CharacterGameIDUICtrl : public SideScreenCtrl<CharacterGameIDUI, UICtrlMsg::OpenCharacterGameID,
                                                    UICtrlMsg::CloseCharacterGameID, CharacterData> {};

}  // namespace ProjectApp
