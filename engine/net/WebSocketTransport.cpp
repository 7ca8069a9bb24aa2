#include "engine/net/WebSocketTransport.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <filesystem>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/log/Log.h"
#include "engine/net/LoggedAddress.h"
#include "engine/net/UrlScheme.h"
#include "engine/net/NetSettings.h"
#include "engine/net/ServiceThread.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
namespace ws = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

// The network thread of every WebSocket connection. It runs while a session
// exists and ends by itself after the last one is gone.
class IoService {
public:
    // Lives to the end of the process: a session may finish after static destructors ran.
    static IoService& Get() {
        static IoService* service = new IoService();
        return *service;
    }

    asio::io_context& io() { return io_; }
    ServiceThread::KeepAlive Acquire() { return thread_.Acquire(); }
    bool WaitIdle(std::chrono::milliseconds timeout) { return thread_.WaitForEnd(timeout); }

private:
    void RunRound() {
        io_.restart();  // run() has returned before, on this thread or the one that ended
        io_.run();
    }

    asio::io_context io_;
    // Held while a session exists, so that run() waits for the session's first
    // operation instead of returning; only the thread's hooks touch it.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    // Last: it ends the thread before the io_context goes. A round is one run(),
    // which returns once the last session has gone and the guard with it.
    ServiceThread thread_{"WebSocket",
                          {.round = [this] { RunRound(); },
                           .busy = [this] { work_.emplace(asio::make_work_guard(io_)); },
                           .idle = [this] { work_.reset(); }}};
};

struct WsEvent {
    enum class Kind { Open, Text, Binary, Closed, Error };
    Kind kind = Kind::Open;
    std::string text;  // the text frame, the close reason or the error
    Bytes bytes;
    uint16_t code = 0;

    bool message() const { return kind == Kind::Text || kind == Kind::Binary; }
    bool terminal() const { return kind == Kind::Closed || kind == Kind::Error; }
    size_t payload() const { return text.size() + bytes.size(); }
    // What the event counts against the receive queue's bound.
    size_t cost() const { return message() ? payload() + WebSocket::kMessageOverheadBytes : 0; }
};

struct Target {
    bool secure = false;
    std::string host;  // without brackets
    std::string port;
    std::string target;      // path and query
    std::string hostHeader;  // host, with the port when not the scheme's default
    std::string logged;      // the address as log lines show it
};

bool IsHeaderSafe(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::optional<Target> ParseUrl(const std::string& url, std::string& why) {
    Target t;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        why = "not a WebSocket URL";
        return std::nullopt;
    }
    std::string scheme = UrlScheme(url);
    if (scheme.size() != schemeEnd) scheme.clear();  // the scheme must end at the "://"
    if (scheme == "wss") {
        t.secure = true;
    } else if (scheme != "ws") {
        // Named only when it reads as a scheme: anything else may be part of a token.
        why = scheme.empty() ? "unsupported scheme" : "unsupported scheme \"" + scheme + "\"";
        return std::nullopt;
    }
    const size_t authStart = schemeEnd + 3;
    size_t authEnd = url.find_first_of("/?#", authStart);
    if (authEnd == std::string::npos) authEnd = url.size();
    const std::string authority = url.substr(authStart, authEnd - authStart);
    if (authority.empty() || authority.find('@') != std::string::npos) {
        why = authority.empty() ? "no host" : "credentials in the URL are not supported";
        return std::nullopt;
    }
    std::string portText;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) {
            why = "bad IPv6 address";
            return std::nullopt;
        }
        t.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                why = "bad authority";
                return std::nullopt;
            }
            portText = authority.substr(close + 2);
        }
    } else {
        const auto colon = authority.find(':');
        t.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    if (t.host.empty() || !IsHeaderSafe(t.host)) {
        why = "no host";
        return std::nullopt;
    }
    const std::string defaultPort = t.secure ? "443" : "80";
    if (portText.empty()) {
        t.port = defaultPort;
    } else {
        const bool digits =
            portText.size() <= 5 && std::all_of(portText.begin(), portText.end(),
                                                [](unsigned char c) { return std::isdigit(c) != 0; });
        const long port = digits ? std::stol(portText) : 0;
        if (port < 1 || port > 65535) {
            why = "bad port";  // not shown: it may be part of a token
            return std::nullopt;
        }
        t.port = std::to_string(port);
    }
    std::string rest = url.substr(authEnd);
    if (const auto hash = rest.find('#'); hash != std::string::npos) rest.resize(hash);
    if (rest.empty() || rest.front() == '?') rest.insert(rest.begin(), '/');
    if (!IsHeaderSafe(rest) || rest.find(' ') != std::string::npos) {
        why = "bad path";
        return std::nullopt;
    }
    t.target = rest;
    const std::string bracketed = t.host.find(':') != std::string::npos ? "[" + t.host + "]" : t.host;
    t.hostHeader = t.port == defaultPort ? bracketed : bracketed + ":" + t.port;
    t.logged = LoggedAddress(url);
    return t;
}

