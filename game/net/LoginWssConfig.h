#pragma once
// The server's game settings over the socket: the login request names the
// hash of the settings the device holds, and a login reply may carry newer
// settings as Base64 of a zlib stream with their hash. Stored settings are
// the file "WssConfig/W<hash>.bytes" (the inflated text, enciphered through
// the platform channel with the hash as extra text; at most one such file)
// and the key "LoginCtrl_wssGameConfigLocalHash".
//
// The hash is the server's name for its settings, whatever text it is: it
// names the file and is its cipher's extra text, and nothing checks it
// against the content. As it becomes part of a path, settings whose hash is
// no plain file name are refused, and so are settings that do not inflate;
// a refusal is logged and the file and hash held before stay in use. Main
// thread only.

#include <functional>

#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp::LoginWssConfig {

// Names the held hash in the login request when its file reads back, and points
// the configuration loader at that file.
void FillRequestHash(Protocol::C2S_reg_login_data& request);
// The folder holds a file and the hash key exists.
bool HasLocalConfig();
// The stored hash's file exists and deciphers, with the hash, to a text.
bool CanReadLocalConfig();
// Stores the reply's settings; false (logged) when they are refused.
bool SaveConfig(const Protocol::S2C_reg_login_data& data);
// The login's game-settings step: stores new settings when the reply carries
// any, then runs `onContinue`, once, in every case.
void Apply(const Protocol::S2C_reg_login& reply, const std::function<void()>& onContinue);

}  // namespace ProjectApp::LoginWssConfig
