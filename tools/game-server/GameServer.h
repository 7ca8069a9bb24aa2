#pragma once
// A development peer of the game server: it listens on one or more local
// ports for WebSocket connections (TLS by default, plain when asked) on the
// paths "/8006/" and "/8056/", reads each client frame into its protocol
// record and answers with the counterpart server message, keeping accounts,
// player records, game data and timers in a SQLite file of its data folder.
// It is a peer to develop and test the client against, not a product server.
//
// On first start the data folder gets its own certificate authority and a
// server certificate it signs (ServerCertificates); clients trust the peer by
// trusting that authority's file, never by turning verification off.
//
// Replies go out in the frame kind of the request (text for text, binary kind 0
// for binary) unless a switch asks for LZ4 frames. The switches below make the
// faults the client must survive; they may be changed from any thread while
// the server runs and apply to the replies sent after the change.
//
// Start runs one network thread, which alone touches the sockets and the
// store; Stop (also run by the destructor) closes every connection and joins
// it. Nothing sent or received is logged beyond message types and sizes: each
// message read is parsed once and gets one line with its replies, at the log's
// debug detail only (GameServerLog); one that cannot be read is refused with a
// warning line at any detail. Accepted sockets send with TCP_NODELAY, so a
// reply written in pieces does not wait for the client's delayed
// acknowledgement.
//
// A hostile or vanished client holds no resource for ever: each connection's
// replies wait in a queue of bounded size (a connection whose queue is full is
// not read from until it drains; one whose queue passes twice the bound, by
// pushes or timer notices, is closed), the TLS handshake, the upgrade request
// and an idle WebSocket each have their time-out, and a failed accept (a full
// file table included) is tried again after a short pause.
//
// With a content folder the same ports also serve content: a plain HTTP GET
// (no WebSocket upgrade) of "/content/<relative path>" answers that file of
// the active tree, "<content folder>/current/" or, with the content switch
// "newer" on, "<content folder>/newer/", with its Content-Length, one request
// a connection; anything else is 404 (ContentAnswer confines the path to the
// tree and caps the file's size). The content switches (ContentSwitches: the
// tree and the faults missing file, truncated body, wrong hash, slow body and
// error status) change while the peer runs, by SetContentSwitches or through
// the switch file of the options, so that a test keeps the peer and its
// logins while it flips them. Each content request gets one line at the
// debug detail; a refused path gets a warning line.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"
#include "tools/game-server/ContentSwitches.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerLog.h"

namespace ProjectTools {

struct GameServerOptions {
    // Holds the certificates and the SQLite file; made when missing.
    std::filesystem::path dataFolder;
    std::string host = "127.0.0.1";
    // 0 listens on any free port; the bound ports are reported by ports().
    std::vector<uint16_t> ports = {0};
    enum class Transport { Tls, Plain };
    Transport transport = Transport::Tls;
    // The game settings every login hands over: the client tables as one JSON
    // text, as the configuration packer builds it. Empty: logins carry none.
    std::string gameSettings;
    // Off: the players' gifts switch is off, as for a player the reward economy is not offered to.
    GameServerAnswers::GiftsSwitch gifts = GameServerAnswers::GiftsSwitch::Off;
    // The phone replies' statuses, fixed for the run.
    AnswerSwitches answerSwitches;
    // The peer's clock runs this many days ahead of the system clock, so that
    // a test can start the client on later days (the login's time and its
    // login-day count follow it).
    int32_t daysAhead = 0;

