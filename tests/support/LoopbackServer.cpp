/*
 * Runs a real HTTP and WebSocket server on the loopback address, plain or over TLS, for tests of
 * network code. One thread runs the io_context: Accept makes a Conn for each socket, which reads
 * one request and then either becomes a WebSocket or sends a single HTTP answer and closes. Calls
 * from the test thread reach connections only by posting to that thread; the tables and records
 * both threads use are under a mutex, and the counters are atomic. A listener that leaves its
 * clients waiting and two frame-pumping helpers complete the set.
 */
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace qxtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace ssl = boost::asio::ssl;
namespace ws = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {
using WsMode = LoopbackServer::WsMode;
using Frame = LoopbackServer::Frame;

// Hides whether a connection uses TLS, so that one set can hold both kinds. The server calls these
// methods on the network thread, so connections need no lock for their own state.
class ConnBase {
public:
    virtual ~ConnBase() = default;
    virtual void Start() = 0;
    virtual void Send(bool text, std::string data) = 0;
    virtual void CloseWs(uint16_t code, std::string reason) = 0;
    virtual void Drop() = 0;
};
}  // namespace

struct LoopbackServer::Impl {
    // Declared ahead of the acceptor and the connections, which are bound to it, so that those
    // members are destroyed before it.
    asio::io_context io;
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor{io};
    std::thread thread;
    uint16_t port = 0;

    std::atomic<int> accepted{0}, open{0}, pings{0}, http{0};
    mutable std::mutex mutex;  // guards the fields below
    std::vector<Frame> frames;
    std::vector<LoopbackServer::HttpRequest> requests;
    std::map<std::string, std::pair<std::string, bool>> files;  // path -> (body, chunked)
    std::map<std::string, std::string> redirects;               // path -> location
    WsMode mode = WsMode::Echo;

    // Network thread only.
    bool stopping = false;
    std::set<std::shared_ptr<ConnBase>> conns;

    void Accept();
    template <typename F>
    void ForEach(F f) {
        const auto copy = conns;  // a call may end the connection
        for (const auto& c : copy) f(*c);
    }
};

namespace {

// One connection, kept alive by its entry in conns and by the Self() held in each pending handler.
// End removes the entry; the object goes once the last handler has finished.
template <bool Secure>
class Conn final : public ConnBase, public std::enable_shared_from_this<Conn<Secure>> {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    Conn(tcp::socket socket, LoopbackServer::Impl* server) requires Secure
        : ws_(std::move(socket), *server->tls),
          server_(server) {}
    Conn(tcp::socket socket, LoopbackServer::Impl* server) requires(!Secure)
        : ws_(std::move(socket)), server_(server) {}

