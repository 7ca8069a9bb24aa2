#pragma once
// The TCP sockets this test process holds, found by their ports, and the
// options read back from them: a test checks a socket that a server or a
// client made inside the code under test, which hands out no descriptor.

#include <cstdint>
#include <vector>

namespace qxtest {

// Connected sockets of this process whose local port is `localPort` (the
// connections a server accepted there) or whose remote port is `remotePort`
// (the connections made to a server listening there). Listening sockets have
// no remote end and are never among them.
std::vector<int> SocketsWithLocalPort(uint16_t localPort);
std::vector<int> SocketsWithRemotePort(uint16_t remotePort);

// Whether TCP_NODELAY is set on the socket; false too when it cannot be read.
bool SendsWithoutDelay(int fd);

}  // namespace qxtest
