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
// it. Nothing sent or received is logged beyond message types and sizes.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"
#include "tools/game-server/GameServerAnswers.h"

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
