#pragma once
// The server protocol's message names. A message's name is its "type" on the
// wire and the name of the record class that carries it ("C2S_" for client
// messages, "S2C_" for server messages, then the message's name), so each
// member holds its own name (ProtocolNames::C2S_reg_login = "C2S_reg_login").
//
// QX_C2S_PROTOCOL_NAMES and QX_S2C_PROTOCOL_NAMES are the one list of each
// direction, in registration order, one NAME(Class, "Class") line per message:
// this table (client names first) and the registration with the server
// connection are both expanded from them, so a name and its registration
// cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_C2S_PROTOCOL_NAMES(NAME)
#define QX_S2C_PROTOCOL_NAMES(NAME)
// clang-format on

#define QX_PROTOCOL_NAMES(NAME) QX_C2S_PROTOCOL_NAMES(NAME) QX_S2C_PROTOCOL_NAMES(NAME)

struct ProtocolNames {
    QX_NAME_TABLE(QX_PROTOCOL_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_PROTOCOL_NAMES)
    static_assert(NamesAreUnique(names), "a message is registered once");
};

}  // namespace ProjectApp