std::string TakeOpenSslError() {
    std::string text;
    while (const unsigned long e = ERR_get_error()) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        if (!text.empty()) text += "; ";
        text += buf;
    }
    return text.empty() ? "unknown error" : text;
}

// Trust settings of a client context: the chosen authorities, peer
// verification on, TLS 1.2 at least.
bool ConfigureTrust(ssl::context& context, const std::string& authorities, std::string& why) {
    SSL_CTX* ctx = context.native_handle();
    ERR_clear_error();
    int ok = 0;
    if (authorities.empty()) {
        ok = SSL_CTX_set_default_verify_paths(ctx);
    } else {
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(authorities, ec);
        ok = folder ? SSL_CTX_load_verify_locations(ctx, nullptr, authorities.c_str())
                    : SSL_CTX_load_verify_locations(ctx, authorities.c_str(), nullptr);
    }
    if (ok != 1) {
        why = "trusted authorities could not be loaded from " +
              (authorities.empty() ? std::string("the system store") : authorities) + ": " +
              TakeOpenSslError();
        return false;
    }
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    return true;
}

std::string Seconds(SteadyClock::duration d) {
    const double s = std::chrono::duration<double>(d).count();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", s);
    return buf;
}

SteadyClock::duration FromSeconds(float s) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

struct Limits {
    SteadyClock::duration connectTimeout;
    SteadyClock::duration requestTimeout;
    SteadyClock::duration pingInterval{};  // zero: none
    SteadyClock::duration silence{};       // zero: none
    size_t maxMessageBytes = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string authorities;
};

}  // namespace

struct WebSocket::Shared {
    // Filled by the network thread, taken by the main thread.
    ServiceThread::HandOff<std::deque<WsEvent>> events;
    // The cost of the messages posted and not delivered yet: raised by the
    // network thread, lowered by the main thread.
    std::atomic<size_t> queuedBytes{0};
    // Set by the network thread when it stops reading on a full queue; the
    // thread that clears it again resumes reading.
    std::atomic<bool> readingHeld{false};

    // Main thread only.
    WebSocket* owner = nullptr;   // null once the handle is gone
    std::deque<WsEvent> pending;  // taken from the hand-off, not delivered yet

    void Push(WsEvent e) {
        queuedBytes += e.cost();  // before the main thread can take it and count it off
        events.Post([&](std::deque<WsEvent>& queue) { queue.push_back(std::move(e)); });
    }

    // Network thread, after queueing a message: true when reading stops until
    // the main thread resumes it.
    bool HoldReading() {
        if (queuedBytes < kReceiveQueueBytes) return false;
        readingHeld = true;
        // The main thread may have drained the queue before it could see the flag.
        return !(queuedBytes < kReceiveResumeBytes && readingHeld.exchange(false));
    }

    // Main thread, after delivering: true when reading was held and may resume.
    bool TakeResume() { return queuedBytes < kReceiveResumeBytes && readingHeld.exchange(false); }
};

