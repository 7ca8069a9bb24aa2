/*
 * Keeps one web socket to the game server and carries protocol messages over it in both
 * directions. Connect starts a race over the configured addresses; the winning channel becomes the
 * socket, gets its callbacks and runs the caller's open action. Outgoing messages pass the
 * readiness checks, are looked up by type name and leave as text or binary frames, while incoming
 * frames are parsed, turned into records and queued on the dispatcher. The connecting and
 * connected flags, the socket and the race number describe one connection and change together, so
 * Close, errors and late callbacks must go through the methods here. Other code reaches the
 * manager through hooks that Init sets and Dispose clears.
 */
#include "game/net/WSNetMgr.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/scene/Host.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/net/WSNetProxyMgr.h"
#include "platform/Channel.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

void Post(uint32_t id, const Payload& payload = {}) { AppDispatcher::Instance().Dispatch(id, payload); }

// A received type name as it may appear in the log: names come from outside,
// so anything but a plain identifier is masked.
std::string LoggedName(std::string_view name) {
    // Letters, digits and underscores up to 64 characters pass: "user_info2" is logged as it is,
    // while "user info", an empty name or one of 65 characters becomes "***".
    const bool plain = !name.empty() && name.size() <= 64 &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '_';
                       });
    return plain ? std::string(name) : std::string("***");
}

// The message's text for a failure line; empty when it cannot be made either.
template <typename ClientType>
std::string RawJsonOf(const ClientType& type, const BaseC2SJsonProto& message) {
    // This runs inside the catch block of SendChecked, often for the very message whose encoding
    // just threw; a second exception leaving here would escape to the sender.
    try {
        return type.encodeText(message);
    } catch (const std::exception&) {
        return {};
    }
}

// The addresses as the player configured them, for the player's words.
std::string JoinedAddresses(const std::vector<std::string>& urls) {
    std::string joined;
    for (const std::string& url : urls) {
        if (!joined.empty()) joined += ", ";
        joined += url;
    }
    return joined.empty() ? std::string("(no address configured)") : joined;
}

}  // namespace

WSNetMgr::WSNetMgr() : networkLostListener_(this, &WSNetMgr::OnNetworkDisconnected) {}

WSNetMgr::~WSNetMgr() { ReleaseSocket(); }

void WSNetMgr::Init() {
    BaseMgr<WSNetMgr>::Init();
    if (ChannelDispatcher* channel = ChannelDispatcher::Instance()) {
        channel->AddPriorityListener(ChannelRawMsg::NetDisconnected, networkLostListener_);
    }
    LoginStatusHook::SetLoginStatus = [](LoginStatus status) { WSNetMgr::Instance().SetLoginStatus(status); };
    // These hooks check that a manager exists before asking it, so a query or a send cannot create
    // one; without a manager the connection counts as closed, the mode as text and the send as
    // refused.
    AppRunFlags::ConnectionOpenQuery = [] { return WSNetMgr::HasInstance() && WSNetMgr::Instance().isConnected(); };
    AppRunFlags::ConnectionTextModeQuery = [] { return !WSNetMgr::HasInstance() || WSNetMgr::Instance().IsTextMode(); };
    Protocol::SetClientMessageSink(
        [](const BaseC2SJsonProto& message) { return WSNetMgr::HasInstance() && WSNetMgr::Instance().Send(message); });
    WSNetDispatcher::NetLogEnabledQuery = &WSNetMgr::IsDebugLog;
    if (WSNetDispatcher* dispatcher = WSNetDispatcher::Instance()) {
        dispatcher->Init(dispatchPerFrame, noLogReceiveNames_);
    }
}

void WSNetMgr::Dispose() {
    if (ChannelDispatcher* channel = ChannelDispatcher::Existing()) {
        channel->RemovePriorityListener(ChannelRawMsg::NetDisconnected, networkLostListener_);
    }
    // The hooks are cleared before the socket goes, so other code no longer reaches this manager
    // through them during the teardown.
    LoginStatusHook::SetLoginStatus = nullptr;
    AppRunFlags::ConnectionOpenQuery = nullptr;
    AppRunFlags::ConnectionTextModeQuery = nullptr;
    Protocol::SetClientMessageSink(nullptr);
    // Left open, the socket would outlive its manager with nobody to close it.
    ReleaseSocket();
    isConnected_ = false;
    // With this flag down, a race result that still arrives is disposed of by the callback in
    // StartProxyConnection instead of becoming a socket.
    isConnecting_ = false;
    BaseMgr<WSNetMgr>::Dispose();
}

