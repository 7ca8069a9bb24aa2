#pragma once
// A small WebSocket client over TLS for the game-server tests: it trusts only
// the given authority file, checks the name "localhost", and waits for each
// frame on its own I/O loop with a bound, so a silent server fails the test
// instead of hanging it. It also sends plain HTTP requests of any target.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace qxtest {

class PeerClient {
public:
    struct Frame {
        bool received = false;  // false: closed, failed or nothing within the bound
        bool text = true;
        std::string data;
    };

    PeerClient();
    ~PeerClient();
    PeerClient(const PeerClient&) = delete;
    PeerClient& operator=(const PeerClient&) = delete;

    // The TLS and WebSocket handshakes to 127.0.0.1:port on `path`.
    bool Connect(uint16_t port, const std::filesystem::path& caFile, const std::string& path = "/8006/");
    bool SendText(const std::string& json);
    bool SendBinary(const std::string& bytes);
    Frame Read();
    // The HTTP status of a WebSocket upgrade asked for on `path` (101 when accepted).
    static int UpgradeStatus(uint16_t port, const std::filesystem::path& caFile, const std::string& path);

    struct HttpReply {
        int status = 0;  // 0: no whole answer arrived
        std::string body;
    };
    // A plain GET of `target`, sent exactly as given (no URL clean-up of
    // "..", escapes or backslashes, unlike a real HTTP client).
    static HttpReply Get(uint16_t port, const std::filesystem::path& caFile, const std::string& target);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qxtest
