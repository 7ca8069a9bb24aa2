#pragma once
// Ids of ModelDispatcher: balance and model changes. Every id is posted
// without a payload.

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_MODEL_MSG_IDS(NEXT, FIXED) \
    FIXED(StartValue, base)        /* 0: the start value; never sent */ \
    NEXT(UsdChanged)               /* 1: the player's USD balance changed */ \
    NEXT(CreditChanged)            /* 2: the credit balance changed; the lobby title bar redraws */ \
    NEXT(GPCardCongratulationClosed) /* 3: the gift-card congratulation screen closed */ \
    NEXT(SpecCoinChanged)          /* 4: the special-coin balance changed */
// clang-format on

struct ModelMsg {
    QX_ID_TABLE(ModelMsg, 0, QX_MODEL_MSG_IDS)
};

}  // namespace ProjectApp