void WSNetMgr::AddNoLogProto(const std::string& name) {
    // A name already listed is not added again, so repeated registration does not lengthen the
    // search.
    if (std::find(noLogReceiveNames_.begin(), noLogReceiveNames_.end(), name) == noLogReceiveNames_.end()) {
        noLogReceiveNames_.push_back(name);
    }
}

void WSNetMgr::AddNoLogSend(const std::string& name) {
    if (std::find(noLogSendNames_.begin(), noLogSendNames_.end(), name) == noLogSendNames_.end()) {
        noLogSendNames_.push_back(name);
    }
}

bool WSNetMgr::IsDebugLog() {
    // The editor logs in every build mode; elsewhere only NetRelease turns the detailed lines off.
    const engine::Host* host = engine::Host::TryCurrent();
    if (host && host->app().isEditor) return true;
    return ZendricPlugin::Channel::GetBuildMode() != ZendricPlugin::BuildMode::NetRelease;
}

bool WSNetMgr::IsTextMode() const {
    if (urlsBuilt_) return isTextMode_;
    return std::all_of(AppConst::ServerUrls.begin(), AppConst::ServerUrls.end(),
                       [](const std::string& url) { return url.find("wss://") != std::string::npos; });
}

std::string WSNetMgr::UnreachableText() const {
    // Filled by a failed race and emptied by the next one that succeeds, so the words remain
    // available through a Close in between.
    if (unreachableAddresses_.empty()) return {};
    return std::string(kUnreachableWords) + " " + unreachableAddresses_;
}

void WSNetMgr::SetEndpointConnector(EndpointConnector connector) { connector_ = std::move(connector); }

void WSNetMgr::SetLoginStatus(LoginStatus status) {
    // Stored before the message is posted, so a listener that reads the status finds the new one.
    loginStatus_ = status;
    Post(AppMsg::LoginStatusChanged, status);
}

// True means that a race has started, not that the socket is open; the open action runs later,
// when a channel has won. When false is returned the action given here is dropped, and a race
// already running keeps its own.
bool WSNetMgr::Connect(Action<> onOpen) {
    // Set even when the network is missing: from the first attempt on, a network loss closes the
    // connection, while before it there is nothing to close.
    connectRequested_ = true;
    const bool available = NetConst::IsNetAvailable();
    if (IsDebugLog()) {
        LogUtil::LogFormat("[WSNetMgr]ConnectBefore IsNetAvailable:{0} isConnecting:{1} isConnected:{2}", available,
                           isConnecting_, isConnected_);
    }
    if (!available) {
        SetLoginStatus(LoginStatus::NoNetwork);
        return false;
    }
    if (isConnecting_) return false;
    // A second Connect on an open connection replaces it: Close tells the listeners about the old
    // socket and ends its race number before the new race begins.
    if (isConnected_ || webSocket_) Close();
    SetLoginStatus(LoginStatus::None);
    // Must be stored before the race starts, since a connector may deliver its result within the
    // call.
    onOpenAction_ = std::move(onOpen);
    StartProxyConnection();
    return true;
}

void WSNetMgr::BuildServerUrls() {
    // Has to run while urlsBuilt_ is still false, because then IsTextMode looks at the configured
    // addresses; afterwards it returns the value kept here, so the mode stays fixed with the list.
    isTextMode_ = IsTextMode();
    const bool debugBuild = ZendricPlugin::Channel::GetBuildMode() == ZendricPlugin::BuildMode::LocalDebug;
    // Only the LocalDebug build uses the debug path; every other build mode gets the release path.
    // The path is appended as it is, so any separator must be part of one of the two strings.
    const std::string& path = debugBuild ? AppConst::DebugServerPath : AppConst::ReleaseServerPath;
    serverUrls_.clear();
    for (const std::string& base : AppConst::ServerUrls) serverUrls_.push_back(base + path);
    // A provisional value; the address of the winning channel replaces it once a race is won.
    currentUrl_ = serverUrls_.empty() ? std::string() : serverUrls_.front();
    urlsBuilt_ = true;
}