    // The bytes of replies one connection may have waiting to be sent.
    static constexpr size_t kDefaultSendQueueBytes = 4u << 20;
    size_t sendQueueBytes = kDefaultSendQueueBytes;
    // A connection whose TLS handshake, upgrade request or WebSocket silence
    // lasts longer is closed. An idle WebSocket is pinged at half its time-out,
    // so a live client that reads keeps its connection.
    static constexpr std::chrono::milliseconds kDefaultTlsHandshakeTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultUpgradeTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{120'000};
    std::chrono::milliseconds tlsHandshakeTimeout = kDefaultTlsHandshakeTimeout;
    std::chrono::milliseconds upgradeTimeout = kDefaultUpgradeTimeout;
    std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout;
    // How long accepting rests after the file table was full.
    static constexpr std::chrono::milliseconds kDefaultAcceptPause{100};
    std::chrono::milliseconds acceptPause = kDefaultAcceptPause;
    // For tests that cannot fill the file table (the sanitizers' own checks
    // need free descriptors): the first this many accepted connections are
    // closed at once and handled as accepts that failed on a full table.
    size_t acceptsFailingAsFullTable = 0;

    // The content served at "/content/": a folder holding the trees
    // "current/" and "newer/". Empty: no content is served.
    std::filesystem::path contentFolder;
    // The content switches at the start.
    ContentSwitches contentSwitches;
    // Set: this file is read at each content request, and whenever its text
    // has changed, the switches it holds (ContentSwitches' text form) replace
    // the current ones. A text that does not read as switches is refused with
    // a warning and changes nothing; a missing file changes nothing.
    std::filesystem::path contentSwitchFile;
    // A larger content file is not served (404 and a warning).
    static constexpr uint64_t kDefaultMaxContentFileBytes = 64u << 20;
    uint64_t maxContentFileBytes = kDefaultMaxContentFileBytes;
    // A slow body goes out in pieces of this many bytes, each after this pause.
    static constexpr size_t kDefaultSlowPieceBytes = 1024;
    static constexpr std::chrono::milliseconds kDefaultSlowPause{20};
    size_t slowPieceBytes = kDefaultSlowPieceBytes;
    std::chrono::milliseconds slowPause = kDefaultSlowPause;
    // Each write of a content answer (a whole answer, or one piece of a slow
    // body) that does not end within this closes the connection.
    static constexpr std::chrono::milliseconds kDefaultContentWriteTimeout{30'000};
    std::chrono::milliseconds contentWriteTimeout = kDefaultContentWriteTimeout;

    // Empty: the lines go to the engine log. Else that file, capped with one rotated file.
    std::filesystem::path logFile;
    uint64_t logCapBytes = GameServerLog::kDefaultCapBytes;
    GameServerLog::Detail logDetail = GameServerLog::Detail::Summary;
};

// How a reply of a given type is spoiled.
enum class ReplyFault {
    Dropped,        // not sent at all
    UnknownType,    // a message whose type no client knows is sent instead
    MalformedJson,  // the reply's text cut short, so it is no JSON
    CorruptLz4,     // an LZ4 frame whose block does not decompress
};

enum class ReplyFraming {
    LikeRequest,  // text for text, binary kind 0 for binary
    Lz4,          // binary kind 1 frames for every reply
};

class GameServer {
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Prepares the data folder and listens; false (logged, with the reason in
    // `why`) when the folder, the certificates, the store or a port fail.
    bool Start(std::string* why = nullptr);
    void Stop();
    // The bound ports, in the order of the options, once started.
    std::vector<uint16_t> ports() const;
    const std::filesystem::path& caFile() const;
    // The connections open now, and the most reply bytes any connection has
    // had waiting at once since the start (any thread may ask).
    size_t openConnections() const;
    size_t largestSendQueue() const;

    // ---- Test switches ----
    // Replies of `replyType` (e.g. "S2C_reg_login") carry `err`; empty clears it.
    void SetErrorText(const std::string& replyType, std::string err);
    void SetReplyFault(const std::string& replyType, ReplyFault fault);
    void ClearReplyFaults();
    void SetReplyDelay(std::chrono::milliseconds delay);
    void SetReplyFraming(ReplyFraming framing);
    // Each connection is closed after it has received this many messages; 0: never.
    void SetCloseAfterMessages(int count);
    // Connections accepted on this bound port are closed at once; 0: none.
    void SetRefusedPort(uint16_t port);
    // The content switches of the answers to the content requests read after the change.
    void SetContentSwitches(ContentSwitches switches);
    ContentSwitches contentSwitches() const;

    // ---- Pushes ----
    // Sends the server message to every logged-in connection, as text or
    // binary kind 0 like that connection's last request.
    template <typename Message>
    void Push(const Message& message) {
        PushText(ProjectApp::Protocol::ProtoJson::Write(message));
    }
    void PushText(std::string json);

    struct Impl;  // opaque: Boost.Beast and SQLite stay in the source files

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ProjectTools