// One connection on the network thread. Every member is used on that thread
// only; the handle reaches it through posted calls.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(std::shared_ptr<WebSocket::Shared> shared, Target target, Limits limits)
        : shared_(std::move(shared)),
          target_(std::move(target)),
          limits_(std::move(limits)),
          resolver_(IoService::Get().io()),
          deadline_(IoService::Get().io()),
          pingTimer_(IoService::Get().io()),
          silenceTimer_(IoService::Get().io()) {}
    virtual ~WebSocketSession() = default;

    virtual void Start() = 0;
    virtual void Send(bool text, std::string data) = 0;
    virtual void Close(uint16_t code, std::string reason) = 0;
    // Reads again after the main thread has drained the full queue.
    virtual void ResumeReading() = 0;

protected:
    enum class Phase { Connecting, Upgrading, Open, Closing, Done };

    void Push(WsEvent e) { shared_->Push(std::move(e)); }

    std::shared_ptr<WebSocket::Shared> shared_;
    Target target_;
    Limits limits_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    asio::steady_timer pingTimer_;
    asio::steady_timer silenceTimer_;
    // Keeps the network thread running while the session exists.
    ServiceThread::KeepAlive keepAlive_ = IoService::Get().Acquire();
};

namespace {

template <bool Secure>
class Session final : public WebSocketSession {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    using Stream = ws::stream<Next>;

public:
    using WebSocketSession::WebSocketSession;

    void Start() override {
        if constexpr (Secure) {
            context_.emplace(ssl::context::tls_client);
            std::string why;
            if (!ConfigureTrust(*context_, limits_.authorities, why)) {
                stream_.emplace(IoService::Get().io(), *context_);
                Fail(why);
                return;
            }
            stream_.emplace(IoService::Get().io(), *context_);
        } else {
            stream_.emplace(IoService::Get().io());
        }
        ArmDeadline(limits_.connectTimeout);
        resolver_.async_resolve(
            target_.host, target_.port,
            [self = Self()](const error_code& ec, const tcp::resolver::results_type& results) {
                self->OnResolve(ec, results);
            });
    }

    void Send(bool text, std::string data) override {
        if (phase_ != Phase::Open || closeRequested_) return;
        outgoing_.push_back({text, std::move(data)});
        if (!writing_) DoWrite();
    }

    void Close(uint16_t code, std::string reason) override {
        if (phase_ == Phase::Done || closeRequested_) return;
        closeRequested_ = true;
        closeCode_ = code;
        if (reason.size() > 123) reason.resize(123);  // the most a close frame carries
        closeReason_ = std::move(reason);
        if (phase_ != Phase::Open) {  // still connecting: abandon
            Finish({WsEvent::Kind::Closed, closeReason_, {}, closeCode_});
            return;
        }
        phase_ = Phase::Closing;
        pingTimer_.cancel();
        silenceTimer_.cancel();
        ArmDeadline(limits_.requestTimeout);
        if (!writing_) SendClose();  // else after the frames already queued
    }