void WSNetMgr::StartProxyConnection() {
    if (!urlsBuilt_) BuildServerUrls();
    SetLoginStatus(LoginStatus::Connecting);
    ReleaseSocket();
    isConnecting_ = true;
    isConnected_ = false;
    LogUtil::Log("[WSNetMgr]Start ProxyConnection");
    // Each race captures its own number. If race 5 is running and Close raises the number to 6,
    // the late result of race 5 no longer matches, and its channel is disposed of instead of
    // replacing a newer socket.
    const uint64_t race = ++raceId_;
    ConnectResult result = [this, race](std::unique_ptr<WSChannel> channel) {
        // A result of a race that Close or a newer Connect has ended is let go.
        if (race != raceId_ || !isConnecting_) {
            if (channel) channel->Dispose();
            return;
        }
        OnProxyConnection(std::move(channel));
    };
    // A connector that was set takes the place of the proxy race entirely and must answer through
    // the same result callback, with a null channel for failure.
    if (connector_) {
        connector_(serverUrls_, std::move(result));
    } else {
        WSNetProxyMgr::Instance().Connect(serverUrls_, std::move(result));
    }
    Post(AppMsg::SocketConnecting);
}

void WSNetMgr::OnProxyConnection(std::unique_ptr<WSChannel> channel) {
    // A null channel means that no address could be reached. The stored open action is not run;
    // the next Connect that starts a race replaces it.
    if (!channel) {
        SetLoginStatus(LoginStatus::Exception);
        isConnecting_ = false;
        isConnected_ = false;
        LogUtil::Log("[WSNetMgr]ProxyConnection Fail");
        // Lists the configured addresses without the server path, as opposed to serverUrls_, which
        // includes it.
        unreachableAddresses_ = JoinedAddresses(AppConst::ServerUrls);
        LogUtil::LogWarning("[WSNetMgr]" + UnreachableText());
        return;
    }
    unreachableAddresses_.clear();
    SetLoginStatus(LoginStatus::Connected);
    isConnecting_ = false;
    isConnected_ = true;
    currentUrl_ = channel->Url();
    // Any former socket has to lose its callbacks before it is destroyed; plain assignment over it
    // would skip that step.
    ReleaseSocket();
    webSocket_ = std::move(channel);
    // The race's own close callback (the scoring of a dropped winner) runs first.
    auto raceClosed = std::move(webSocket_->OnClosed);
    webSocket_->OnClosed = [this, raceClosed](WSClient* c, uint16_t code, const std::string& text) {
        if (raceClosed) raceClosed(c, code, text);
        OnWebSocketClose(c, code, text);
    };
    webSocket_->OnError = [this](WSClient* c, const std::string& text) { OnWebSocketError(c, text); };
    if (IsDebugLog()) LogUtil::Log("[WSNetMgr]ProxyConnection Complete: " + currentUrl_);
    if (WSNetProxyMgr::HasInstance()) WSNetProxyMgr::Instance().LogScores();
    webSocket_->StartReceive();
    webSocket_->OnBinary = [this](WSClient*, const engine::Bytes& bytes) { ReceiveBinaryMsg(bytes); };
    webSocket_->OnText = [this](WSClient*, const std::string& text) { ReceiveProtoMsg(text); };
    OnWebSocketOpen();
}

void WSNetMgr::OnWebSocketOpen() {
    LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
    SetLoginStatus(LoginStatus::Connected);
    isConnecting_ = false;
    isConnected_ = true;
    if (onOpenAction_) {
        // Moved out and emptied before the call, so it runs once per connection, and an action
        // that calls Connect again can store a new one without it being wiped here. Listeners of
        // SocketOpened hear of the connection only after the action has run.
        Action<> action = std::move(onOpenAction_);
        onOpenAction_ = {};
        action();
    }
    Post(AppMsg::SocketOpened);
}

void WSNetMgr::ReleaseSocket() {
    if (!webSocket_) return;
    // The member is already null and the callbacks are cleared when the channel is disposed of, so
    // a close reported during the disposal cannot come back into OnWebSocketClose and start a
    // second Close.
    std::unique_ptr<WSChannel> socket = std::move(webSocket_);
    socket->ClearCallbacks();
    socket->Dispose();
}

void WSNetMgr::Close() {
    LogUtil::Log("[WSNetMgr]Close");
    // Remembered before the flags are reset, because SocketClosed is posted only for a connection
    // that was open. Closing in the middle of a race changes the status but posts no SocketClosed.
    const bool wasConnected = isConnected_;
    SetLoginStatus(LoginStatus::Closed);
    isConnecting_ = false;
    isConnected_ = false;
    // Ends the running race: its result will carry an older number and be let go.
    ++raceId_;
    AppRunFlags::SetLoggedIn(false);
    ReleaseSocket();
    if (wasConnected) Post(AppMsg::SocketClosed);
}

