/*
 * Turns Beast's asynchronous network calls into blocking ones: a step is started as an async
 * operation, and Run drives the client's own io_context until it completes or the wait bound
 * passes. Secure builds the stream and brings up TCP and TLS; Handshake adds the WebSocket upgrade
 * on top of that, while Get speaks HTTP directly on the TLS layer. SendText, SendBinary and Read
 * work on the stream that Connect left behind and fail at once when there is none.
 */
#include "PeerClient.h"

#include <chrono>
#include <memory>
#include <optional>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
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
// Waiting on a real socket, not a timed assertion: the bound only keeps a
// broken server from hanging the run.
constexpr auto kWaitBound = std::chrono::seconds(10);
}

struct PeerClient::Impl {
    // Members are destroyed in reverse order, so the stream goes before the TLS context and the
    // loop it was built on. Keep the stream last.
    asio::io_context io;
    ssl::context tls{ssl::context::tls_client};
    std::optional<ws::stream<beast::ssl_stream<beast::tcp_stream>>> stream;

    // Runs the loop until `done` or the bound.
    template <typename Start>
    error_code Run(Start start) {
        // Shared with the handler, which may run after a timed-out wait has returned.
        auto result = std::make_shared<std::optional<error_code>>();
        // The trailing pack lets one handler serve operations that report just an error, such as a
        // handshake, and those that add a byte count, such as a read or write.
        start([result](const error_code& ec, auto&&...) { *result = ec; });
        // A loop that ran out of work in the previous call stays stopped, and would return at once
        // without this restart.
        io.restart();
        const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
        // One operation can take many handler runs, so the loop goes on until the result is set. A
        // return of 0 means the deadline passed or no work is left.
        while (!*result && std::chrono::steady_clock::now() < deadline && io.run_one_until(deadline) > 0) {
        }
        if (!*result) {
            // Closing the socket aborts the pending operation, and the short run lets its handler
            // finish while the caller's buffers and captured references still exist.
            if (stream) beast::get_lowest_layer(*stream).close();
            io.restart();
            io.run_for(std::chrono::milliseconds(200));
            return asio::error::timed_out;
        }
        return **result;
    }

    // The TCP connection and the TLS handshake.
    bool Secure(uint16_t port, const std::filesystem::path& caFile) {
        error_code ec;
        tls.load_verify_file(caFile.string(), ec);
        if (ec) return false;
        tls.set_verify_mode(ssl::verify_peer);
        stream.emplace(io, tls);
        // The authority file alone would admit a certificate issued for another name; this
        // callback also ties it to "localhost", since the connection itself goes to a bare
        // address.
        stream->next_layer().set_verify_callback(ssl::host_name_verification("localhost"));
        if (!SSL_set_tlsext_host_name(stream->next_layer().native_handle(), "localhost")) return false;
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
        // Run returns an error code that converts to true on failure, so a true result here means
        // that no connection was made.
        if (Run([&](auto done) { beast::get_lowest_layer(*stream).async_connect(endpoint, done); })) return false;
        return !Run([&](auto done) { stream->next_layer().async_handshake(ssl::stream_base::client, done); });
    }

    bool Handshake(uint16_t port, const std::filesystem::path& caFile, const std::string& path,
                   ws::response_type* response) {
        if (!Secure(port, caFile)) return false;
        error_code ec;
        const std::string host = "localhost:" + std::to_string(port);
        // With a response given, Beast stores the server's answer in it even when the upgrade is
        // declined, which is how UpgradeStatus gets its number.
        ec = response ? Run([&](auto done) { stream->async_handshake(*response, host, path, done); })
                      : Run([&](auto done) { stream->async_handshake(host, path, done); });
        return !ec;
    }
};

PeerClient::PeerClient() : impl_(std::make_unique<Impl>()) {}

PeerClient::~PeerClient() {
    if (impl_->stream) {
        error_code ec;
        beast::get_lowest_layer(*impl_->stream).socket().close(ec);
    }
}

bool PeerClient::Connect(uint16_t port, const std::filesystem::path& caFile, const std::string& path) {
    return impl_->Handshake(port, caFile, path, nullptr);
}

int PeerClient::UpgradeStatus(uint16_t port, const std::filesystem::path& caFile, const std::string& path) {
    PeerClient client;
    ws::response_type response;
    // The result is ignored because a declined upgrade is an answer as well: its status is in the
    // response.
    client.impl_->Handshake(port, caFile, path, &response);
    return static_cast<int>(response.result_int());
}

PeerClient::HttpReply PeerClient::Get(uint16_t port, const std::filesystem::path& caFile, const std::string& target) {
    PeerClient client;
    HttpReply reply;
    Impl& impl = *client.impl_;
    if (!impl.Secure(port, caFile)) return reply;
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "localhost:" + std::to_string(port));
    if (impl.Run([&](auto done) { http::async_write(impl.stream->next_layer(), request, done); })) return reply;
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    // A failed or partial read returns the untouched reply, so its status stays 0 and its body
    // empty.
    if (impl.Run([&](auto done) { http::async_read(impl.stream->next_layer(), buffer, response, done); }))
        return reply;
    reply.status = static_cast<int>(response.result_int());
    reply.body = std::move(response.body());
    return reply;
}

bool PeerClient::SendText(const std::string& json) {
    if (!impl_->stream) return false;
    // The text or binary mode stays set on the stream between messages, so both senders set it
    // before they write.
    impl_->stream->text(true);
    return !impl_->Run([&](auto done) { impl_->stream->async_write(asio::buffer(json), done); });
}

bool PeerClient::SendBinary(const std::string& bytes) {
    if (!impl_->stream) return false;
    impl_->stream->binary(true);
    return !impl_->Run([&](auto done) { impl_->stream->async_write(asio::buffer(bytes), done); });
}

PeerClient::Frame PeerClient::Read() {
    Frame frame;
    if (!impl_->stream) return frame;
    beast::flat_buffer buffer;
    if (impl_->Run([&](auto done) { impl_->stream->async_read(buffer, done); })) return frame;
    frame.received = true;
    frame.text = impl_->stream->got_text();
    frame.data = beast::buffers_to_string(buffer.cdata());
    return frame;
}

}  // namespace qxtest
