#pragma once
// The host's WebSocket client: secure (wss) and plain (ws) connections on
// Boost.Beast and Asio with OpenSSL.
//
// The connections run on one network thread, started when the first connection
// opens and ended by itself when the last one is gone. Every notification is
// handed over through a locked queue and delivered on the main thread at the
// start of a frame, so handlers run on the main thread only.
//
// TLS: the server's certificate chain is verified against
// NetSettings::TrustedAuthorities (the system store by default) and its name
// against the URL's host (DNS name or IP address); the host name is also sent
// for SNI. A connection that fails either check is refused.
//
// Time limits: reaching the server (look-up, TCP and TLS) is bounded by the
// connect time-out, the upgrade request and the closing handshake by the
// request time-out. While open, a ping goes out every ping interval and the
// connection is dropped with an error when no frame (of any kind, pongs
// included) has arrived for the silence limit.
//
// Receiving is bounded. Received messages wait in a queue of at most
// kReceiveQueueBytes (each message counts its payload and
// kMessageOverheadBytes), the frames held before StartReceive included, plus
// the one message being read, which maxMessageBytes bounds. While the queue is
// full the connection reads nothing from the socket, so TCP holds the server
// back; reading resumes once the main thread has taken the queue below
// kReceiveResumeBytes. A frame delivers at most kDeliverMessagesPerFrame
// messages and kDeliverBytesPerFrame payload bytes (always at least one
// message), the rest on the following frames, in order; once receiving, the
// closed or error notification comes after every message received before it.
// Time spent held back does not count towards the silence limit, and a close
// requested meanwhile drops the frames not read yet.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/runtime/MainThreadPump.h"

namespace engine {

class WebSocketSession;

struct WebSocketOptions {
    float connectTimeout = 0;            // seconds; 0: NetSettings::ConnectTimeout
    float requestTimeout = 0;            // seconds; 0: NetSettings::RequestTimeout
    int pingIntervalMs = 0;              // 0: no pings
    float closeAfterSilence = 0;         // seconds; 0: no silence limit
    size_t maxMessageBytes = 16u << 20;  // a larger received message fails the connection
    std::vector<std::pair<std::string, std::string>> headers;  // extra upgrade request headers
};

class WebSocket {
public:
    // The socket's own states; Initial until Open is called.
    enum class State : int { Connecting = 0, Open = 1, Closing = 2, Closed = 3, Initial = 4 };

    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onText;
        std::function<void(const Bytes& bytes)> onBinary;
        std::function<void(uint16_t code, const std::string& reason)> onClosed;
        std::function<void(const std::string& error)> onError;
    };

    // Keeps the URL; nothing connects before Open.
    explicit WebSocket(std::string url, WebSocketOptions options = {});
    // Closes the connection if it is still there; no handler is called any more.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Replaced handlers take effect with the next notification.
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // Starts connecting. Once only: false (and nothing happens) when called
    // again, after Close, or without a running host. A URL that cannot be used
    // gives an error notification.
    bool Open();
    // Starts the closing handshake (or abandons a connection still being made);
    // the closed notification follows. Harmless when already closing or closed.
    void Close(uint16_t code = 1000, std::string reason = {});
    // Queue a text or binary frame; false unless open.
    bool Send(std::string text);
    bool Send(Bytes bytes);
    // Received frames are kept until this is called, then delivered in order.
    // A closed or error notification that comes first is delivered at once and
    // drops them.
    void StartReceive();

    State state() const { return state_; }
    const std::string& url() const { return url_; }

    // Waits until the network thread has ended (no connection is left); true
    // when it did within the time.
    static bool WaitForNetworkThread(std::chrono::milliseconds timeout);

    // The receive queue's limits (see the top of this file).
    static constexpr size_t kReceiveQueueBytes = 4u << 20;
    static constexpr size_t kReceiveResumeBytes = 1u << 20;
    static constexpr size_t kMessageOverheadBytes = 128;  // a queued message's bookkeeping, roughly
    static constexpr size_t kDeliverMessagesPerFrame = 256;
    static constexpr size_t kDeliverBytesPerFrame = 512u << 10;

    // The queue's bytes as counted against kReceiveQueueBytes: the received
    // messages not delivered yet, held ones included (for diagnostics).
    size_t queuedBytes() const;

    struct Shared;  // state shared with the network thread

private:
    static void Drain(const std::shared_ptr<Shared>& shared);

    std::string url_;
    WebSocketOptions options_;
    Handlers handlers_;
    State state_ = State::Initial;
    bool receiving_ = false;
    bool opened_ = false;
    std::shared_ptr<Shared> shared_;
    std::weak_ptr<WebSocketSession> session_;
    MainThreadPump pump_;
};

}  // namespace engine