    void ResumeReading() override {
        const auto keep = std::move(heldBack_);
        // Once closing, the closing handshake reads on by itself.
        if (phase_ != Phase::Open || reading_) return;
        lastReceived_ = SteadyClock::now();
        ReadLoop();
    }

private:
    std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(shared_from_this()); }
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(*stream_); }

    void ArmDeadline(SteadyClock::duration d) {
        deadline_.expires_after(d);
        deadline_.async_wait([self = Self(), gen = ++deadlineGen_](const error_code& ec) {
            if (ec || gen != self->deadlineGen_ || self->phase_ == Phase::Done) return;
            self->OnDeadline();
        });
    }

    void OnDeadline() {
        switch (phase_) {
            case Phase::Connecting:
                Fail("connect time-out after " + Seconds(limits_.connectTimeout));
                break;
            case Phase::Upgrading:
                Fail("request time-out after " + Seconds(limits_.requestTimeout));
                break;
            case Phase::Closing:
                Finish({WsEvent::Kind::Closed, closeReason_, {}, closeCode_});
                break;
            default:
                break;
        }
    }

    void OnResolve(const error_code& ec, const tcp::resolver::results_type& results) {
        if (phase_ == Phase::Done) return;
        if (ec) return Fail("host look-up failed: " + ec.message());
        Tcp().async_connect(
            results, [self = Self()](const error_code& e, const tcp::endpoint&) { self->OnConnect(e); });
    }

    void OnConnect(const error_code& ec) {
        if (phase_ == Phase::Done) return;
        if (ec) return Fail("connect failed: " + ec.message());
        // The upgrade request and messages written in more than one piece
        // (TLS records, frame headers) must not wait for the server's delayed
        // acknowledgement; without the option the connection still works.
        error_code noDelay;
        Tcp().socket().set_option(tcp::no_delay(true), noDelay);
        if (noDelay)
            EngineLog::Warning("[WebSocket] " + target_.logged + ": TCP_NODELAY cannot be set: " + noDelay.message());
        if constexpr (Secure) {
            SSL* ssl = stream_->next_layer().native_handle();
            error_code ipError;
            asio::ip::make_address(target_.host, ipError);
            bool ok;
            if (!ipError) {
                // An address is matched against the certificate's IP entries; no SNI for addresses.
                ok = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), target_.host.c_str()) == 1;
            } else {
                SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
                ok = SSL_set_tlsext_host_name(ssl, target_.host.c_str()) == 1 &&
                     SSL_set1_host(ssl, target_.host.c_str()) == 1;
            }
            if (!ok) return Fail("TLS set-up failed: " + TakeOpenSslError());
            stream_->next_layer().async_handshake(ssl::stream_base::client,
                                                  [self = Self()](const error_code& e) { self->OnTls(e); });
        } else {
            Upgrade();
        }
    }

    void OnTls(const error_code& ec) {
        if (phase_ == Phase::Done) return;
        if (ec) {
            std::string why = "TLS handshake failed: " + ec.message();
            if constexpr (Secure) {
                const long verify = SSL_get_verify_result(stream_->next_layer().native_handle());
                if (verify != X509_V_OK)
                    why += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
            }
            return Fail(why);
        }
        Upgrade();
    }

    void Upgrade() {
        phase_ = Phase::Upgrading;
        ArmDeadline(limits_.requestTimeout);
        // Our own timers bound every phase; the stream's are off.
        stream_->set_option(
            ws::stream_base::timeout{ws::stream_base::none(), ws::stream_base::none(), false});
        stream_->set_option(ws::stream_base::decorator([headers = limits_.headers](ws::request_type& req) {
            req.set(beast::http::field::user_agent, "quorlantix-host");
            for (const auto& [name, value] : headers) req.set(name, value);
        }));
        stream_->read_message_max(limits_.maxMessageBytes);
        stream_->async_handshake(target_.hostHeader, target_.target,
                                 [self = Self()](const error_code& ec) { self->OnUpgrade(ec); });
    }

    void OnUpgrade(const error_code& ec) {
        if (phase_ == Phase::Done) return;
        if (ec) return Fail("upgrade failed: " + ec.message());
        phase_ = Phase::Open;
        deadline_.cancel();
        lastReceived_ = SteadyClock::now();
        // Pings, pongs and close frames count as signs of life too.
        stream_->control_callback(
            [this](ws::frame_type, beast::string_view) { lastReceived_ = SteadyClock::now(); });
        Push({WsEvent::Kind::Open, {}, {}, 0});
        ReadLoop();
        SchedulePing();
        ScheduleSilenceCheck();
    }

    void ReadLoop() {
        reading_ = true;
        stream_->async_read(buffer_, [self = Self()](const error_code& ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(const error_code& ec) {
        reading_ = false;
        if (phase_ == Phase::Done) return;
        if (ec) {
            if (ec == ws::error::closed) {
                FinishWithPeerClose();
            } else if (closeRequested_) {
                Finish({WsEvent::Kind::Closed, closeReason_, {}, closeCode_});
            } else {
                Fail("receive failed: " + ec.message());
            }
            return;
        }
        lastReceived_ = SteadyClock::now();
        const auto data = buffer_.cdata();
        const auto* begin = static_cast<const char*>(data.data());
        if (stream_->got_text()) {
            Push({WsEvent::Kind::Text, std::string(begin, data.size()), {}, 0});
        } else {
            Push({WsEvent::Kind::Binary, {}, Bytes(begin, begin + data.size()), 0});
        }
        buffer_.consume(buffer_.size());
        if (shared_->HoldReading()) {
            heldBack_ = Self();  // no operation is pending to keep the session alive
        } else {
            ReadLoop();
        }
    }

    // The server's close frame has arrived.
    void FinishWithPeerClose() {
        const ws::close_reason& r = stream_->reason();
        const uint16_t code = r.code == ws::close_code::none ? 1005 : static_cast<uint16_t>(r.code);
        Finish({WsEvent::Kind::Closed, std::string(r.reason.data(), r.reason.size()), {}, code});
    }

    void DoWrite() {
        writing_ = true;
        stream_->text(outgoing_.front().first);
        stream_->async_write(asio::buffer(outgoing_.front().second),
                             [self = Self()](const error_code& ec, size_t) { self->OnWrite(ec); });
    }

    void OnWrite(const error_code& ec) {
        writing_ = false;
        if (phase_ == Phase::Done) return;
        if (ec) {
            if (closeRequested_) return Finish({WsEvent::Kind::Closed, closeReason_, {}, closeCode_});
            return Fail("send failed: " + ec.message());
        }
        outgoing_.pop_front();
        if (phase_ == Phase::Closing) {
            outgoing_.clear();  // frames queued after Close are not sent
            SendClose();
        } else if (!outgoing_.empty()) {
            DoWrite();
        }
    }

    void SendClose() {
        stream_->async_close(
            ws::close_reason(static_cast<ws::close_code>(closeCode_), closeReason_),
            [self = Self()](const error_code& ec) {
                if (self->phase_ == Phase::Done) return;
                if (ec) {
                    self->Finish({WsEvent::Kind::Closed, self->closeReason_, {}, self->closeCode_});
                } else if (!self->reading_) {
                    // Reading was held back: the handshake itself read up to the server's close frame.
                    self->FinishWithPeerClose();
                }
                // Else the pending read ends with the server's close frame.
            });
    }

    void SchedulePing() {
        if (limits_.pingInterval <= SteadyClock::duration::zero()) return;
        pingTimer_.expires_after(limits_.pingInterval);
        pingTimer_.async_wait([self = Self()](const error_code& ec) {
            if (ec || self->phase_ != Phase::Open) return;
            if (!self->pinging_) {
                self->pinging_ = true;
                self->stream_->async_ping({}, [self](const error_code&) { self->pinging_ = false; });
            }
            self->SchedulePing();
        });
    }

    void ScheduleSilenceCheck() {
        if (limits_.silence <= SteadyClock::duration::zero()) return;
        silenceTimer_.expires_at(lastReceived_ + limits_.silence);
        silenceTimer_.async_wait([self = Self()](const error_code& ec) {
            if (ec || self->phase_ != Phase::Open) return;
            // Nothing is read while the queue is full; the server is not silent for that.
            if (!self->reading_) self->lastReceived_ = SteadyClock::now();
            if (SteadyClock::now() - self->lastReceived_ >= self->limits_.silence) {
                self->Fail("no frame received for " + Seconds(self->limits_.silence));
            } else {
                self->ScheduleSilenceCheck();
            }
        });
    }

    void Fail(const std::string& why) {
        if (phase_ == Phase::Done) return;
        EngineLog::Warning("[WebSocket] " + target_.logged + ": " + why);
        Finish({WsEvent::Kind::Error, why, {}, 0});
    }

    // The one terminal notification; everything still pending is cancelled.
    void Finish(WsEvent terminal) {
        if (phase_ == Phase::Done) return;
        phase_ = Phase::Done;
        ++deadlineGen_;
        deadline_.cancel();
        pingTimer_.cancel();
        silenceTimer_.cancel();
        resolver_.cancel();
        if (stream_) Tcp().close();
        outgoing_.clear();
        Push(std::move(terminal));
        heldBack_.reset();  // the caller's handler still holds the session
    }

    std::optional<ssl::context> context_;  // before the stream, which refers to it
    std::optional<Stream> stream_;
    beast::flat_buffer buffer_;
    std::deque<std::pair<bool, std::string>> outgoing_;  // (is text, data)
    Phase phase_ = Phase::Connecting;
    uint64_t deadlineGen_ = 0;
    // Set while reading is held back on a full queue, until it resumes or the session ends.
    std::shared_ptr<Session> heldBack_;
    bool writing_ = false;
    bool reading_ = false;
    bool pinging_ = false;
    bool closeRequested_ = false;
    uint16_t closeCode_ = 1000;
    std::string closeReason_;
    SteadyClock::time_point lastReceived_{};
};

}  // namespace

WebSocket::WebSocket(std::string url, WebSocketOptions options)
    : url_(std::move(url)), options_(std::move(options)), shared_(std::make_shared<Shared>()) {}

WebSocket::~WebSocket() {
    shared_->owner = nullptr;
    pump_.Stop();
    if (state_ == State::Connecting || state_ == State::Open) {
        if (auto session = session_.lock()) {
            asio::post(IoService::Get().io(), [session] { session->Close(1000, {}); });
        }
    }
}

bool WebSocket::Open() {
    if (opened_ || state_ != State::Initial) return false;
    shared_->owner = this;
    if (!pump_.Start([shared = shared_] { Drain(shared); })) {
        EngineLog::Error("[WebSocket] no host is running: cannot open " + LoggedAddress(url_));
        return false;
    }
    opened_ = true;
    state_ = State::Connecting;

    std::string why;
    auto target = ParseUrl(url_, why);
    if (!target) {
        EngineLog::Warning("[WebSocket] cannot open " + LoggedAddress(url_) + ": " + why);
        shared_->Push({WsEvent::Kind::Error, "bad URL: " + why, {}, 0});
        return true;
    }
    for (const auto& [name, value] : options_.headers) {
        if (name.empty() || !IsHeaderSafe(name) || !IsHeaderSafe(value) ||
            name.find(':') != std::string::npos) {
            EngineLog::Warning("[WebSocket] refused a request header with a bad name or value");
            shared_->Push({WsEvent::Kind::Error, "bad request header", {}, 0});
            return true;
        }
    }

    Limits limits;
    limits.connectTimeout =
        FromSeconds(options_.connectTimeout > 0 ? options_.connectTimeout : NetSettings::ConnectTimeout);
    limits.requestTimeout =
        FromSeconds(options_.requestTimeout > 0 ? options_.requestTimeout : NetSettings::RequestTimeout);
    limits.pingInterval = std::chrono::milliseconds(std::max(0, options_.pingIntervalMs));
    limits.silence =
        options_.closeAfterSilence > 0 ? FromSeconds(options_.closeAfterSilence) : SteadyClock::duration{};
    limits.maxMessageBytes = options_.maxMessageBytes;
    limits.headers = options_.headers;
    limits.authorities = NetSettings::TrustedAuthorities;

    std::shared_ptr<WebSocketSession> session;
    if (target->secure) {
        session = std::make_shared<Session<true>>(shared_, std::move(*target), std::move(limits));
    } else {
        session = std::make_shared<Session<false>>(shared_, std::move(*target), std::move(limits));
    }
    session_ = session;
    asio::post(IoService::Get().io(), [session] { session->Start(); });
    return true;
}

void WebSocket::Close(uint16_t code, std::string reason) {
    switch (state_) {
        case State::Initial:
            state_ = State::Closed;  // never opened: nothing to notify
            return;
        case State::Connecting:
        case State::Open:
            break;
        default:
            return;
    }
    state_ = State::Closing;
    if (auto session = session_.lock()) {
        asio::post(IoService::Get().io(), [session, code, reason = std::move(reason)]() mutable {
            session->Close(code, std::move(reason));
        });
    }
}

bool WebSocket::Send(std::string text) {
    if (state_ != State::Open) return false;
    auto session = session_.lock();
    if (!session) return false;
    asio::post(IoService::Get().io(),
               [session, text = std::move(text)]() mutable { session->Send(true, std::move(text)); });
    return true;
}

bool WebSocket::Send(Bytes bytes) {
    if (state_ != State::Open) return false;
    auto session = session_.lock();
    if (!session) return false;
    asio::post(IoService::Get().io(), [session, bytes = std::move(bytes)]() mutable {
        session->Send(false, std::string(bytes.begin(), bytes.end()));
    });
    return true;
}

void WebSocket::StartReceive() {
    receiving_ = true;
}

size_t WebSocket::queuedBytes() const {
    return shared_->queuedBytes;
}

bool WebSocket::WaitForNetworkThread(std::chrono::milliseconds timeout) {
    return IoService::Get().WaitIdle(timeout);
}

void WebSocket::Drain(const std::shared_ptr<Shared>& shared) {
    WebSocket* self = shared->owner;
    if (!self) return;
    std::deque<WsEvent>& pending = shared->pending;
    if (pending.empty()) {
        pending = shared->events.Take();
    } else {
        for (auto& e : shared->events.Take()) pending.push_back(std::move(e));
    }
    size_t messages = 0;
    size_t bytes = 0;
    while (!pending.empty()) {
        // A handler may have closed or destroyed the handle.
        self = shared->owner;
        if (!self) return;
        if (pending.front().message()) {
            if (!self->receiving_) {
                // Held; the terminal notification, always the last event, drops them.
                if (!pending.back().terminal()) break;
                WsEvent last = std::move(pending.back());
                pending.clear();
                shared->queuedBytes = 0;  // nothing is posted after the terminal notification
                pending.push_back(std::move(last));
                continue;
            }
            const size_t size = pending.front().payload();
            if (messages == kDeliverMessagesPerFrame ||
                (messages > 0 && bytes + size > kDeliverBytesPerFrame))
                break;  // the rest on the next frames
            ++messages;
            bytes += size;
        }
        WsEvent e = std::move(pending.front());
        pending.pop_front();
        shared->queuedBytes -= e.cost();
        switch (e.kind) {
            case WsEvent::Kind::Open: {
                if (self->state_ != State::Connecting) break;  // closed before the open was seen
                self->state_ = State::Open;
                auto fn = self->handlers_.onOpen;
                if (fn) fn();
                break;
            }
            case WsEvent::Kind::Text: {
                auto fn = self->handlers_.onText;
                if (fn) fn(e.text);
                break;
            }
            case WsEvent::Kind::Binary: {
                auto fn = self->handlers_.onBinary;
                if (fn) fn(e.bytes);
                break;
            }
            case WsEvent::Kind::Closed:
            case WsEvent::Kind::Error: {
                self->state_ = State::Closed;
                self->pump_.Stop();  // nothing follows the terminal notification
                if (e.kind == WsEvent::Kind::Closed) {
                    auto fn = self->handlers_.onClosed;
                    if (fn) fn(e.code, e.text);
                } else {
                    auto fn = self->handlers_.onError;
                    if (fn) fn(e.text);
                }
                return;
            }
        }
    }
    self = shared->owner;
    if (self && shared->TakeResume()) {
        if (auto session = self->session_.lock()) {
            asio::post(IoService::Get().io(), [session] { session->ResumeReading(); });
        }
    }
}

}  // namespace engine
