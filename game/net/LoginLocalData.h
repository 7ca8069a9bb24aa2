#pragma once
// What the login road keeps on the device between runs: the player id of this
// installation, the server's operation configuration with its hash, the cache
// files an offline login is made from (the last login reply and the two copies
// of the player record), the device's game-data cache, and the local data
// folders under the persistent data path.
//
// Every file is one JSON record enciphered through the platform channel's
// string cipher (JsonEncryptUtil), written in one step so a crash leaves the
// previous file; only the operation configuration passes an extra text (its
// hash). Readers give nothing for a missing file and, for a file that does not
// decode, log "[LoginLocalData]<Reader> Fail!" and give nothing; nothing is
// deleted or repaired then.
//
// When the application's version name or code changes, the folders are wiped
// before the login, except the device's own player record and game data:
// changes made on the device may not have reached the server yet (an offline
// session right before the update), and the login merge uploads them from
// there. Everything else the server sends again.
//
// The player id is stored once, enciphered with the application's text cipher
// and Base64-encoded, and never logged. Main thread only; all reads and
// writes are synchronous.

#include <optional>
#include <string>

#include "game/data/player/GameData.h"
#include "game/data/player/Preferences.h"
#include "game/net/Cache_S2C_reg_login.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp::LoginLocalData {

// ---- folders and the version wipe ----

// Creates the seven folders when missing: data, log, config, cache, operation
// configuration, settings over the socket, downloaded settings.
void EnsureDirectories();
// Empties the folders (the device's player record and game data excepted),
// then makes sure all seven exist.
void ClearDirectories();
// Wipes the folders when the channel's version name or code differs from the
// one seen last, then remembers the new ones. Run once before the login.
void CheckVersion();

// ---- the player id of this installation ----

std::optional<std::string> GetLocalUid();
// Stores the id only when none is stored yet; a later id never replaces it.
void SetLocalUid(const std::string& uid);
// Forgets the account this installation had, when the device id it was known
// by is lost and the installation logs in as a new account: the player id and
// the whole cache folder (the cached login reply and every copy of the player
// record and game data, the device's own included, since all of them are the
// old account's) go together, so that nothing of the old account is merged
// into the new one. The device-local save data shared by every account stays.
void ForgetAccount();

// ---- the operation configuration ----

bool HasOperationConfig();
bool CanReadOperationConfig();
// Reads the stored configuration (kept for UpdateOperationConfig) and, when it
// decodes, names its hash in the login request.
void FillConfHash(Protocol::C2S_reg_login_data& request);
void SaveOperationConfig(const Protocol::S2C_reg_login& reply);
// Stores the reply's configuration, or puts the stored one (read by the last
// FillConfHash, maybe none) into a reply that carries none.
void UpdateOperationConfig(Protocol::S2C_reg_login& reply);
// Forgets the configuration read by FillConfHash, as a new run starts without it.
void ResetCachedConf();

// ---- the cached login reply ----

Protocol::Cache_S2C_reg_login ToCacheRecord(const Protocol::S2C_reg_login& reply);
void SaveS2CLoginMsgLocalCache(const Protocol::S2C_reg_login& reply);
// The cached reply as a login reply, its raw JSON set; its operation
// configuration, game settings, player record and game data are empty.
std::optional<Protocol::S2C_reg_login> ReadS2CLoginMsgLocalCache();
bool HasS2CLoginMsgLocalCache();
bool CanReadS2CLoginMsgLocalCache();

// ---- the two copies of the player record ----

void SaveServerPreferencesCache(const Preferences& record);
std::optional<Preferences> ReadServerPreferencesCache();
bool HasServerPreferencesCache();
bool CanReadServerPreferencesCache();

void SaveLocalPreferencesCache(const Preferences& record);
std::optional<Preferences> ReadLocalPreferencesCache();
bool HasLocalPreferencesCache();
bool CanReadLocalPreferencesCache();

// ---- the device's game data ----

void SaveGameDataCache(const GameData& record);
std::optional<GameData> ReadLocalGameDataCache();
bool HasGameDataCache();

}  // namespace ProjectApp::LoginLocalData
