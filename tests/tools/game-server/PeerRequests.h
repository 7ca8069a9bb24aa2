#pragma once
// What the game-server tests say to the peer and read back in common: a login
// of a device, and the type a reply's text names.

#include <string>

#include "framework/util/json/JsonValue.h"
#include "game/net/protocol/LoginMessages.h"

namespace qxtest {

inline ProjectApp::Protocol::C2S_reg_login LoginOf(const std::string& deviceId) {
    ProjectApp::Protocol::C2S_reg_login login;
    auto& d = login.data.emplace();
    d.pg = "com.quorlantix.game";
    d.crypt_info.emplace().aid = deviceId;
    return login;
}

// The message type the JSON text names, "" when it is no JSON or names none.
inline std::string TypeOf(const std::string& json) {
    const auto doc = ZendricCore::JsonValue::Parse(json);
    if (!doc) return {};
    return std::string(doc->Find("type").GetString().value_or(""));
}

}  // namespace qxtest
