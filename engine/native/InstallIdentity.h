#pragma once
// The device id of one installation of the client, as a phone keeps one per
// install: made once, on the first start, and read back on every later start.
// The game server keys the player's account by it, so losing it loses the
// account; it is therefore kept twice: in the file "device-id" in the
// install's persistent-data folder, and under StoreKey in the engine's
// key-value store.
//
// An id is "headless-" followed by 16 lower-case hexadecimal digits drawn from
// the system's random source. A copy that is missing, unreadable or holds
// anything other than one such id (a truncated or edited file, a folder in
// the file's place, which is moved aside) is restored from the other copy;
// the file wins when both hold an id. The file is written beside and renamed
// over the old one, so a crash mid-write never leaves half an id behind.
// When neither copy holds an id, a new one is made and both copies written:
// on the first start of the install that is all; on an install that was
// used before (a damaged file, or a store with other values in it) the
// answer says so, the log says plainly that the install now has a new
// account, and the caller resets what belonged to the old account. When the
// folder cannot be written the id is still made and used for this run
// (logged with the "[InstallIdentity]" tag). The id is never logged.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace engine::InstallIdentity {

inline constexpr const char* FileName = "device-id";
inline constexpr const char* StoreKey = "InstallIdentity.deviceId";
inline constexpr const char* Prefix = "headless-";
inline constexpr size_t HexDigits = 16;

// How the id of this start was come by.
enum class Origin {
    Kept,        // the file held it
    Restored,    // the file did not, the store's copy did
    FirstStart,  // neither held one, on a fresh install
    NewAccount,  // neither held one, on an install used before: its account is lost
};

struct Loaded {
    std::string id;
    Origin origin = Origin::Kept;
};

// Whether `text` is one well-formed id (no line end, nothing around it).
bool IsWellFormed(std::string_view text);
// The install's id, from either copy, made and stored in both when neither has one.
Loaded LoadOrCreate(const std::filesystem::path& persistentDataFolder, KeyValueStore& store);

}  // namespace engine::InstallIdentity