void WSNetMgr::OnWebSocketClose(WSClient* client, uint16_t code, const std::string& text) {
    // A callback from a socket that has been replaced must not take the current connection down,
    // so only that old client is closed and the flags stay as they are.
    if (client != webSocket_.get()) {
        LogUtil::LogFormat(
            "[WSNetMgr]LastWebSocket OnWebSocketClose warning:Received the last socket close! code:{0}  message:{1}",
            code, text);
        if (client) client->Close();
        return;
    }
    LogUtil::LogFormat("[WSNetMgr]OnWebSocketClose code:{0} message:{1}", code, text);
    Close();
}

void WSNetMgr::OnWebSocketError(WSClient* client, const std::string& text) {
    if (client != webSocket_.get()) {
        LogUtil::Log(text.empty() ? std::string("[WSNetMgr]LastWebSocket OnWebSocketError")
                                  : "[WSNetMgr]LastWebSocket OnWebSocketError\n" + text);
        if (client) client->Close();
        return;
    }
    if (text.empty()) {
        LogUtil::Log("[WSNetMgr]OnWebSocketError");
    } else {
        LogUtil::LogError("[WSNetMgr]OnWebSocketError\n" + text);
    }
    // The order matters: Close sets the status to Closed, so Exception has to follow it to be the
    // status that remains. For an open connection the listeners get SocketClosed first and
    // SocketError after it.
    Close();
    SetLoginStatus(LoginStatus::Exception);
    Post(AppMsg::SocketError);
}

void WSNetMgr::OnNetworkDisconnected(const Payload&) {
    if (connectRequested_) Close();
}

void WSNetMgr::LogRefusedContent(std::string_view name, const std::string& reason) {
    Protocol::ProtoJson::detail::LogReadFailure(name, reason);
}

// Needs a finished login as well as an open socket; ImmediateSend leaves out the login check,
// which lets messages go out before the login is done.
bool WSNetMgr::Send(const BaseC2SJsonProto& message) { return SendChecked(message, true); }

bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto& message) { return SendChecked(message, false); }

// Nothing is queued here: false means that the message did not go out, and the caller must keep
// its data if it wants to try again.
bool WSNetMgr::SendChecked(const BaseC2SJsonProto& message, bool needsLogin) {
    const std::string& name = message.type;
    const char* op = needsLogin ? "Send" : "ImmediateSend";
    const bool netAvailable = NetConst::IsNetAvailable();
    bool ready = webSocket_ && isConnected_ && netAvailable;
    if (needsLogin) ready = ready && AppRunFlags::IsServerReady();
    // Names on the no-log list skip the routine lines, both sent and not ready; a missing
    // registration or an exception is still logged in debug logging.
    const bool logged =
        IsDebugLog() && std::find(noLogSendNames_.begin(), noLogSendNames_.end(), name) == noLogSendNames_.end();
    if (!ready) {
        if (logged && needsLogin) {
            LogUtil::LogFormat("[WSNetMgr]Can't Send: {0} ", name);
        } else if (logged) {
            LogUtil::LogFormat(
                "[WSNetMgr]Can't ImmediateSend: {0} | Param: webSocket != null:{1} isConnected:{2} "
                "NetConst.IsNetAvailable:{3}",
                name, webSocket_ != nullptr, isConnected_, netAvailable);
        }
        return false;
    }
    auto type = c2sTypes_.find(name);
    if (type == c2sTypes_.end()) {
        if (IsDebugLog()) LogUtil::LogErrorFormat("[WSNetMgr]{0}: {1} No Registered Message", op, name);
        return false;
    }
    try {
        // Encoding and sending may both throw; the catch below turns this into false, so callers
        // only have to look at the result.
        SendRaw(type->second, message, op, logged);
    } catch (const std::exception& e) {
        if (IsDebugLog()) {
            const char* format = needsLogin ? "[WSNetMgr]Send: {0} Exception: {1}\nRawJson:{2}"
                                            : "[WSNetMgr]ImmediateSend {0} Exception: {1}\nRawJson:{2}";
            // The login request carries tokens and device ids: its text is masked.
            LogUtil::LogErrorFormat(format, name, e.what(), PrefsUtil::LogText(name, RawJsonOf(type->second, message)));
        }
        return false;
    }
    return true;
}

void WSNetMgr::SendRaw(const ClientType& type, const BaseC2SJsonProto& message, std::string_view op, bool logged) {
    // The member can be read directly, since a socket exists only after StartProxyConnection has
    // built the addresses and fixed the mode. The caller has also checked that the socket is not
    // null.
    if (isTextMode_) {
        const std::string text = type.encodeText(message);
        webSocket_->Send(text);
        // The login request carries tokens and device ids: the type and size say enough.
        if (logged) LogUtil::LogFormat("[WSNetMgr]{0}: {1} ({2} bytes)", op, message.type, text.size());
        return;
    }
    std::optional<std::vector<uint8_t>> frame = type.encodeBinary(message);
    // Thrown so that a failed encoding takes the same path as any other send failure: SendChecked
    // logs it and returns false.
    if (!frame) throw std::runtime_error("the frame could not be encoded");
    webSocket_->Send(*frame);
    if (logged) LogUtil::LogFormat("[WSNetMgr]{0}: {1} ({2} bytes)", op, message.type, frame->size());
}

