/*
 * Wraps one engine WebSocket and forwards its notifications to callbacks that the owner sets. The
 * constructor creates the socket and wires the handlers, Open connects it, and Close ends its use
 * for good by dropping it; the calls that need a socket then do nothing. A channel adds listeners
 * that are told before its socket is closed.
 */
#include "framework/net/WSClient.h"

#include <algorithm>
#include <mutex>

#include "engine/net/NetSettings.h"
#include "engine/net/WebSocketTransport.h"

namespace ZendricCore {

namespace {
std::once_flag g_timeoutsApplied;
}

WSClient::WSClient(std::string url, const Headers& /*headers: accepted, not used*/) : url_(std::move(url)) {
    // The connect value serves for both time-outs, 6 seconds each by default. Changing
    // ConnectTimeout after the first client exists has no effect here.
    std::call_once(g_timeoutsApplied, [] {
        engine::NetSettings::ConnectTimeout = ConnectTimeout;
        engine::NetSettings::RequestTimeout = ConnectTimeout;
    });
    engine::WebSocketOptions options;
    // The option is in milliseconds: 15 seconds become 15000. Both settings are read per client,
    // so a change applies to clients made afterwards.
    options.pingIntervalMs = PingInterval * 1000;
    options.closeAfterSilence = CloseAfterSilence;
    socket_ = std::make_unique<engine::WebSocket>(url_, std::move(options));
    engine::WebSocket::Handlers handlers;
    // The handlers hold a bare this pointer, which is why the client owns its socket and cannot be
    // copied.
    handlers.onOpen = [this] { HandleOpen(); };
    handlers.onText = [this](const std::string& text) { HandleText(text); };
    handlers.onBinary = [this](const engine::Bytes& bytes) { HandleBinary(bytes); };
    handlers.onClosed = [this](uint16_t code, const std::string& reason) { HandleClosed(code, reason); };
    handlers.onError = [this](const std::string& error) { HandleError(error); };
    socket_->SetHandlers(std::move(handlers));
}

// Defined here because the header just forward-declares engine::WebSocket, and unique_ptr needs
// the complete type to delete it.
WSClient::~WSClient() = default;

void WSClient::Open() {
    if (socket_) socket_->Open();
}

void WSClient::Close() {
    if (!socket_) return;
    socket_->Close();
    ClearCallbacks();
    socket_.reset();  // its handlers go with it: nothing reaches this client any more
}

void WSClient::Send(std::string_view text) {
    if (socket_) socket_->Send(std::string(text));
}

void WSClient::Send(const engine::Bytes& bytes) {
    if (socket_) socket_->Send(bytes);
}

void WSClient::StartReceive() {
    if (socket_) socket_->StartReceive();
}

int WSClient::State() const {
    return socket_ ? static_cast<int>(socket_->state()) : 4;
}

void WSClient::ClearCallbacks() {
    OnOpen = {};
    OnText = {};
    OnBinary = {};
    OnClosed = {};
    OnError = {};
}

// Each handler calls a copy and returns at once: the callback may close or
// destroy this client.
void WSClient::HandleOpen() {
    if (!OnOpen) return;
    auto cb = OnOpen;
    OnOpen = {};  // cleared before the call, so that a callback set inside it stays
    cb(this);
}

void WSClient::HandleText(const std::string& text) {
    if (auto cb = OnText) cb(this, text);
}

void WSClient::HandleBinary(const engine::Bytes& bytes) {
    if (auto cb = OnBinary) cb(this, bytes);
}

void WSClient::HandleClosed(uint16_t code, const std::string& reason) {
    if (auto cb = OnClosed) cb(this, code, reason);
}

void WSClient::HandleError(const std::string& error) {
    if (auto cb = OnError) cb(this, error);
}

// The base is initialised before the members, so it copies url before channelUrl_ takes it by
// move. SetUrl later changes channelUrl_ alone, not the address the socket was made with.
WSChannel::WSChannel(int index, std::string url, const Headers& headers)
    : WSClient(url, headers), index_(index), channelUrl_(std::move(url)) {}

void WSChannel::AddDisposeListener(const Action<WSClient*>& listener) {
    if (listener) disposeListeners_.push_back(listener);
}

// Removes the first equal entry, so a listener added twice needs two removals.
void WSChannel::RemoveDisposeListener(const Action<WSClient*>& listener) {
    auto it = std::find(disposeListeners_.begin(), disposeListeners_.end(), listener);
    if (it != disposeListeners_.end()) disposeListeners_.erase(it);
}

void WSChannel::Dispose() {
    // Taking the list out first lets listeners add or remove entries without disturbing the loop,
    // and a nested Dispose finds it empty and does not call them twice.
    auto listeners = std::move(disposeListeners_);
    disposeListeners_.clear();
    // Listeners run before Close, so they still see the socket and callbacks. They must not
    // destroy the channel, which is used again below.
    for (auto& listener : listeners) listener(this);
    Close();
}

}  // namespace ZendricCore
