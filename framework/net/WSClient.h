#pragma once
// The client's one wrapper over the host's WebSocket client: a socket for a URL
// with the client's fixed time-outs and keep-alive settings, turning the
// socket's notifications into five callbacks its owner sets. WSChannel is a
// WSClient for one connection attempt among several, with the attempt's index
// and URL and a disposal event.
//
// Main thread only; the callbacks run on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "framework/core/Callback.h"

namespace engine {
class WebSocket;
}

namespace ZendricCore {

class WSClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Applied to the host's connect and request time-outs once per process, at
    // the first client made.
    static inline float ConnectTimeout = 6;
    // Seconds between pings while open.
    static inline int PingInterval = 15;
    // Seconds without any received frame after which the connection is dropped.
    static inline float CloseAfterSilence = 15;

    // Creates the socket for the URL (not connected yet). The headers are accepted and not used.
    explicit WSClient(std::string url, const Headers& headers = {});
    virtual ~WSClient();
    WSClient(const WSClient&) = delete;
    WSClient& operator=(const WSClient&) = delete;

    // The five callbacks; the owner sets and replaces them directly. OnOpen is
    // cleared when it fires, so it fires at most once per setting.
    Action<WSClient*> OnOpen;
    Action<WSClient*, const std::string&> OnText;
    Action<WSClient*, const engine::Bytes&> OnBinary;
    Action<WSClient*, uint16_t, const std::string&> OnClosed;
    Action<WSClient*, const std::string&> OnError;

    // Each does nothing without a socket.
    void Open();
    // Closes the socket, clears the five callbacks and drops the socket; the
    // client cannot be opened again. A second call does nothing.
    void Close();
    void Send(std::string_view text);
    void Send(const engine::Bytes& bytes);
    // Frames received so far, and from now on, are delivered.
    void StartReceive();

    // 0 connecting, 1 open, 2 closing, 3 closed, 4 any other state (and no socket).
    int State() const;
    void ClearCallbacks();
    const std::string& ClientUrl() const { return url_; }
    bool HasSocket() const { return socket_ != nullptr; }

private:
    void HandleOpen();
    void HandleText(const std::string& text);
    void HandleBinary(const engine::Bytes& bytes);
    void HandleClosed(uint16_t code, const std::string& reason);
    void HandleError(const std::string& error);

    std::string url_;
    std::unique_ptr<engine::WebSocket> socket_;
};

// One connection attempt: its index among the attempts, its URL, and the
// listeners told when the attempt is given up.
class WSChannel : public WSClient {
public:
    WSChannel(int index, std::string url, const Headers& headers = {});

    int Index() const { return index_; }
    const std::string& Url() const { return channelUrl_; }
    void SetUrl(std::string url) { channelUrl_ = std::move(url); }

    void AddDisposeListener(const Action<WSClient*>& listener);
    void RemoveDisposeListener(const Action<WSClient*>& listener);
    // Calls every disposal listener with the channel, clears them, then Close().
    void Dispose();

private:
    int index_;
    std::string channelUrl_;
    std::vector<Action<WSClient*>> disposeListeners_;
};

}  // namespace ZendricCore
