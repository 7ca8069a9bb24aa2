#pragma once
// The controller of the game-ID entry: UICtrlMsg 300223 with the card's
// CharacterData opens it (an open without the record is ignored), 300224 closes it.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/character/CharacterGameIDUI.h"
#include "game/features/cashout/character/CharacterScreenCtrl.h"

namespace ProjectApp {

class CharacterGameIDUICtrl
    : public CharacterScreenCtrl<CharacterGameIDUI, UICtrlMsg::OpenCharacterGameID, UICtrlMsg::CloseCharacterGameID,
                                 CharacterScreenPayload::Record> {};

}  // namespace ProjectApp
