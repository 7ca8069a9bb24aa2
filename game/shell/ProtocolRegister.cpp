#include "game/shell/ProtocolRegister.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "game/defs/ProtocolNames.h"
#include "game/net/LoginReplyRecords.h"
#include "game/net/WSNetMgr.h"
#include "game/net/protocol/ProtocolCatalogue.h"

namespace ProjectApp::ProtocolRegister {

namespace {

// The name table and the catalogue are two lists of one set of messages; they
// must agree name for name, in order.
constexpr bool NameTableMatchesCatalogue() {
    if (ProtocolNames::count != Protocol::ProtocolCatalogue::clientNames.size() + Protocol::ProtocolCatalogue::serverNames.size()) {
        return false;
    }
    size_t i = 0;
    for (std::string_view name : Protocol::ProtocolCatalogue::clientNames) {
        if (name != std::string_view(ProtocolNames::names[i++])) return false;
    }
    for (std::string_view name : Protocol::ProtocolCatalogue::serverNames) {
        if (name != std::string_view(ProtocolNames::names[i++])) return false;
    }
    return true;
}
static_assert(NameTableMatchesCatalogue(), "ProtocolNames must list the catalogue's messages in its order");

}  // namespace

void RegisterProtocols() {
    WSNetMgr& net = WSNetMgr::Instance();
    Protocol::ProtocolCatalogue::ForEachClientMessage([&net]<typename Message>(std::string_view name, std::type_identity<Message>) {
        net.RegisterC2S<Message>(std::string(name));
    });
    Protocol::ProtocolCatalogue::ForEachServerMessage([&net]<typename Message>(std::string_view name, std::type_identity<Message>) {
        if constexpr (std::is_same_v<Message, Protocol::S2C_reg_login>) {
            // Its player record and game data must read as the game's records.
            net.RegisterS2C<Message>(std::string(name), &LoginReplyRecords::Fit);
        } else {
            net.RegisterS2C<Message>(std::string(name));
        }
    });
    net.AddNoLogProto(ProtocolNames::S2C_heartbeat);
    // A broadcast's text may name another player (a check-in congratulation).
    net.AddNoLogProto(ProtocolNames::S2C_broadcast);
}

}  // namespace ProjectApp::ProtocolRegister
