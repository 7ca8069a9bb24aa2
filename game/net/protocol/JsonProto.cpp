/*
 * Passes outgoing messages to the one installed sink and logs messages that could not be read. The
 * sink is a plain function pointer shared by the process, null until SetClientMessageSink sets it,
 * and passing null there makes sends refuse again.
 */
#include "game/net/protocol/JsonProto.h"

#include "framework/core/LogUtil.h"

namespace ProjectApp::Protocol {

namespace {
ClientMessageSink clientMessageSink = nullptr;
}

void SetClientMessageSink(ClientMessageSink sink) { clientMessageSink = sink; }

bool SendClientMessage(const BaseC2SJsonProto& message) {
    if (!clientMessageSink) {
        ZendricCore::LogUtil::LogWarningFormat("[ProtoJson]Send {0}: no connection", message.type);
        return false;
    }
    return clientMessageSink(message);
}

}  // namespace ProjectApp::Protocol

namespace ProjectApp::Protocol::ProtoJson::detail {

namespace {
// A failure path names map keys in ["..."]; those keys can be account ids, so
// each one is replaced by [*].
std::string WithoutMapKeys(const std::string& reason) {
    // Copies the text between keys and swaps each key: `data["42"].time` becomes `data[*].time`,
    // so the path still shows where the read failed.
    std::string out;
    out.reserve(reason.size());
    size_t i = 0;
    while (i < reason.size()) {
        const size_t open = reason.find("[\"", i);
        if (open == std::string::npos) break;
        // The search starts after the two opening characters, so the opening quote cannot be taken
        // for the closing one.
        const size_t close = reason.find("\"]", open + 2);
        if (close == std::string::npos) break;
        out.append(reason, i, open - i);
        out.append("[*]");
        i = close + 2;
    }
    out.append(reason, i, std::string::npos);
    return out;
}
}  // namespace

void LogReadFailure(std::string_view messageName, const std::string& reason) {
    ZendricCore::LogUtil::LogErrorFormat("[ProtoJson]Read {0} Fail: {1}", messageName, WithoutMapKeys(reason));
}

}  // namespace ProjectApp::Protocol::ProtoJson::detail
