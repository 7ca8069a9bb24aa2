// The development peer's logins and replies, beside a bare TLS WebSocket
// server started in the same run.
//
// Set up once for the program: the peer (quorlantix-game-server) as a child
// process with its own data folder and its default game settings, its log
// in that folder and its standard output sent to standard error; and, in this
// process, a bare server on Boost.Beast with the peer's own certificate and
// key, one network thread like the peer, that answers every message with a
// canned text. Clients are synchronous Beast clients over TLS trusting the
// peer's authority, one thread per connection, TCP_NODELAY set as the
// project's client sets it.
//
// - BM_Login/connections:N: every connection sends the login of its own
//   device (a start, so each login writes its count) and reads the reply,
//   kLoginsPerBatch times; a peer batch and a bare batch alternate, each side
//   going first every other time. The bare server's canned reply is the
//   peer's own first login reply (configuration and game settings included),
//   byte for byte. Counters: peer_per_s and bare_per_s, logins a second of
//   wall time over the run; x_bare, the median over the batch pairs of the
//   peer's rate over the bare server's (goal: at least 0.25).
// - BM_RoundTrip_Peer: the stored preferences asked for (a request of 40
//   bytes) by a player who uploaded 1 KiB of them, then by one who uploaded
//   6 KiB, each on its own logged-in connection; the replies are a little
//   longer than the uploads.
// - BM_RoundTrip_Bare/nodelay:1|0: the bare server answering 1 KiB, then
//   6 KiB; with 0 neither its accepted socket nor the client sets
//   TCP_NODELAY, as every socket was before, so Nagle's algorithm meets the
//   delayed acknowledgement.
//   Counters: rtt_1k_us and rtt_6k_us, the mean round trips in microseconds
//   of wall time; x_1k, the 6 KiB mean over the 1 KiB mean (goal: at most 2).
//
// Only the results reach standard output.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "tools/game-server/process/GameServerProcess.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
namespace ws = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr int kLoginsPerBatch = 20;  // per connection
constexpr size_t kSmallReply = 1024;
constexpr size_t kLargeReply = 6 * 1024;
enum class NoDelay { On, Off };

std::string LoginText(int device) {
    return R"({"type":"C2S_reg_login","data":{"pg":"com.quorlantix.game","crypt_info":{"aid":"bench-device-)" +
           std::to_string(device) + R"("}}})";
}

// A preferences upload of one field `bytes` long.
std::string PreferencesText(size_t bytes) {
    return R"({"type":"C2S_preferences","data":{"note":")" + std::string(bytes, 'p') + R"("}})";
}

const std::string kGetPreferences = R"({"type":"C2S_get_preference","data":{}})";

// ---- the bare server ----

class BareServer {
public:
    BareServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile, NoDelay noDelay)
        : tls_(ssl::context::tls_server), noDelay_(noDelay) {
        tls_.use_certificate_chain_file(certFile.string());
        tls_.use_private_key_file(keyFile.string(), ssl::context::pem);
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(asio::socket_base::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~BareServer() {
        asio::post(io_, [this] {
            error_code ec;
            acceptor_.close(ec);
            io_.stop();
        });
        thread_.join();
    }
    BareServer(const BareServer&) = delete;
    BareServer& operator=(const BareServer&) = delete;

    uint16_t port() const { return port_; }
    // The login reply; a message that is a number asks for that many bytes instead.
    void SetLoginReply(std::string text) {
        asio::post(io_, [this, text = std::move(text)]() mutable { loginReply_ = std::move(text); });
    }

private:
    struct Session : std::enable_shared_from_this<Session> {
        ws::stream<beast::ssl_stream<beast::tcp_stream>> stream;
        BareServer& server;
        beast::flat_buffer buffer;
        std::string reply;
        Session(tcp::socket socket, BareServer& owner) : stream(std::move(socket), owner.tls_), server(owner) {}

        void Start() {
            stream.next_layer().async_handshake(ssl::stream_base::server, [self = shared_from_this()](error_code ec) {
                if (ec) return;
                self->stream.async_accept([self](error_code e) {
                    if (!e) self->Read();
                });
            });
        }
        void Read() {
            stream.async_read(buffer, [self = shared_from_this()](error_code ec, size_t) {
                if (ec) return;
                const std::string text = beast::buffers_to_string(self->buffer.cdata());
                self->buffer.consume(self->buffer.size());
                const bool sized = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; });
                self->reply = sized ? std::string(std::stoul(text), 'r') : self->server.loginReply_;
                self->stream.text(true);
                self->stream.async_write(asio::buffer(self->reply), [self](error_code e, size_t) {
                    if (!e) self->Read();
                });
            });
        }
    };

    void Accept() {
        acceptor_.async_accept([this](error_code ec, tcp::socket socket) {
            if (ec) return;
            error_code ignored;
            if (noDelay_ == NoDelay::On) socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<Session>(std::move(socket), *this)->Start();
            Accept();
        });
    }

    asio::io_context io_;
    ssl::context tls_;
    tcp::acceptor acceptor_{io_};
    NoDelay noDelay_;
    uint16_t port_ = 0;
    std::string loginReply_;
    std::thread thread_;
};

