#pragma once
// The one connection to the game server. Connect finds an endpoint through
// the endpoint connector (by default: the race of WSNetProxyMgr) and
// keeps the winning channel; every status change is posted on AppDispatcher
// as AppMsg::LoginStatusChanged; frames become typed server messages queued on
// WSNetDispatcher (at most dispatchPerFrame delivered a frame, in arrival
// order). A server that sends faster than the game reads fills that queue to
// its bound: the connection is then closed with one logged warning, the
// messages still queued are dropped, and the close takes the ordinary road
// (AppMsg::SocketClosed, on which the reconnection starts). Send and ImmediateSend write registered client messages and report
// false, dropping the message, whenever it was not written.
//
// The manager owns its channel. A replaced or closed channel has its callbacks
// detached and is closed and destroyed at once, so no event of an old socket
// can reach the manager. Dispose closes the channel too.
//
// A race that every endpoint lost leaves the addresses that could not be
// reached (the configured ones, as the player set them) until a race is won;
// `UnreachableText` puts them in the player's words, "cannot reach the game
// server at <address>", and the lost race logs that as a warning.
//
// Nothing sent or received is logged in the clear: sends are logged by type
// and size, received texts and the text of a send that failed only in the
// masked form of PrefsUtil::LogText.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/JsonProto.h"
#include "framework/dispatch/Payload.h"
#include "framework/net/LoginStatus.h"
#include "framework/net/WSClient.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "game/net/protocol/JsonProto.h"

namespace ZendricCore {
class WSNetDispatcher;
}

namespace ProjectApp {

class WSNetMgr : public ZendricCore::BaseMgr<WSNetMgr> {
public:
    using LoginStatus = ZendricCore::LoginStatus;
    using ServerMessage = std::shared_ptr<ZendricCore::BaseS2CJsonProto>;
    // Hands the race's winner to its receiver, or nothing when every endpoint failed.
    using ConnectResult = std::function<void(std::unique_ptr<ZendricCore::WSChannel>)>;
    // Starts a race over the endpoints and calls the result once.
    using EndpointConnector = std::function<void(const std::vector<std::string>& urls, ConnectResult result)>;

    static constexpr int dispatchPerFrame = 10;

    WSNetMgr();
    ~WSNetMgr() override;

    void Init() override;
    void Dispose() override;

    template <typename Message>
    void RegisterC2S(const std::string& name) {
        c2sTypes_.try_emplace(name, ClientType{
            [](const ZendricCore::BaseC2SJsonProto& m) {
                return ZendricCore::JsonEncryptUtil::EncodeText(static_cast<const Message&>(m));
            },
            [](const ZendricCore::BaseC2SJsonProto& m) {
                return ZendricCore::JsonEncryptUtil::EncodeBinary(static_cast<const Message&>(m));
            }});
    }
    // Asked about every message of a name that reads: members the protocol
    // layer holds as JSON but the game reads into its own records must fit
    // those too. False, with `reason` naming the member (never its value),
    // fails the message as one that does not read.
    template <typename Message>
    using ContentCheck = bool (*)(const Message& message, std::string& reason);

    template <typename Message>
    void RegisterS2C(const std::string& name, ContentCheck<Message> fits = nullptr) {
        s2cTypes_.try_emplace(name, [fits](ZendricCore::JsonView doc, std::string& text) -> ServerMessage {
            std::optional<Message> message = Protocol::ProtoJson::ReadParsed<Message>(doc, std::move(text));
            if (!message) return nullptr;
            std::string reason;
            if (fits && !fits(*message, reason)) {
                LogRefusedContent(message->type, reason);
                // The failure is logged with the text, which the message had taken.
                text = message->GetJson();
                return nullptr;
            }
            return std::make_shared<Message>(std::move(*message));
        });
    }
    bool IsC2SRegistered(const std::string& name) const { return c2sTypes_.contains(name); }
    bool IsS2CRegistered(const std::string& name) const { return s2cTypes_.contains(name); }
    void AddNoLogProto(const std::string& name);
    void AddNoLogSend(const std::string& name);
    const std::vector<std::string>& NoLogReceiveNames() const { return noLogReceiveNames_; }

