#include "tools/game-server/GameServer.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "tools/game-server/AvatarPictures.h"
#include "tools/game-server/ContentAnswer.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"
#include "tools/game-server/LoginDays.h"
#include "tools/game-server/ServerCertificates.h"

namespace ProjectTools {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace ssl = boost::asio::ssl;
namespace ws = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;
using ZendricCore::JsonEncryptUtil;

namespace {

constexpr size_t kMaxMessageBytes = 1 << 20;
constexpr auto kTimerCheckPeriod = std::chrono::seconds(1);
// A type no client registers, for the unknown-type fault.
constexpr std::string_view kUnknownType = "S2C_no_such_message";

// "/8006/" and "/8056/" are the game's paths; a client that joins a base URL
// ending in "/" with its path asks for "//8006/", which is the same path.
bool IsGamePath(std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    std::string collapsed;
    for (const char ch : path)
        if (ch != '/' || collapsed.empty() || collapsed.back() != '/') collapsed += ch;
    return collapsed == "/8006/" || collapsed == "/8056/";
}

class Connection {
public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    // One frame: text, or binary bytes.
    virtual void Send(bool text, std::string data) = 0;
    virtual void Drop() = 0;
    virtual bool LoggedIn() const = 0;
    virtual bool LastRequestWasText() const = 0;
    virtual void CheckTimers() = 0;
};

bool FileTableFull(const error_code& ec) {
    return ec == boost::system::errc::too_many_files_open || ec == boost::system::errc::too_many_files_open_in_system;
}

}  // namespace

struct GameServer::Impl {
    GameServerOptions options;
    std::optional<ServerCertificates> certificates;
    std::filesystem::path caFile;

    asio::io_context io;
    std::optional<ssl::context> tls;
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
    std::vector<uint16_t> boundPorts;
    std::thread thread;
    asio::steady_timer timerCheck{io};
    std::vector<std::unique_ptr<asio::steady_timer>> acceptPauses;  // one per acceptor
    std::optional<GameServerLog> log;
    std::atomic<size_t> openConnections{0};
    std::atomic<size_t> largestSendQueue{0};

    // Network thread only.
    GameServerStore store;
    std::optional<GameServerAnswers> answers;
    std::set<std::shared_ptr<Connection>> connections;
    std::set<std::shared_ptr<asio::steady_timer>> delayedReplies;
    size_t failedAccepts = 0;  // since the last accept that succeeded
    size_t acceptsFailedAsFullTable = 0;  // of options.acceptsFailingAsFullTable
    std::optional<std::string> switchFileText;  // as last read from options.contentSwitchFile
    bool stopping = false;

    // The switches, set from any thread.
    struct Switches {
        std::map<std::string, std::string> errorTexts;
        std::map<std::string, ReplyFault> faults;
        std::chrono::milliseconds delay{0};
        ReplyFraming framing = ReplyFraming::LikeRequest;
        int closeAfter = 0;
        uint16_t refusedPort = 0;
        ContentSwitches content;
    };
    mutable std::mutex mutex;
    Switches switches;

    Switches CurrentSwitches() const {
        std::lock_guard lock(mutex);
        return switches;
    }

    void Accept(size_t index);
    void OnAccepted(size_t index, error_code ec, tcp::socket socket);
    void SendWithoutDelay(tcp::socket& socket);
    void Opened(std::shared_ptr<Connection> conn);
    void Closed(const std::shared_ptr<Connection>& conn);
    void NoteSendQueue(size_t bytes);
    void ScheduleTimerCheck();
    // The content switches after the switch file's latest change.
    ContentSwitches ContentSwitchesNow();
    // The frames of one reply after the switches; none when it is dropped.
    std::optional<std::pair<bool, std::string>> Encode(const GameServerAnswers::Reply& reply, bool requestWasText,
                                                       const Switches& now) const;
};

namespace {

template <bool Secure>
class Conn final : public Connection, public std::enable_shared_from_this<Conn<Secure>> {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    Conn(tcp::socket socket, GameServer::Impl* server) requires Secure
        : ws_(std::move(socket), *server->tls), server_(server), pause_(server->io) {}
    Conn(tcp::socket socket, GameServer::Impl* server) requires(!Secure)
        : ws_(std::move(socket)), server_(server), pause_(server->io) {}

