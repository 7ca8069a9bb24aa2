#pragma once
// The host's HTTP client on libcurl: GET of a text, bytes or a file, or a
// POST of a body with its content type (HttpGetOptions::post), with
// progress, time limits, a size limit and verified TLS (the authorities of
// NetSettings::TrustedAuthorities, the system store by default; certificate
// and host name are always checked). Up to five redirects are followed, never
// one from a secure request to plain http (schemes match in any case).
//
// Transfers run on one network thread, started with the first request and
// ended by itself when none is left. Progress and the result are handed over
// through a locked queue and delivered on the main thread at the start of a
// frame.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/runtime/MainThreadPump.h"

namespace engine {

// A request body; the content type must not hold a line break.
struct HttpPostBody {
    std::string contentType;  // e.g. "application/x-www-form-urlencoded"
    std::string data;
};

struct HttpGetOptions {
    std::string url;                    // http:// or https://
    float connectTimeout = 0;           // seconds; 0: NetSettings::ConnectTimeout
    float timeout = 0;                  // the whole transfer, seconds; 0: NetSettings::RequestTimeout
    int64_t maxBytes = 0;               // a larger body is refused; 0: no limit
    std::filesystem::path destination;  // set: the body goes to this file, replaced only on success
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<HttpPostBody> post;  // set: a POST of this body instead of a GET
};

struct HttpResult {
    bool ok = false;             // the whole body arrived with a 2xx status
    long status = 0;             // the HTTP status, 0 when none arrived
    std::string error;           // why it failed; empty when ok
    Bytes body;                  // the body, unless it went to a file
    std::filesystem::path file;  // the destination, when ok and saved to a file
    int64_t bytesReceived = 0;

    std::string Text() const { return std::string(body.begin(), body.end()); }
};

class HttpGet {
public:
    using DoneHandler = std::function<void(const HttpResult& result)>;
    // Bytes received so far and the expected total (-1 when not known).
    using ProgressHandler = std::function<void(int64_t received, int64_t total)>;

    explicit HttpGet(HttpGetOptions options);
    // Cancels a transfer still running; no handler is called any more.
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Starts the transfer; once only, and false without a running host. The
    // done handler is called exactly once unless the request is cancelled;
    // the last progress report comes before it.
    bool Start(DoneHandler onDone, ProgressHandler onProgress = {});
    // Stops the transfer; no handler follows and no file is written.
    void Cancel();
    bool done() const { return done_; }
    const HttpGetOptions& options() const { return options_; }

    // Waits until the network thread has ended (no transfer is left); true
    // when it did within the time.
    static bool WaitForNetworkThread(std::chrono::milliseconds timeout);

    struct Shared;  // state shared with the network thread

private:
    static void Drain(const std::shared_ptr<Shared>& shared);

    HttpGetOptions options_;
    DoneHandler onDone_;
    ProgressHandler onProgress_;
    bool started_ = false;
    bool done_ = false;
    uint64_t id_ = 0;
    std::shared_ptr<Shared> shared_;
    MainThreadPump pump_;
};

}  // namespace engine