    // In the editor, or when the platform channel is not a release build.
    static bool IsDebugLog();
    // After the endpoint list is built its stored answer; before, whether every
    // configured base URL is a secure WebSocket URL.
    bool IsTextMode() const;

    // The race used by Connect; empty restores the race of WSNetProxyMgr.
    void SetEndpointConnector(EndpointConnector connector);

    bool Connect(ZendricCore::Action<> onOpen = {});
    void Close();
    bool Send(const ZendricCore::BaseC2SJsonProto& message);
    bool ImmediateSend(const ZendricCore::BaseC2SJsonProto& message);
    void SetLoginStatus(LoginStatus status);
    void DispatchLocal(const ServerMessage& message);

    // Frames as the channel delivers them.
    void ReceiveProtoMsg(std::optional<std::string> text);
    void ReceiveBinaryMsg(const engine::Bytes& bytes);

    LoginStatus loginStatus() const { return loginStatus_; }
    bool isConnected() const { return isConnected_; }
    bool isConnecting() const { return isConnecting_; }
    bool connectRequested() const { return connectRequested_; }
    const std::string& CurrentUrl() const { return currentUrl_; }
    const std::vector<std::string>& serverUrls() const { return serverUrls_; }
    static constexpr const char* kUnreachableWords = "cannot reach the game server at";
    // The addresses of a lost race, ", " between them; empty unless the last race was lost.
    const std::string& UnreachableAddresses() const { return unreachableAddresses_; }
    // "cannot reach the game server at <addresses>"; empty unless the last race was lost.
    std::string UnreachableText() const;
    const ZendricCore::WSChannel* webSocket() const { return webSocket_.get(); }

private:
    struct ClientType {
        std::function<std::string(const ZendricCore::BaseC2SJsonProto&)> encodeText;
        std::function<std::optional<std::vector<uint8_t>>(const ZendricCore::BaseC2SJsonProto&)> encodeBinary;
    };
    // Reads the record from the parsed tree and, when it succeeds, takes the
    // text into it (a received text is kept by its message, not copied).
    using ServerType = std::function<ServerMessage(ZendricCore::JsonView doc, std::string& text)>;

    // The error line of a message that read but failed its content check, in
    // the form of a read failure (a member path, never a value).
    static void LogRefusedContent(std::string_view name, const std::string& reason);
    bool SendChecked(const ZendricCore::BaseC2SJsonProto& message, bool needsLogin);
    void SendRaw(const ClientType& type, const ZendricCore::BaseC2SJsonProto& message, std::string_view op,
                 bool logged);
    void StartProxyConnection();
    void OnProxyConnection(std::unique_ptr<ZendricCore::WSChannel> channel);
    void OnWebSocketOpen();
    void OnWebSocketClose(ZendricCore::WSClient* client, uint16_t code, const std::string& text);
    void OnWebSocketError(ZendricCore::WSClient* client, const std::string& text);
    void OnNetworkDisconnected(const ZendricCore::Payload& payload);
    void CloseFlooded(ZendricCore::WSNetDispatcher& dispatcher);
    void ReleaseSocket();
    void BuildServerUrls();

    std::map<std::string, ClientType> c2sTypes_;
    // Looked up by the received type name without copying it.
    std::map<std::string, ServerType, std::less<>> s2cTypes_;
    std::vector<std::string> noLogSendNames_;
    std::vector<std::string> noLogReceiveNames_;
    bool connectRequested_ = false;
    bool isConnecting_ = false;
    bool isConnected_ = false;
    bool urlsBuilt_ = false;
    std::vector<std::string> serverUrls_;
    std::string currentUrl_;
    std::string unreachableAddresses_;
    std::unique_ptr<ZendricCore::WSChannel> webSocket_;
    bool isTextMode_ = true;
    ZendricCore::Action<> onOpenAction_;
    LoginStatus loginStatus_ = LoginStatus::None;
    EndpointConnector connector_;
    ZendricCore::Action<const ZendricCore::Payload&> networkLostListener_;
    // Tells a result of a connector apart from a later one's.
    uint64_t raceId_ = 0;
};

}  // namespace ProjectApp