// ---- the client ----

class Client {
public:
    Client(uint16_t port, const std::filesystem::path& caFile, NoDelay noDelay)
        : tls_(ssl::context::tls_client), stream_(io_, tls_) {
        tls_.load_verify_file(caFile.string());
        tls_.set_verify_mode(ssl::verify_peer);
        stream_.next_layer().set_verify_callback(ssl::host_name_verification("localhost"));
        SSL_set_tlsext_host_name(stream_.next_layer().native_handle(), "localhost");
        auto& socket = beast::get_lowest_layer(stream_);
        socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        if (noDelay == NoDelay::On) socket.set_option(tcp::no_delay(true));
        stream_.next_layer().handshake(ssl::stream_base::client);
        stream_.handshake("localhost:" + std::to_string(port), "/8006/");
        stream_.text(true);
    }
    // Sends the text and returns the reply; empty when the connection failed.
    std::string Ask(const std::string& text) {
        error_code ec;
        stream_.write(asio::buffer(text), ec);
        if (ec) return {};
        beast::flat_buffer buffer;
        stream_.read(buffer, ec);
        if (ec) return {};
        return beast::buffers_to_string(buffer.cdata());
    }

private:
    asio::io_context io_;
    ssl::context tls_;
    ws::stream<beast::ssl_stream<tcp::socket>> stream_;
};

// ---- the set-up shared by the benchmarks ----

struct Setup {
    std::filesystem::path scratch;  // removed at the end
    std::filesystem::path folder;   // the peer's data
    std::unique_ptr<ProjectTools::GameServerProcess> peer;
    std::unique_ptr<BareServer> bare;
    std::unique_ptr<BareServer> bareWithDelay;
    std::string loginReply;
    std::string failure;

