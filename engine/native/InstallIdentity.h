#pragma once
// The device id of one installation of the client, as a phone keeps one per
// install: made once, on the first start, and read back on every later start
// from the file "device-id" in the install's persistent-data folder.
//
// An id is "headless-" followed by 16 lower-case hexadecimal digits drawn from
// the system's random source. A file that is missing, unreadable or holds
// anything other than one such id (a truncated or edited file) is replaced by
// a new id; the new file is written beside and renamed over the old one, so a
// crash mid-write never leaves half an id behind. When the folder cannot be
// written the id is still made and used for this run (logged with the
// "[InstallIdentity]" tag), and the next start makes another. The id is never
// logged: the peer keys the player's account by it.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::InstallIdentity {

inline constexpr const char* FileName = "device-id";
inline constexpr const char* Prefix = "headless-";
inline constexpr size_t HexDigits = 16;

// Whether `text` is one well-formed id (no line end, nothing around it).
bool IsWellFormed(std::string_view text);
// The install's id, made and stored on the first call for a folder.
std::string LoadOrCreate(const std::filesystem::path& persistentDataFolder);

}  // namespace engine::InstallIdentity
