#pragma once
// Ids of the red-dot nodes of RedDotDispatcher. The table defines no node yet,
// only its start value.

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_RED_DOT_MSG_IDS(NEXT, FIXED) \
    FIXED(StartValue, base)        /* 0: the start value; never raised */
// clang-format on

struct RedDotMsg {
    QX_ID_TABLE(RedDotMsg, 0, QX_RED_DOT_MSG_IDS)
};

}  // namespace ProjectApp