    void Start() override {
        if constexpr (Secure) {
            // The handshake must be complete before the HTTP request can be read through the TLS
            // layer.
            ws_.next_layer().async_handshake(ssl::stream_base::server, [self = Self()](const error_code& ec) {
                if (ec) return self->End();
                self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

    void Send(bool text, std::string data) override {
        // Data sent before the upgrade is complete or after the end is dropped without an error.
        if (!open_) return;
        out_.emplace_back(text, std::move(data));
        // Beast allows one message write at a time. Of three quick sends the first starts writing,
        // and the other two wait in the queue for its handler.
        if (!writing_) DoWrite();
    }

    void CloseWs(uint16_t code, std::string reason) override {
        if (!open_) return;
        if (writing_) {  // a close frame would cut off the frames still queued
            // A second close request made during the same write replaces the first one's code and
            // reason.
            closeAfterWrites_.emplace(code, std::move(reason));
            return;
        }
        ws_.async_close(ws::close_reason(static_cast<ws::close_code>(code), reason),
                        [self = Self()](const error_code&) {
                            // With a read pending, that read fails once the connection closes and
                            // calls End itself. Outside Echo mode no read is pending, so End has
                            // to be called here.
                            if (!self->reading_) self->End();
                        });
    }

    void Drop() override {
        // Closing the socket makes pending operations complete with an error, and their handlers
        // call End a second time.
        beast::get_lowest_layer(ws_).close();
        End();
    }

private:
    std::shared_ptr<Conn> Self() { return this->shared_from_this(); }

    void ReadRequest() {
        // Reads below the WebSocket layer, since the connection is still plain HTTP until the
        // upgrade.
        http::async_read(ws_.next_layer(), buffer_, request_,
                         [self = Self()](const error_code& ec, size_t) { self->OnRequest(ec); });
    }

    void OnRequest(const error_code& ec) {
        if (ec) return End();
        if (ws::is_upgrade(request_)) {
            {
                std::lock_guard lock(server_->mutex);
                // The mode is copied once per connection, so a later SetWsMode affects only
                // upgrades still to come.
                mode_ = server_->mode;
            }
            // Beast handles control frames inside a read, so pings are counted only while a read
            // is running, which means in Echo mode.
            ws_.control_callback([server = server_](ws::frame_type kind, beast::string_view) {
                if (kind == ws::frame_type::ping) ++server->pings;
            });
            // The request has already been taken off the socket, so it is handed over instead of
            // being read again.
            ws_.async_accept(request_, [self = Self()](const error_code& e) { self->OnAccept(e); });
            return;
        }
        ServeHttp();
    }

    void OnAccept(const error_code& ec) {
        if (ec) return End();
        open_ = true;
        // Counts finished upgrades only and never goes down, unlike open, which End lowers. Plain
        // HTTP requests are counted in http.
        ++server_->accepted;
        ++server_->open;
        // In another mode nothing is read: the client's frames get no answer, and the server does
        // not notice when the client leaves.
        if (mode_ == WsMode::Echo) ReadFrame();
    }

    void ReadFrame() {
        reading_ = true;
        ws_.async_read(frameBuffer_, [self = Self()](const error_code& ec, size_t) {
            self->reading_ = false;
            if (ec) return self->End();
            const auto data = self->frameBuffer_.cdata();
            Frame frame{self->ws_.got_text(),
                        std::string(static_cast<const char*>(data.data()), data.size())};
            // A read appends to the buffer, so without this the next message would begin with the
            // bytes of this one. The data was copied into the frame above.
            self->frameBuffer_.consume(self->frameBuffer_.size());
            {
                std::lock_guard lock(self->server_->mutex);
                // Recorded before the echo goes out, so a test that has seen the echo will find
                // the frame in received().
                self->server_->frames.push_back(frame);
            }
            self->Send(frame.text, std::move(frame.data));  // the echo
            self->ReadFrame();
        });
    }

    void DoWrite() {
        writing_ = true;
        ws_.text(out_.front().first);
        // The buffer only points at the queued string, so the entry stays at the front until the
        // handler pops it. Appending to a deque does not move its elements, which lets Send add
        // more meanwhile.
        ws_.async_write(asio::buffer(out_.front().second), [self = Self()](const error_code& ec, size_t) {
            self->writing_ = false;
            if (ec) return self->End();
            self->out_.pop_front();
            if (!self->out_.empty()) {
                self->DoWrite();
            } else if (auto close = std::exchange(self->closeAfterWrites_, std::nullopt)) {
                self->CloseWs(close->first, std::move(close->second));
            }
        });
    }

    void ServeHttp() {
        ++server_->http;
        std::string path(request_.target());
        // "/a.bin?v=2" is looked up as "/a.bin", while the recorded request keeps the full target.
        // Without a "?" the whole path is used.
        path = path.substr(0, path.find('?'));
        // The write keeps only a reference to the response, so the handler below shares ownership
        // of it until the write is done.
        auto res = std::make_shared<http::response<http::string_body>>();
        res->version(request_.version());
        res->keep_alive(false);
        {
            std::lock_guard lock(server_->mutex);
            server_->requests.push_back({std::string(request_.method_string()),
                                         std::string(request_.target()),
                                         std::string(request_[http::field::content_type]), request_.body()});
            auto it = server_->files.find(path);
            auto redirect = server_->redirects.find(path);
            // For GET a redirect wins over a file at the same path. POST ignores redirects and
            // gets the file's body, or 404 if there is none; other methods get 404.
            if (request_.method() == http::verb::get && redirect != server_->redirects.end()) {
                res->result(http::status::found);
                res->set(http::field::location, redirect->second);
            } else if ((request_.method() != http::verb::get && request_.method() != http::verb::post) ||
                       it == server_->files.end()) {
                res->result(http::status::not_found);
            } else {
                res->result(http::status::ok);
                res->set(http::field::content_type, "application/octet-stream");
                res->body() = it->second.first;
                if (it->second.second) res->chunked(true);
            }
        }
        // prepare_payload would set a Content-Length in place of chunked encoding, so a chunked
        // answer goes without it and the client learns no total size.
        if (!res->chunked()) res->prepare_payload();
        http::async_write(ws_.next_layer(), *res, [self = Self(), res](const error_code&, size_t) {
            beast::get_lowest_layer(self->ws_).close();
            self->End();
        });
    }

    void End() {
        // End can run more than once for a connection, for example from Drop and then from the
        // failed read. The flag keeps the open count from falling twice, and erasing an absent
        // entry does nothing.
        if (open_) {
            open_ = false;
            --server_->open;
        }
        server_->conns.erase(Self());
    }

    ws::stream<Next> ws_;
    LoopbackServer::Impl* server_;
    beast::flat_buffer buffer_;
    beast::flat_buffer frameBuffer_;
    http::request<http::string_body> request_;
    std::deque<std::pair<bool, std::string>> out_;
    std::optional<std::pair<uint16_t, std::string>> closeAfterWrites_;
    WsMode mode_ = WsMode::Echo;
    bool open_ = false;
    bool writing_ = false;
    bool reading_ = false;
};

}  // namespace

void LoopbackServer::Impl::Accept() {
    acceptor.async_accept([this](const error_code& ec, tcp::socket socket) {
        // Returning without a new Accept ends the chain. The stopping test catches a socket
        // accepted just before the acceptor closed, whose connection would otherwise keep io.run()
        // busy and the join in Stop waiting.
        if (ec || stopping) return;
        std::shared_ptr<ConnBase> conn;
        if (tls) {
            conn = std::make_shared<Conn<true>>(std::move(socket), this);
        } else {
            conn = std::make_shared<Conn<false>>(std::move(socket), this);
        }
        // Stored before Start, so that the set owns the connection and End finds an entry to
        // remove.
        conns.insert(conn);
        conn->Start();
        Accept();
    });
}

LoopbackServer::LoopbackServer(std::optional<TestCertificate> tls) : impl_(std::make_shared<Impl>()) {
    if (!tls) return;
    impl_->tls.emplace(ssl::context::tls_server);
    error_code ec;
    impl_->tls->use_certificate_chain_file(tls->certFile.string(), ec);
    // Skipped after an error, so that the message below names the first step that failed.
    if (!ec) impl_->tls->use_private_key_file(tls->keyFile.string(), ssl::context::pem, ec);
    if (ec) ADD_FAILURE() << "the server certificate could not be loaded: " << ec.message();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

bool LoopbackServer::Start() {
    error_code ec;
    // Port 0 lets the system choose a free port, so servers running side by side do not collide.
    // The chosen number is read back after the bind.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        ADD_FAILURE() << "the loopback server could not listen: " << ec.message();
        return false;
    }
    impl_->port = impl_->acceptor.local_endpoint().port();
    // The first accept is queued before the thread starts; with no work waiting, io.run() would
    // return at once.
    impl_->Accept();
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
    return true;
}

void LoopbackServer::Stop() {
    // Covers a server that was never started or is already stopped, so the destructor can follow
    // an explicit Stop.
    if (!impl_->thread.joinable()) return;
    // The acceptor and connections belong to the network thread, so they are closed there. That
    // takes away the remaining work, io.run() returns and the join can finish.
    asio::post(impl_->io, [impl = impl_.get()] {
        impl->stopping = true;
        error_code ec;
        impl->acceptor.close(ec);
        impl->ForEach([](ConnBase& c) { c.Drop(); });
        impl->conns.clear();
    });
    impl_->thread.join();
}

uint16_t LoopbackServer::port() const {
    return impl_->port;
}

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void LoopbackServer::SetWsMode(WsMode mode) {
    std::lock_guard lock(impl_->mutex);
    impl_->mode = mode;
}

void LoopbackServer::SetFile(const std::string& path, std::string body, bool chunked) {
    std::lock_guard lock(impl_->mutex);
    impl_->files[path] = {std::move(body), chunked};
}

void LoopbackServer::SetRedirect(const std::string& path, std::string location) {
    std::lock_guard lock(impl_->mutex);
    impl_->redirects[path] = std::move(location);
}

void LoopbackServer::SendText(std::string text) {
    // The text is moved into the posted step because this call returns before it runs. It goes to
    // the connections open at that later moment, each with its own copy.
    asio::post(impl_->io, [impl = impl_.get(), text = std::move(text)] {
        impl->ForEach([&](ConnBase& c) { c.Send(true, text); });
    });
}

void LoopbackServer::SendBinary(engine::Bytes bytes) {
    asio::post(impl_->io, [impl = impl_.get(), data = std::string(bytes.begin(), bytes.end())] {
        impl->ForEach([&](ConnBase& c) { c.Send(false, data); });
    });
}

void LoopbackServer::CloseConnections(uint16_t code, std::string reason) {
    asio::post(impl_->io, [impl = impl_.get(), code, reason = std::move(reason)] {
        impl->ForEach([&](ConnBase& c) { c.CloseWs(code, reason); });
    });
}

void LoopbackServer::DropConnections() {
    asio::post(impl_->io, [impl = impl_.get()] { impl->ForEach([](ConnBase& c) { c.Drop(); }); });
}

int LoopbackServer::acceptedCount() const {
    return impl_->accepted;
}
int LoopbackServer::openCount() const {
    return impl_->open;
}
int LoopbackServer::pingCount() const {
    return impl_->pings;
}
int LoopbackServer::httpCount() const {
    return impl_->http;
}

std::vector<LoopbackServer::HttpRequest> LoopbackServer::httpRequests() const {
    // Returns a copy made under the lock, as the network thread may add requests while the test
    // looks at the result.
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::vector<LoopbackServer::Frame> LoopbackServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

// Listens but accepts nothing here. The system completes TCP connections into the backlog by
// itself, so a client connects and then waits for an answer, which suits timeout tests.
UnansweredListener::UnansweredListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The checks run left to right and stop at the first failure. sin_port is still 0 at the bind,
    // so getsockname must come last to fetch the port the system chose.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd_, 16) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ADD_FAILURE() << "the unanswered listener could not listen";
        return;
    }
    port_ = ntohs(addr.sin_port);
}

UnansweredListener::~UnansweredListener() {
    if (fd_ >= 0) ::close(fd_);
}

std::string UnansweredListener::Url(std::string_view scheme, std::string_view path) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Steps the host until the condition holds or the time is up. The condition is tested before the
// deadline, so a zero timeout still checks it once, without stepping a frame.
bool PumpUntil(engine::Host& host, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // The timeout counts real time, not the 1/60 given to each step. With at least 2 ms of
        // sleep per round, one second allows at most 500 steps, or about 8.3 seconds of stepped
        // time.
        host.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PumpFor(engine::Host& host, std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    // There is no early exit, which suits checks that something does not happen. A duration of
    // zero steps no frame.
    while (std::chrono::steady_clock::now() < deadline) {
        host.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace qxtest
