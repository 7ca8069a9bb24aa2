#pragma once
// Process-wide settings of the host's network transports (WebSocket and HTTP).
// They are read on the main thread when a connection or request starts; a
// change applies to the connections started after it.

#include <string>

namespace engine {

struct NetSettings {
    // Time limit for reaching the server: name look-up, TCP connect and the TLS
    // handshake, in seconds.
    static inline float ConnectTimeout = 20;
    // Time limit for the request once connected, in seconds: the WebSocket
    // upgrade (and its closing handshake), or a whole HTTP transfer.
    static inline float RequestTimeout = 60;
    // The certificate authorities trusted for TLS: a PEM file or a folder of
    // hashed PEM files. Empty: the system's store. Certificates and host names
    // are always verified; there is no switch to turn that off.
    static inline std::string TrustedAuthorities;

    // Every setting back to its default (for tests).
    static void Reset() {
        ConnectTimeout = 20;
        RequestTimeout = 60;
        TrustedAuthorities.clear();
    }
};

}  // namespace engine
