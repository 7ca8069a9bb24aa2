#pragma once
// Ids of MainThreadDispatcher: posted from any thread, delivered on the main
// thread at the dispatcher's next per-frame delivery.

#include "framework/dispatch/IdTable.h"

namespace ZendricCore {

// clang-format off
#define QX_MAIN_THREAD_MSG_IDS(NEXT, FIXED) \
    NEXT(ApplicationFocusGained)   /* 1: focus returned; bool true */ \
    NEXT(ApplicationResume)        /* 2: the application resumed; bool false */
// clang-format on

struct MainThreadMsg {
    QX_ID_TABLE(MainThreadMsg, 0, QX_MAIN_THREAD_MSG_IDS)
};

}  // namespace ZendricCore
