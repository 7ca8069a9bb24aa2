/*
 * Walks the process's own descriptor table through Linux's /proc, so it finds sockets opened by
 * whatever code runs in the process. One scan does the work: it keeps the descriptors that have
 * both a local and a remote end, and the two public searches differ only in the port they compare.
 * The numbers returned are borrowed: whoever opened a socket still owns it and may close it, so a
 * result holds just for the moment of the scan.
 */
#include "support/OpenSockets.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace qxtest {

namespace {

// The port of an IPv4 or IPv6 address, 0 for any other family.
uint16_t PortOf(const sockaddr_storage& address) {
    // Addresses hold the port in network byte order; without ntohs the bytes 1F 90 would not
    // compare equal to 8080.
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

// The descriptors listed in /proc/self/fd that are connected TCP sockets
// and pass `keep(localPort, remotePort)`.
std::vector<int> ConnectedSockets(const std::function<bool(uint16_t, uint16_t)>& keep) {
    std::vector<int> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long fd = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || *end != '\0') continue;
        sockaddr_storage local{};
        sockaddr_storage remote{};
        socklen_t localSize = sizeof local;
        socklen_t remoteSize = sizeof remote;
        const int descriptor = static_cast<int>(fd);
        // Fails for the files and pipes listed here too, and for the directory handle this scan
        // itself has open.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) continue;
        if (keep(PortOf(local), PortOf(remote))) found.push_back(descriptor);
    }
    return found;
}

}  // namespace

std::vector<int> SocketsWithLocalPort(uint16_t localPort) {
    return ConnectedSockets([localPort](uint16_t local, uint16_t) { return local == localPort; });
}

std::vector<int> SocketsWithRemotePort(uint16_t remotePort) {
    return ConnectedSockets([remotePort](uint16_t, uint16_t remote) { return remote == remotePort; });
}

bool SendsWithoutDelay(int fd) {
    int value = 0;
    socklen_t size = sizeof value;
    if (getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, &size) != 0) return false;
    return value != 0;
}

}  // namespace qxtest
