#pragma once
// What the two ways of receiving the server's game settings (over the socket,
// LoginWssConfig; by download, LoginObsoleteConfig) share: the checks made on
// received settings before they are stored, and the application settings that
// point the configuration loader at a stored settings file.
//
// Settings come from outside, so a name taken from them must be a plain file
// name (it becomes part of a path); anything else is refused and not stored.
// A downloaded file must also have the MD5 digest (32 hexadecimal digits,
// either case) that the login reply names for it, when it names one.

#include <string>
#include <string_view>

namespace ProjectApp::GameSettingsFiles {

// Letters, digits, '.', '_' and '-', not starting with '.', at most 128 characters.
bool IsPlainFileName(std::string_view name);
// 32 hexadecimal digits: the form of the MD5 digest the reply names.
bool IsContentDigest(std::string_view hash);
// The content's MD5 digest is `hash` (compared without regard to case).
bool MatchesDigest(std::string_view content, std::string_view hash);

// The loader reads the settings file `name` (without ".bytes") deciphered with `key`.
void PointLoaderAt(const std::string& name, const std::string& key);
// The loader reads the client configuration built into the application.
void PointLoaderAtBuiltIn();

}  // namespace ProjectApp::GameSettingsFiles
