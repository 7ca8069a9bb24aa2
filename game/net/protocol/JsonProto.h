#pragma once
// The envelope every game-server message shares, and its wire form.
//
// A message is a record `C2S_<name>` (client to server) or `S2C_<name>`
// (server to client) over a payload record `<message>_data`. On the wire it is
// one JSON object: `type` (the message class name, set by the constructor and
// by nothing else), `data` (the payload, null while empty) and, from the
// server, `err` (empty or absent on success). A server message also keeps the
// text it was read from, byte for byte, for the login caches and for handlers
// that read members their record does not declare.
//
// Field conventions of the payload records: a text without a named default is
// `Text` (absent or null reads as no text, which differs from ""), a text with
// a named default is a std::string holding it; lists, maps and records without
// a named default are optional (null); "any" JSON is a `JsonValue`.
//
// The QX_C2S_MESSAGE / QX_S2C_MESSAGE macros declare a message whose class
// name and `type` come from one token, so the two cannot differ; the _MADE
// forms also make the empty payload at construction.
//
// ProtoJson::Read turns a received text into its message: a text that is not
// JSON, or whose members do not fit their types, gives nothing and one error
// line that names the message and the member's path, never a value (payloads
// carry tokens, phone numbers and e-mail addresses).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dispatch/JsonProto.h"
#include "framework/util/json/JsonRecord.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/json/JsonValue.h"

namespace ProjectApp::Protocol {

using ZendricCore::JsonValue;
using Text = std::optional<std::string>;
template <typename T>
using List = std::optional<std::vector<T>>;
// Configuration positions: table name, row index and tag, of mixed kinds.
using MixedList = std::optional<std::vector<JsonValue>>;

// The envelope bases are the framework's, so that the connection and its
// dispatcher carry these messages as they are.
using BaseJsonProto = ZendricCore::BaseJsonProto;
using BaseC2SJsonProto = ZendricCore::BaseC2SJsonProto;
using BaseS2CJsonProto = ZendricCore::BaseS2CJsonProto;

// Where C2SJsonProto::Send hands its message. The connection, which includes
// this header, installs itself while it exists; with none installed a send is
// refused (logged) and reports false.
using ClientMessageSink = bool (*)(const BaseC2SJsonProto& message);
void SetClientMessageSink(ClientMessageSink sink);
bool SendClientMessage(const BaseC2SJsonProto& message);

template <typename Payload>
class C2SJsonProto : public BaseC2SJsonProto {
public:
    std::optional<Payload> data;
    ZC_JSON_DERIVED_RECORD(C2SJsonProto, BaseC2SJsonProto, data);

    // Sends on the logged-in connection; true only when the message was written.
    bool Send() const { return SendClientMessage(*this); }

protected:
    using BaseC2SJsonProto::BaseC2SJsonProto;
};

template <typename Payload>
class S2CJsonProto : public BaseS2CJsonProto {
public:
    std::optional<Payload> data;
    ZC_JSON_DERIVED_RECORD(S2CJsonProto, BaseS2CJsonProto, data);

protected:
    using BaseS2CJsonProto::BaseS2CJsonProto;
};

namespace ProtoJson {

namespace detail {
void LogReadFailure(std::string_view messageName, const std::string& reason);
}

// The compact JSON text of a message as it goes out.
template <typename Message>
std::string Write(const Message& message) {
    return ZendricCore::JsonUtil::ToJson(message);
}

// The message read from a received text already parsed into `doc`, taking
// that text (left as it was when nothing is read); nothing (logged) when a
// member does not fit its type. The connection parses each frame once, reads
// the envelope's type from the tree and hands the same tree here.
template <typename Message>
std::optional<Message> ReadParsed(ZendricCore::JsonView doc, std::string&& text) {
    static const std::string typeName = Message().type;
    std::string reason;
    std::optional<Message> message = ZendricCore::JsonUtil::FromJObject<Message>(doc, &reason);
    if (!message) {
        detail::LogReadFailure(typeName, reason.empty() ? std::string("not a JSON object") : reason);
        return std::nullopt;
    }
    // The type member is the class's own, whatever the text said.
    if (message->type != typeName) message->type = typeName;
    message->SetJson(std::move(text));
    return message;
}

// The message read from a received text, holding that text; nothing (logged)
// when the text is not a JSON object or a member does not fit its type.
template <typename Message>
std::optional<Message> Read(std::string_view text) {
    // The parser's own reason quotes the text around the fault, so it is not logged.
    const std::optional<JsonValue> doc = JsonValue::Parse(text);
    if (!doc) {
        detail::LogReadFailure(Message().type, "not valid JSON");
        return std::nullopt;
    }
    return ReadParsed<Message>(*doc, std::string(text));
}

}  // namespace ProtoJson

}  // namespace ProjectApp::Protocol

#define QX_PROTO_MESSAGE_(Name, Envelope, Payload, ...)                                 \
    struct Name : ::ProjectApp::Protocol::Envelope<Payload> {                             \
        Name() : ::ProjectApp::Protocol::Envelope<Payload>(#Name) { __VA_ARGS__ }         \
        ZC_JSON_DERIVED_RECORD(Name, ::ProjectApp::Protocol::Envelope<Payload>);          \
    }

// A client message whose payload stays null until the sender fills it.
#define QX_C2S_MESSAGE(Name, Payload) QX_PROTO_MESSAGE_(Name, C2SJsonProto, Payload)
// A client message that makes its empty payload at construction.
#define QX_C2S_MESSAGE_MADE(Name, Payload) QX_PROTO_MESSAGE_(Name, C2SJsonProto, Payload, this->data.emplace();)
#define QX_S2C_MESSAGE(Name, Payload) QX_PROTO_MESSAGE_(Name, S2CJsonProto, Payload)
#define QX_S2C_MESSAGE_MADE(Name, Payload) QX_PROTO_MESSAGE_(Name, S2CJsonProto, Payload, this->data.emplace();)
