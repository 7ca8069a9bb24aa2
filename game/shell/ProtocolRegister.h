#pragma once
// The registration of every game-server message with the connection manager:
// each client message with RegisterC2S and each server message with
// RegisterS2C, under its wire name, in the catalogue's order (client messages
// first), and "S2C_heartbeat" on the no-log receive list. The login reply is
// registered with LoginReplyRecords::Fit as its content check. Registering again
// changes nothing: the first registration of a name stays. Main thread only.

namespace ProjectApp::ProtocolRegister {

void RegisterProtocols();

}  // namespace ProjectApp::ProtocolRegister