    void Start() override {
        if constexpr (Secure) {
            beast::get_lowest_layer(ws_).expires_after(server_->options.tlsHandshakeTimeout);
            ws_.next_layer().async_handshake(ssl::stream_base::server, [self = Self()](const error_code& ec) {
                if (ec) return self->End();
                self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

    void Send(bool text, std::string data) override {
        if (!open_) return;
        if (queuedBytes_ >= 2 * server_->options.sendQueueBytes) {
            server_->log->Warning("closing a connection that does not read its replies (" +
                                  std::to_string(queuedBytes_) + " bytes waiting)");
            return Drop();
        }
        queuedBytes_ += data.size();
        server_->NoteSendQueue(queuedBytes_);
        out_.emplace_back(text, std::move(data));
        if (!writing_) DoWrite();
    }

    void Drop() override {
        pause_.cancel();
        error_code ec;
        beast::get_lowest_layer(ws_).socket().close(ec);
        End();
    }

    bool LoggedIn() const override { return open_ && !session_.uid.empty(); }
    bool LastRequestWasText() const override { return lastWasText_; }

    void CheckTimers() override {
        if (!LoggedIn()) return;
        const auto switches = server_->CurrentSwitches();
        for (const auto& notice : server_->answers->DueTimers(session_)) {
            const std::optional<size_t> sent = Reply(notice, switches);
            if (!server_->log->debugOn()) continue;
            server_->log->Debug(sent ? "sending " + notice.type + " (" + std::to_string(*sent) + " bytes)"
                                     : "dropped " + notice.type);
        }
    }

private:
    std::shared_ptr<Conn> Self() { return this->shared_from_this(); }

    void ReadRequest() {
        beast::get_lowest_layer(ws_).expires_after(server_->options.upgradeTimeout);
        http::async_read(ws_.next_layer(), buffer_, request_,
                         [self = Self()](const error_code& ec, size_t) { self->OnRequest(ec); });
    }

    void OnRequest(const error_code& ec) {
        if (ec) return End();
        const std::string_view target(request_.target().data(), request_.target().size());
        if (!ws::is_upgrade(request_) && request_.method() == http::verb::get &&
            !server_->options.contentFolder.empty() && ContentAnswer::IsContentTarget(target))
            return ServeContent(target);
        if (!ws::is_upgrade(request_) && request_.method() == http::verb::get &&
            AvatarPictures::IsAvatarTarget(target))
            return ServeAvatar(target);
        if (!ws::is_upgrade(request_) || !IsGamePath(target)) return NotFound();
        ws_.read_message_max(kMaxMessageBytes);
        // From here the WebSocket's own timer watches the connection.
        beast::get_lowest_layer(ws_).expires_never();
        ws::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = server_->options.upgradeTimeout;
        timeouts.idle_timeout = server_->options.idleTimeout;
        timeouts.keep_alive_pings = true;
        ws_.set_option(timeouts);
        ws_.async_accept(request_, [self = Self()](const error_code& e) {
            if (e) return self->End();
            self->open_ = true;
            self->ReadFrame();
        });
    }

    void NotFound() {
        server_->log->Info("refused a request for another path");
        auto res = std::make_shared<http::response<http::string_body>>(http::status::not_found, request_.version());
        res->keep_alive(false);
        res->body() = "not found";
        res->prepare_payload();
        beast::get_lowest_layer(ws_).expires_after(server_->options.upgradeTimeout);
        http::async_write(ws_.next_layer(), *res, [self = Self(), res](const error_code&, size_t) { self->Drop(); });
    }

    // The answer goes out as written here, not through Beast's serializer, so
    // that a truncated body can announce more than it sends.
    void ServeContent(std::string_view target) {
        const ContentAnswer answer = AnswerContent(target, server_->options.contentFolder,
                                                   server_->ContentSwitchesNow(),
                                                   server_->options.maxContentFileBytes);
        const std::string line = "content '" + answer.shownPath + "': " + std::to_string(answer.status) + " (" +
                                 std::to_string(answer.body.size()) + " bytes" +
                                 (answer.bytesSent < answer.body.size()
                                      ? ", cut after " + std::to_string(answer.bytesSent)
                                      : std::string()) +
                                 (answer.pace == ContentAnswer::Pace::InPieces ? ", slowly)" : ")");
        if (!answer.refusal.empty()) {
            server_->log->Warning(line + ", refused: " + answer.refusal);
        } else {
            server_->log->Debug(line);
        }
        SendAnswer(answer, "application/octet-stream");
    }

    void ServeAvatar(std::string_view target) {
        ContentAnswer answer;
        if (std::optional<std::string> picture = AvatarPictures::Picture(target)) {
            answer.status = 200;
            answer.body = std::move(*picture);
        }
        answer.bytesSent = answer.body.size();
        server_->log->Debug("avatar: " + std::to_string(answer.status) + " (" + std::to_string(answer.body.size()) +
                            " bytes)");
        SendAnswer(answer, "image/png");
    }

    // Sends the answer's head and body (`contentType` for a 200, plain text otherwise).
    void SendAnswer(const ContentAnswer& answer, std::string_view contentType) {
        const auto status = http::int_to_status(static_cast<unsigned>(answer.status));
        contentOut_ = "HTTP/1.1 " + std::to_string(answer.status) + " " + std::string(http::obsolete_reason(status)) +
                      "\r\nContent-Type: " + std::string(answer.status == 200 ? contentType : "text/plain") +
                      "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                      "\r\nConnection: close\r\n\r\n";
        const size_t headBytes = contentOut_.size();
        contentOut_.append(answer.body, 0, answer.bytesSent);
        contentCut_ = answer.bytesSent < answer.body.size();
        if (answer.pace == ContentAnswer::Pace::AtOnce) return WriteContent(0, contentOut_.size());
        WriteContent(0, headBytes);
    }

    // Writes contentOut_[from, from + bytes), then the next piece after the
    // pause when the body is paced, then ends the connection.
    void WriteContent(size_t from, size_t bytes) {
        beast::get_lowest_layer(ws_).expires_after(server_->options.contentWriteTimeout);
        asio::async_write(ws_.next_layer(), asio::buffer(contentOut_.data() + from, bytes),
                          [self = Self(), next = from + bytes](const error_code& ec, size_t) {
                              if (ec) return self->Drop();
                              if (next < self->contentOut_.size()) return self->PauseBeforePiece(next);
                              self->EndContent();
                          });
    }

    void PauseBeforePiece(size_t from) {
        pause_.expires_after(server_->options.slowPause);
        pause_.async_wait([self = Self(), from](const error_code& ec) {
            if (ec) return;
            const size_t piece = std::max<size_t>(1, self->server_->options.slowPieceBytes);
            self->WriteContent(from, std::min(piece, self->contentOut_.size() - from));
        });
    }

    // A whole answer is followed by the end of the stream, a cut one by a
    // bare close, which the client sees as an interrupted transfer.
    void EndContent() {
        error_code ignored;
        if (!contentCut_) beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_send, ignored);
        Drop();
    }

    void ReadFrame() {
        ws_.async_read(frame_, [self = Self()](const error_code& ec, size_t) {
            if (ec) return self->End();
            self->OnFrame();
            self->ReadNextUnlessFull();
        });
    }

    // A client that does not read its replies is not read from either, so its
    // requests wait in its own socket rather than as replies in the peer.
    void ReadNextUnlessFull() {
        if (!open_ || closing_) return;
        if (queuedBytes_ >= server_->options.sendQueueBytes) {
            readPaused_ = true;
            return;
        }
        readPaused_ = false;
        ReadFrame();
    }

    void OnFrame() {
        const auto bytes = frame_.cdata();
        const bool text = ws_.got_text();
        std::optional<std::string> json;
        if (text) {
            json.emplace(static_cast<const char*>(bytes.data()), bytes.size());
        } else {
            json = JsonEncryptUtil::DecodeBinaryFrame(
                std::span<const uint8_t>(static_cast<const uint8_t*>(bytes.data()), bytes.size()));
        }
        const size_t size = bytes.size();
        frame_.consume(frame_.size());
        lastWasText_ = text;
        ++received_;
        const auto switches = server_->CurrentSwitches();
        const auto heardAs = [&] { return std::to_string(size) + " bytes, " + (text ? "text" : "binary"); };
        if (!json) {
            server_->log->Warning("refused a binary frame that does not decode (" + heardAs() + ")");
        } else {
            // One parse, one line: the message with its replies, or its refusal.
            GameServerAnswers::Heard heard;
            const auto replies = server_->answers->Answer(session_, *json, &heard);
            std::string line;
            if (!heard.refusal.empty()) {
                line = "refused " + (heard.type.empty() ? std::string("a message") : std::string(heard.type)) + " (" +
                       heardAs() + "): " + std::string(heard.refusal);
            } else if (server_->log->debugOn()) {
                line = "received " + std::string(heard.type) + " (" + heardAs() + ")";
            }
            for (const auto& reply : replies) {
                const std::optional<size_t> sent = Reply(reply, switches);
                if (line.empty()) continue;
                line += sent ? ", sending " + reply.type + " (" + std::to_string(*sent) + " bytes)"
                             : ", dropped " + reply.type;
            }
            if (!heard.refusal.empty()) {
                server_->log->Warning(line);
            } else if (!line.empty()) {
                server_->log->Debug(line);
            }
        }
        if (switches.closeAfter > 0 && received_ >= switches.closeAfter) CloseAfterWrites();
    }

    // Sends the reply, at once or after the delay switch; the bytes of its
    // frame, or none when it is dropped. The caller writes the log line.
    std::optional<size_t> Reply(const GameServerAnswers::Reply& reply, const GameServer::Impl::Switches& switches) {
        auto frame = server_->Encode(reply, lastWasText_, switches);
        if (!frame) return std::nullopt;
        const size_t bytes = frame->second.size();
        if (switches.delay.count() <= 0) {
            Send(frame->first, std::move(frame->second));
            return bytes;
        }
        auto timer = std::make_shared<asio::steady_timer>(server_->io, switches.delay);
        server_->delayedReplies.insert(timer);
        timer->async_wait([self = Self(), timer, frame = std::move(*frame)](const error_code& ec) mutable {
            self->server_->delayedReplies.erase(timer);
            if (!ec) self->Send(frame.first, std::move(frame.second));
        });
        return bytes;
    }

    void DoWrite() {
        writing_ = true;
        ws_.text(out_.front().first);
        ws_.async_write(asio::buffer(out_.front().second), [self = Self()](const error_code& ec, size_t) {
            self->writing_ = false;
            if (ec) return self->End();
            self->queuedBytes_ -= self->out_.front().second.size();
            self->out_.pop_front();
            if (self->readPaused_ && self->queuedBytes_ < self->server_->options.sendQueueBytes / 2)
                self->ReadNextUnlessFull();
            if (!self->out_.empty()) return self->DoWrite();
            if (self->closing_) self->CloseNow();
        });
    }

    // A close frame now would cut off the replies still queued.
    void CloseAfterWrites() {
        closing_ = true;
        if (!writing_) CloseNow();
    }

    void CloseNow() {
        server_->log->Info("closing a connection after " + std::to_string(received_) + " messages");
        ws_.async_close(ws::close_code::normal, [self = Self()](const error_code&) { self->Drop(); });
    }

    void End() {
        open_ = false;
        server_->Closed(Self());
    }

    ws::stream<Next> ws_;
    GameServer::Impl* server_;
    beast::flat_buffer buffer_;
    beast::flat_buffer frame_;
    http::request<http::string_body> request_;
    asio::steady_timer pause_;  // before each piece of a slow content body
    std::string contentOut_;    // the content answer, head and the body bytes sent
    bool contentCut_ = false;
    std::deque<std::pair<bool, std::string>> out_;
    size_t queuedBytes_ = 0;  // of out_
    GameServerAnswers::Session session_;
    int received_ = 0;
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool readPaused_ = false;
    bool lastWasText_ = true;
};

std::string WithError(const std::string& json, const std::string& err) {
    std::optional<ZendricCore::JsonValue> doc = ZendricCore::JsonValue::Parse(json);
    if (!doc) return json;
    doc->slot().Set("err").SetString(err);
    return doc->Dump();
}

}  // namespace

std::optional<std::pair<bool, std::string>> GameServer::Impl::Encode(const GameServerAnswers::Reply& reply,
                                                                    bool requestWasText,
                                                                    const Switches& now) const {
    std::string json = reply.json;
    if (const auto err = now.errorTexts.find(reply.type); err != now.errorTexts.end())
        json = WithError(json, err->second);
    const auto fault = now.faults.find(reply.type);
    const std::optional<ReplyFault> spoil =
        fault == now.faults.end() ? std::nullopt : std::optional<ReplyFault>(fault->second);
    if (spoil == ReplyFault::Dropped) return std::nullopt;
    if (spoil == ReplyFault::UnknownType) json = R"({"type":")" + std::string(kUnknownType) + R"(","data":null})";
    if (spoil == ReplyFault::MalformedJson) json.resize(json.size() / 2);

    const bool lz4 = now.framing == ReplyFraming::Lz4 || spoil == ReplyFault::CorruptLz4;
    if (lz4) {
        auto frame = JsonEncryptUtil::BuildLz4Frame(json);
        if (!frame) return std::nullopt;
        if (spoil == ReplyFault::CorruptLz4) {
            // A block of 0xFF bytes announces literals longer than the block itself.
            std::fill(frame->begin() + 1 + JsonEncryptUtil::kLz4HeaderSize, frame->end(), uint8_t{0xFF});
        }
        return std::pair{false, std::string(frame->begin(), frame->end())};
    }
    if (requestWasText) return std::pair{true, std::move(json)};
    const auto frame = JsonEncryptUtil::BuildPlainFrame(json);
    return std::pair{false, std::string(frame.begin(), frame.end())};
}

void GameServer::Impl::Accept(size_t index) {
    acceptors[index]->async_accept(
        [this, index](const error_code& ec, tcp::socket socket) { OnAccepted(index, ec, std::move(socket)); });
}

// Whatever failed, the acceptor is armed again: after a full file table once
// the pause has let connections close, after any other error at once.
void GameServer::Impl::OnAccepted(size_t index, error_code ec, tcp::socket socket) {
    if (stopping) return;
    if (!ec && acceptsFailedAsFullTable < options.acceptsFailingAsFullTable) {
        ++acceptsFailedAsFullTable;
        error_code ignored;
        socket.close(ignored);
        ec = boost::system::errc::make_error_code(boost::system::errc::too_many_files_open);
    }
    if (ec) {
        // One line a burst: a full table fails every try until connections close.
        if (failedAccepts++ == 0) log->Warning("an accept failed: " + ec.message());
        if (!FileTableFull(ec)) return Accept(index);
        asio::steady_timer& pause = *acceptPauses[index];
        pause.expires_after(options.acceptPause);
        pause.async_wait([this, index](const error_code& e) {
            if (!e && !stopping) Accept(index);
        });
        return;
    }
    if (failedAccepts > 0) {
        log->Info("accepting again after " + std::to_string(failedAccepts) + " failed accepts");
        failedAccepts = 0;
    }
    const uint16_t port = boundPorts[index];
    if (CurrentSwitches().refusedPort == port) {
        log->Info("refused a connection on port " + std::to_string(port));
        error_code ignored;
        socket.close(ignored);
    } else {
        SendWithoutDelay(socket);
        if (tls) {
            Opened(std::make_shared<Conn<true>>(std::move(socket), this));
        } else {
            Opened(std::make_shared<Conn<false>>(std::move(socket), this));
        }
    }
    Accept(index);
}

// A reply written in more than one piece (the TLS records, the WebSocket
// header) would otherwise wait for the client's delayed acknowledgement, tens
// of milliseconds, before its last piece leaves. Without the option the
// connection still works, only slower.
void GameServer::Impl::SendWithoutDelay(tcp::socket& socket) {
    error_code ec;
    socket.set_option(tcp::no_delay(true), ec);
    if (ec) log->Warning("an accepted connection sends with delays: TCP_NODELAY cannot be set: " + ec.message());
}

void GameServer::Impl::Opened(std::shared_ptr<Connection> conn) {
    connections.insert(conn);
    openConnections = connections.size();
    conn->Start();
}

void GameServer::Impl::Closed(const std::shared_ptr<Connection>& conn) {
    connections.erase(conn);
    openConnections = connections.size();
}

void GameServer::Impl::NoteSendQueue(size_t bytes) {
    if (bytes > largestSendQueue) largestSendQueue = bytes;
}

ContentSwitches GameServer::Impl::ContentSwitchesNow() {
    if (!options.contentSwitchFile.empty()) {
        std::optional<std::string> text = engine::Files::ReadText(options.contentSwitchFile);
        if (text && *text != switchFileText) {
            switchFileText = std::move(*text);
            std::string why;
            if (std::optional<ContentSwitches> read = ContentSwitches::Parse(*switchFileText, why)) {
                std::string shown;
                for (const std::string& line : read->Lines()) shown += (shown.empty() ? "" : ", ") + line;
                log->Info("content switches from the switch file: " + shown);
                std::lock_guard lock(mutex);
                switches.content = std::move(*read);
            } else {
                log->Warning("refused the content switch file, the switches stay as they were: " + why);
            }
        }
    }
    return CurrentSwitches().content;
}

void GameServer::Impl::ScheduleTimerCheck() {
    timerCheck.expires_after(kTimerCheckPeriod);
    timerCheck.async_wait([this](const error_code& ec) {
        if (ec || stopping) return;
        const auto copy = connections;  // a notice may end a connection
        for (const auto& conn : copy) conn->CheckTimers();
        ScheduleTimerCheck();
    });
}

GameServer::GameServer(GameServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->switches.content = impl_->options.contentSwitches;
}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Start(std::string* why) {
    std::string reason;
    auto fail = [&](std::string text) {
        engine::EngineLog::Error("[GameServer]cannot start: " + text);
        if (why) *why = std::move(text);
        return false;
    };
    if (impl_->thread.joinable()) return fail("already running");
    Impl& s = *impl_;
    if (!s.log) s.log.emplace(s.options.logFile, s.options.logCapBytes, s.options.logDetail);
    s.certificates = ServerCertificates::LoadOrCreate(s.options.dataFolder, reason);
    if (!s.certificates) return fail(reason);
    s.caFile = s.certificates->caFile;
    if (!s.store.Open(s.options.dataFolder / "game-server.sqlite", reason)) return fail(reason);
    const int64_t aheadSeconds = int64_t{s.options.daysAhead} * LoginDays::kSecondsPerDay;
    s.answers.emplace(
        s.store,
        [aheadSeconds] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count() +
                   aheadSeconds;
        },
        s.options.gameSettings, s.options.gifts, s.options.answerSwitches);
    if (s.options.transport == GameServerOptions::Transport::Tls) {
        s.tls.emplace(ssl::context::tls_server);
        error_code ec;
        s.tls->set_options(ssl::context::no_sslv2 | ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                           ssl::context::no_tlsv1_1);
        s.tls->use_certificate_chain_file(s.certificates->certFile.string(), ec);
        if (!ec) s.tls->use_private_key_file(s.certificates->keyFile.string(), ssl::context::pem, ec);
        if (ec) return fail("the server certificate cannot be loaded");
    }
    error_code ec;
    const auto address = asio::ip::make_address(s.options.host, ec);
    if (ec) return fail("the host is no IP address");
    for (const uint16_t port : s.options.ports) {
        auto acceptor = std::make_unique<tcp::acceptor>(s.io);
        const tcp::endpoint endpoint(address, port);
        acceptor->open(endpoint.protocol(), ec);
        if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
        if (!ec) acceptor->bind(endpoint, ec);
        if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
        if (ec) {
            s.acceptors.clear();
            s.acceptPauses.clear();
            s.boundPorts.clear();
            return fail("port " + std::to_string(port) + " cannot be listened on: " + ec.message());
        }
        s.boundPorts.push_back(acceptor->local_endpoint().port());
        s.acceptors.push_back(std::move(acceptor));
        s.acceptPauses.push_back(std::make_unique<asio::steady_timer>(s.io));
    }
    for (size_t index = 0; index < s.acceptors.size(); ++index) s.Accept(index);
    s.ScheduleTimerCheck();
    std::string ports;
    for (const uint16_t port : s.boundPorts) ports += (ports.empty() ? "" : ", ") + std::to_string(port);
    s.log->Info(std::string("listening (") + (s.tls ? "wss" : "ws") + ") on " + s.options.host + " port " + ports);
    if (!s.options.contentFolder.empty()) {
        s.log->Info("serving content at " + std::string(ContentAnswer::kPathPrefix) + " from " +
                    s.options.contentFolder.string());
        std::error_code missing;
        if (!std::filesystem::is_directory(s.options.contentFolder / "current", missing))
            s.log->Warning("the content folder has no tree current/: its files are answered with 404");
    }
    // The avatars it names are served on its first port.
    if (!s.boundPorts.empty())
        s.answers->SetPictureAddress(std::string(s.tls ? "https" : "http") + "://" + s.options.host + ":" +
                                     std::to_string(s.boundPorts.front()));
    s.thread = std::thread([&s] { s.io.run(); });
    return true;
}

void GameServer::Stop() {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->io, [s = impl_.get()] {
        s->stopping = true;
        error_code ec;
        for (auto& acceptor : s->acceptors) acceptor->close(ec);
        for (auto& pause : s->acceptPauses) pause->cancel();
        s->timerCheck.cancel();
        for (const auto& timer : s->delayedReplies) timer->cancel();
        const auto copy = s->connections;
        for (const auto& conn : copy) conn->Drop();
        s->connections.clear();
        s->openConnections = 0;
    });
    impl_->thread.join();
    impl_->log->Info("stopped");
}

std::vector<uint16_t> GameServer::ports() const {
    return impl_->boundPorts;
}

const std::filesystem::path& GameServer::caFile() const {
    return impl_->caFile;
}

size_t GameServer::openConnections() const {
    return impl_->openConnections;
}

size_t GameServer::largestSendQueue() const {
    return impl_->largestSendQueue;
}

void GameServer::SetErrorText(const std::string& replyType, std::string err) {
    std::lock_guard lock(impl_->mutex);
    if (err.empty()) {
        impl_->switches.errorTexts.erase(replyType);
    } else {
        impl_->switches.errorTexts[replyType] = std::move(err);
    }
}

void GameServer::SetReplyFault(const std::string& replyType, ReplyFault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.faults[replyType] = fault;
}

void GameServer::ClearReplyFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.faults.clear();
}

void GameServer::SetReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.delay = delay;
}

void GameServer::SetReplyFraming(ReplyFraming framing) {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.framing = framing;
}

void GameServer::SetCloseAfterMessages(int count) {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.closeAfter = count;
}

void GameServer::SetRefusedPort(uint16_t port) {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.refusedPort = port;
}

void GameServer::SetContentSwitches(ContentSwitches switches) {
    std::lock_guard lock(impl_->mutex);
    impl_->switches.content = std::move(switches);
}

ContentSwitches GameServer::contentSwitches() const {
    return impl_->CurrentSwitches().content;
}

void GameServer::PushText(std::string json) {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->io, [s = impl_.get(), json = std::move(json)] {
        const auto copy = s->connections;
        for (const auto& conn : copy) {
            if (!conn->LoggedIn()) continue;
            if (conn->LastRequestWasText()) {
                conn->Send(true, json);
            } else {
                const auto frame = JsonEncryptUtil::BuildPlainFrame(json);
                conn->Send(false, std::string(frame.begin(), frame.end()));
            }
        }
    });
}

}  // namespace ProjectTools