    Setup() {
        char pattern[] = "/tmp/qx-bench-game-server-XXXXXX";
        if (!mkdtemp(pattern)) {
            failure = "no temporary folder";
            return;
        }
        scratch = pattern;
        // The runner's port file lands beside the data folder, so inside the scratch folder too.
        folder = scratch / "peer";
        peer = std::make_unique<ProjectTools::GameServerProcess>(QX_GAME_SERVER_EXECUTABLE, folder);
        if (!peer->Start({"--log", (folder / "peer.log").string()})) {
            failure = "the peer did not start";
            return;
        }
        try {
            bare = std::make_unique<BareServer>(folder / "server.pem", folder / "server-key.pem", NoDelay::On);
            bareWithDelay = std::make_unique<BareServer>(folder / "server.pem", folder / "server-key.pem", NoDelay::Off);
            Client first(peer->port(), peer->caFile(), NoDelay::On);
            loginReply = first.Ask(LoginText(-1));
        } catch (const std::exception& e) {
            failure = std::string("set-up failed: ") + e.what();
            return;
        }
        if (loginReply.find("S2C_reg_login") == std::string::npos) failure = "the peer gave no login reply";
        bare->SetLoginReply(loginReply);
    }
    ~Setup() {
        bare.reset();
        bareWithDelay.reset();
        if (peer) peer->Stop();
        std::error_code ec;
        if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

bool Ready(benchmark::State& state) {
    const Setup& s = Shared();
    if (s.failure.empty()) return true;
    state.SkipWithError(s.failure.c_str());
    return false;
}

// Every connection makes kLoginsPerBatch logins at once; the batch's wall seconds, or none on a failure.
std::optional<double> LoginBatch(std::vector<std::unique_ptr<Client>>& clients) {
    std::vector<char> ok(clients.size(), 1);
    auto run = [&](size_t index) {
        const std::string login = LoginText(static_cast<int>(index));
        for (int i = 0; i < kLoginsPerBatch; ++i)
            if (clients[index]->Ask(login).find("S2C_reg_login") == std::string::npos) ok[index] = 0;
    };
    const auto start = Clock::now();
    if (clients.size() == 1) {
        run(0);
    } else {
        std::vector<std::thread> threads;
        for (size_t i = 0; i < clients.size(); ++i) threads.emplace_back(run, i);
        for (auto& thread : threads) thread.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return std::nullopt;
    return seconds;
}

void BM_Login(benchmark::State& state) {
    if (!Ready(state)) return;
    Setup& s = Shared();
    const auto connections = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<Client>> peerClients;
    std::vector<std::unique_ptr<Client>> bareClients;
    for (size_t i = 0; i < connections; ++i) {
        peerClients.push_back(std::make_unique<Client>(s.peer->port(), s.peer->caFile(), NoDelay::On));
        bareClients.push_back(std::make_unique<Client>(s.bare->port(), s.peer->caFile(), NoDelay::On));
    }
    double peerSeconds = 0;
    double bareSeconds = 0;
    std::vector<double> ratios;
    int64_t pairs = 0;
    for (auto _ : state) {
        std::optional<double> peerTime;
        std::optional<double> bareTime;
        if (pairs++ % 2 == 0) {
            peerTime = LoginBatch(peerClients);
            bareTime = LoginBatch(bareClients);
        } else {
            bareTime = LoginBatch(bareClients);
            peerTime = LoginBatch(peerClients);
        }
        if (!peerTime || !bareTime) {
            state.SkipWithError("a login failed");
            return;
        }
        peerSeconds += *peerTime;
        bareSeconds += *bareTime;
        ratios.push_back(*bareTime / *peerTime);  // rates are inverse to times
    }
    const double logins = static_cast<double>(pairs) * kLoginsPerBatch * static_cast<double>(connections);
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    state.counters["peer_per_s"] = logins / peerSeconds;
    state.counters["bare_per_s"] = logins / bareSeconds;
    state.counters["x_bare"] = ratios[ratios.size() / 2];
    state.counters["reply_bytes"] = static_cast<double>(s.loginReply.size());
}
BENCHMARK(BM_Login)->ArgName("connections")->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// One small and one large round trip per iteration.
template <typename Ask>
void RoundTrips(benchmark::State& state, Ask ask) {
    double small = 0;
    double large = 0;
    int64_t trips = 0;
    for (auto _ : state) {
        for (const size_t bytes : {kSmallReply, kLargeReply}) {
            const auto start = Clock::now();
            const size_t got = ask(bytes);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (got < bytes) {
                state.SkipWithError("a reply was short or missing");
                return;
            }
            (bytes == kSmallReply ? small : large) += seconds;
        }
        ++trips;
    }
    state.counters["rtt_1k_us"] = small / static_cast<double>(trips) * 1e6;
    state.counters["rtt_6k_us"] = large / static_cast<double>(trips) * 1e6;
    state.counters["x_1k"] = large / small;
}

// Two players, one whose stored preferences make a 1 KiB reply and one whose make 6 KiB.
void BM_RoundTrip_Peer(benchmark::State& state) {
    if (!Ready(state)) return;
    Setup& s = Shared();
    Client small(s.peer->port(), s.peer->caFile(), NoDelay::On);
    Client large(s.peer->port(), s.peer->caFile(), NoDelay::On);
    const bool ready = small.Ask(LoginText(-2)).find("S2C_reg_login") != std::string::npos &&
                       large.Ask(LoginText(-3)).find("S2C_reg_login") != std::string::npos &&
                       small.Ask(PreferencesText(kSmallReply)).find("S2C_preferences") != std::string::npos &&
                       large.Ask(PreferencesText(kLargeReply)).find("S2C_preferences") != std::string::npos;
    if (!ready) {
        state.SkipWithError("no login or upload");
        return;
    }
    RoundTrips(state, [&](size_t bytes) {
        const std::string reply = (bytes == kSmallReply ? small : large).Ask(kGetPreferences);
        return reply.find("S2C_get_preference") == std::string::npos ? size_t{0} : reply.size();
    });
}
BENCHMARK(BM_RoundTrip_Peer)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RoundTrip_Bare(benchmark::State& state) {
    if (!Ready(state)) return;
    Setup& s = Shared();
    const NoDelay noDelay = state.range(0) != 0 ? NoDelay::On : NoDelay::Off;
    BareServer& server = noDelay == NoDelay::On ? *s.bare : *s.bareWithDelay;
    Client client(server.port(), s.peer->caFile(), noDelay);
    RoundTrips(state, [&](size_t bytes) { return client.Ask(std::to_string(bytes)).size(); });
}
BENCHMARK(BM_RoundTrip_Bare)->ArgName("nodelay")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
