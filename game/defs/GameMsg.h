#pragma once
// Ids of GameDispatcher owned by the game shell. The table defines no message
// yet, only its start value; the board game's events travel on the same
// dispatcher under GameWorldMsg.

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_GAME_MSG_IDS(NEXT, FIXED) \
    FIXED(StartValue, base)        /* 0: the start value; never sent */
// clang-format on

struct GameMsg {
    QX_ID_TABLE(GameMsg, 0, QX_GAME_MSG_IDS)
};

}  // namespace ProjectApp