void WSNetMgr::DispatchLocal(const ServerMessage& message) {
    if (!message) return;
    // A message made by the game itself has no received text, so its JSON is written from the
    // record; a text that is already there is kept.
    if (message->GetJson().empty()) message->SetJson(JsonUtil::ToJson(*message));
    WSNetDispatcher* dispatcher = WSNetDispatcher::Instance();
    // A full queue costs only this one message here, whereas a full queue on the receiving side
    // closes the connection.
    if (dispatcher && !dispatcher->Dispatch(message)) {
        LogUtil::LogWarning("[WSNetMgr]DispatchLocal: the server message queue is full; the message is dropped");
    }
}

void WSNetMgr::ReceiveBinaryMsg(const engine::Bytes& bytes) {
    // A frame that cannot be decoded arrives as no value and is reported by the failure path there
    // as "no text".
    ReceiveProtoMsg(JsonEncryptUtil::DecodeBinaryFrame(std::span<const uint8_t>(bytes)));
}

void WSNetMgr::ReceiveProtoMsg(std::optional<std::string> text) {
    // Points into the parsed tree, which outlives every use below.
    std::string_view name;
    // Common end of each unreadable message. Until the start-up is done it also sets the
    // parse-error status and posts ProtoParseError; afterwards the message is dropped with at most
    // a log line. Failures before the type is read have an empty name, which is logged as "***".
    auto fail = [&](std::string_view reason) {
        if (!AppRunFlags::IsStartUpDone) {
            SetLoginStatus(LoginStatus::PreferencesParseError);
            Post(AppMsg::ProtoParseError);
        }
        if (IsDebugLog()) {
            LogUtil::LogErrorFormat("[WSNetMgr]ReceiveProtoMsg: {0} Exception: {1} Json:\n{2}", LoggedName(name),
                                    reason, PrefsUtil::LogText(name, text.value_or(std::string())));
        }
    };
    if (!text) {
        fail("no text");
        return;
    }
    // One parse per frame: the envelope's type picks the reader, which reads
    // the record from the same tree.
    const std::optional<JsonValue> doc = JsonValue::Parse(*text);
    if (!doc || !doc->IsObject()) {
        fail("not a message");
        return;
    }
    // A message without a type matches no registered type and is dropped as
    // one; a type that is not a text makes it no message at all.
    const JsonView typeNode = doc->Find("type");
    const std::optional<std::string_view> typeName = typeNode.GetString();
    if (!typeName && !typeNode.IsNull()) {
        fail("not a message");
        return;
    }
    name = typeName.value_or(std::string_view());
    auto type = s2cTypes_.find(name);
    // An unknown type is no parse failure: it is dropped without a status change, even during the
    // start-up.
    if (type == s2cTypes_.end()) {
        if (IsDebugLog()) {
            LogUtil::LogWarningFormat("[WSNetMgr]ReceiveProtoMsg: {0} No Registered Message, Json:\n{1}",
                                      LoggedName(name), PrefsUtil::LogText(name, *text));
        }
        return;
    }
    // The reader gets the original text along with the tree; a null result means that the content
    // did not fit the type's record.
    ServerMessage message = type->second(*doc, *text);
    if (!message) {
        fail("the message does not fit its record");
        return;
    }
    WSNetDispatcher* dispatcher = WSNetDispatcher::Existing();
    // The queue refuses a message when it is full, and that ends the connection, since a reply
    // lost without notice would leave the game waiting. Without a dispatcher the message is simply
    // dropped.
    if (dispatcher && !dispatcher->Dispatch(std::move(message))) CloseFlooded(*dispatcher);
}

void WSNetMgr::CloseFlooded(WSNetDispatcher& dispatcher) {
    // Logged before the queue is emptied, because the two counts are read from it.
    LogUtil::LogWarningFormat(
        "[WSNetMgr]The server sends faster than the game reads ({0} messages, {1} bytes wait): the connection is "
        "closed",
        dispatcher.QueuedCount(), dispatcher.QueuedBytes());
    // What the flood left queued would hold the replies of the next connection back.
    dispatcher.ClearProtoMsg();
    Close();
}

}  // namespace ProjectApp
