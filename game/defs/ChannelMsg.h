#pragma once
// Ids of ChannelDispatcher posted by the game: native results the channel
// manager has already read, delivered on the main thread at the dispatcher's
// next per-frame delivery. The framework's raw native callbacks (ChannelRawMsg)
// travel on the same dispatcher, so this table counts from ChannelMsgBase,
// above every raw id.

#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_CHANNEL_MSG_IDS(NEXT, FIXED) \
    FIXED(StartValue, base)        /* 10000: the start value; never sent */ \
    NEXT(LoginBindToken)           /* 10001: a native social sign-in; the user record parsed from its JSON */
// clang-format on

struct ChannelMsg {
    QX_ID_TABLE(ChannelMsg, ZendricCore::ChannelMsgBase, QX_CHANNEL_MSG_IDS)
};

static_assert(
    [] {
        for (const ZendricCore::IdEntry& entry : ChannelMsg::entries) {
            if (entry.id <= ZendricCore::ChannelRawMsg::counter) return false;
        }
        return true;
    }(),
    "ChannelMsg ids must stay above every ChannelRawMsg id on ChannelDispatcher");

}  // namespace ProjectApp
