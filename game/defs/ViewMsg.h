#pragma once
// Ids of view messages. No dispatcher carries them and the table defines no
// message yet, only its start value.

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_VIEW_MSG_IDS(NEXT, FIXED) \
    FIXED(StartValue, base)        /* 0: the start value; never sent */
// clang-format on

struct ViewMsg {
    QX_ID_TABLE(ViewMsg, 0, QX_VIEW_MSG_IDS)
};

}  // namespace ProjectApp
