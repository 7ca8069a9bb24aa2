#pragma once
// A WebSocket and HTTP server on 127.0.0.1 for the network tests, on its own
// thread. Over TLS with a test certificate (wss, https) or plain (ws, http).
// WebSocket connections echo every frame or stay silent (no reads, so no
// pongs either); the test can send text and binary frames to them, close them
// or drop them. HTTP GET serves the files and redirects set by the test, POST
// the same files; every HTTP request is kept for the test to read.
// Stop() (also run by the destructor) closes every connection and joins the
// thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/scene/Host.h"
#include "support/TestCertificates.h"

namespace qxtest {

class LoopbackServer {
public:
    enum class WsMode { Echo, Silent };
    struct Frame {
        bool text = true;
        std::string data;
    };
    struct HttpRequest {
        std::string method;  // "GET", "POST"
        std::string target;  // path and query
        std::string contentType;
        std::string body;
    };

    // With a certificate the server speaks TLS; without, plain TCP.
    explicit LoopbackServer(std::optional<TestCertificate> tls = std::nullopt);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Listens on 127.0.0.1 at a free port; false (with a test failure) when it cannot.
    bool Start();
    void Stop();
    uint16_t port() const;
    // scheme://127.0.0.1:port followed by the path.
    std::string Url(std::string_view scheme, std::string_view path = "/") const;

    // For the WebSocket connections accepted from now on.
    void SetWsMode(WsMode mode);
    // Serves `body` for GET and POST `path`; chunked: without a length.
    void SetFile(const std::string& path, std::string body, bool chunked = false);
    // Answers GET `path` with 302 Found and `location`.
    void SetRedirect(const std::string& path, std::string location);

    // To every open WebSocket connection.
    void SendText(std::string text);
    void SendBinary(engine::Bytes bytes);
    // After the frames already queued for sending.
    void CloseConnections(uint16_t code, std::string reason);
    void DropConnections();  // the TCP connection goes, without a close frame

    int acceptedCount() const;            // WebSocket connections accepted so far
    int openCount() const;                // WebSocket connections open now
    int pingCount() const;                // pings received (echo mode only)
    int httpCount() const;                // HTTP requests answered
    std::vector<Frame> received() const;  // data frames received, in order
    std::vector<HttpRequest> httpRequests() const;  // HTTP requests answered, in order

    struct Impl;  // opaque: the Beast side stays in the source file

private:
    std::shared_ptr<Impl> impl_;
};

// A socket listening on 127.0.0.1 that never accepts: connections complete in
// the kernel and then nothing answers (for time-out tests).
class UnansweredListener {
public:
    UnansweredListener();
    ~UnansweredListener();
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;
    uint16_t port() const { return port_; }
    std::string Url(std::string_view scheme, std::string_view path = "/") const;

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// Runs frames of the host (about 2 ms apart in real time) until `done` holds
// or the time is up; returns whether it holds.
bool PumpUntil(engine::Host& host, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));
// Runs frames for the given real time.
void PumpFor(engine::Host& host, std::chrono::milliseconds duration);

}  // namespace qxtest
