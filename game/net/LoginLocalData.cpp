/*
 * Saves and loads the login's local state: record files go through WriteRecord and ReadRecord,
 * while the player id, the configuration hash and the last seen version sit in the preference
 * store. The Has functions look for the stored data without decoding it, and the CanRead functions
 * do a full read and drop the result. The operation configuration needs an order of calls:
 * FillConfHash before the request goes out, then UpdateOperationConfig on its reply, with
 * cachedConf carrying the stored copy between them. CheckVersion ties the folders to the
 * application version and runs the wipe through ClearDirectories.
 */
#include "game/net/LoginLocalData.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "framework/core/LogUtil.h"
#include "framework/core/PathConst.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PathUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PrefsKeyConst.h"
#include "platform/Channel.h"

namespace ProjectApp::LoginLocalData {

namespace fs = std::filesystem;
using ZendricCore::JsonEncryptUtil;
using ZendricCore::JsonUtil;
using ZendricCore::LogUtil;
using ZendricCore::PathConst;
using ZendricCore::PathUtil;
using ZendricCore::PrefsUtil;

namespace {

constexpr const char* kTag = "LoginLocalData";

// Read by the last FillConfHash; stands in for a reply that carries no configuration.
std::optional<Protocol::Conf> cachedConf;

// The folder of the file is made first, so a save never depends on the start-up
// having run the version check.
template <typename T>
bool WriteRecord(const std::string& path, const T& record, std::string_view extra = {}) {
    // parent_path drops the last slash, so it is put back to give the form the folder constants
    // have: "a/b/file" becomes "a/b" and then "a/b/".
    PathUtil::EnsureDirectory(fs::path(path).parent_path().generic_string() + "/");
    return JsonEncryptUtil::WriteObjectToFile(path, record, extra);
}

// Nothing for a missing file, silently; a file that does not decode is logged as `reader` failing.
template <typename T>
std::optional<T> ReadRecord(const std::string& path, std::string_view reader, std::string_view extra = {}) {
    // The existence test comes first so that a first run, with no files yet, does not log a
    // failure for each record it looks for.
    if (!engine::Files::IsFile(path)) return std::nullopt;
    // `extra` has to be the same text the record was written with; for the operation configuration
    // that is its hash.
    std::optional<T> record = JsonEncryptUtil::ReadObjectFromFile<T>(path, extra);
    if (!record) LogUtil::LogErrorFormat("[{0}]{1} Fail!", kTag, reader);
    return record;
}

// Removes every entry of the folder whose name is not kept.
void ClearFolderExcept(const std::string& folder, const std::vector<std::string>& keptNames) {
    // The error_code overloads keep a missing or unreadable folder from throwing here; a missing
    // folder simply has nothing to clear.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // Entries are collected first and removed after the loop, because the standard leaves it open
    // whether a running directory_iterator sees changes made to its folder.
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        bool kept = false;
        // Names are compared whole and only at the top level of the folder, so a kept subfolder
        // stays with all its contents.
        for (const std::string& keptName : keptNames) kept = kept || name == keptName;
        if (!kept) doomed.push_back(entry.path());
    }
    if (ec) LogUtil::LogErrorFormat("[{0}]Cannot list {1}: {2}", kTag, folder, ec.message());
    // One entry that cannot be removed is logged and the rest are still tried.
    for (const fs::path& path : doomed) {
        if (!engine::Files::RemoveTree(path))
            LogUtil::LogErrorFormat("[{0}]Cannot remove {1}", kTag, path.string());
    }
}

std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}
// The path must end in a slash: for "x/cache/" parent_path gives "x/cache" and the name is
// "cache", while "x/cache" without the slash would give "x".
std::string FolderName(const std::string& folderPath) {
    return fs::path(folderPath).parent_path().filename().string();
}

}  // namespace

void EnsureDirectories() {
    for (const std::string& folder :
         {PathConst::DataFolder(), PathConst::LogFolder(), PathConst::ConfigFolder(),
          PathConst::CacheFolder(), PathConst::OperationConfigFolder(), PathConst::WssConfigFolder(),
          PathConst::ObsoleteConfigFolder()}) {
        PathUtil::EnsureDirectory(folder);
    }
}

void ClearDirectories() {
    // The config folder goes whole, with the three settings folders inside.
    PathUtil::RecreateDirectory(PathConst::ConfigFolder());
    // The device's own player record and game data stay: they may hold changes
    // the server has not seen yet. Each kept file is never touched, so a crash
    // in the middle of the wipe cannot lose it.
    ClearFolderExcept(PathConst::CacheFolder(), {FileName(PathConst::CacheLocalPreferencesFile()),
                                                 FileName(PathConst::CacheLocalGameDataFile())});
    // The config folder was emptied just above and the cache folder holds the two kept files, so
    // this pass leaves both alone and removes the rest of the data folder.
    ClearFolderExcept(PathConst::DataFolder(),
                      {FolderName(PathConst::ConfigFolder()), FolderName(PathConst::CacheFolder())});
    PathUtil::RecreateDirectory(PathConst::LogFolder());
    // The steps above take nested folders away with their parents, such as the three settings
    // folders inside the config folder, so all are made again here.
    EnsureDirectories();
}

void CheckVersion() {
    EnsureDirectories();
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    // Without a channel there is no version to compare, so nothing is wiped and the remembered
    // version stays as it is.
    if (!channel) {
        LogUtil::LogErrorFormat("[{0}]CheckVersion: no platform channel, the version is not known", kTag);
        return;
    }
    const std::string name = channel->ver();
    const int32_t code = channel->ver_code();
    const std::string nameKey = PrefsKeyConst::LoginCtrl_beforeVerName;
    const std::string codeKey = PrefsKeyConst::LoginCtrl_beforeVerCode;
    // On the first run the current version is stored before the comparison, so both values match
    // below and a new installation is not wiped. Each key is handled on its own: if one is
    // missing, the other is still compared.
    if (!PrefsUtil::HasKey(nameKey)) PrefsUtil::WriteString(nameKey, name);
    if (!PrefsUtil::HasKey(codeKey)) PrefsUtil::WriteInt(codeKey, code);
    const bool nameChanged = PrefsUtil::ReadString(nameKey) != name;
    const bool codeChanged = PrefsUtil::ReadInt(codeKey, 0) != code;
    // One difference is enough: the same name with code 41 stored and 42 running still leads to
    // the wipe.
    if (!nameChanged && !codeChanged) return;
    LogUtil::LogFormat("[{0}]The application version changed to {1} ({2}): local data is cleared", kTag, name,
                       code);
    // The wipe comes before the new version is remembered, so a wipe cut short
    // by a crash is made again at the next start.
    ClearDirectories();
    if (nameChanged) PrefsUtil::WriteString(nameKey, name);
    if (codeChanged) PrefsUtil::WriteInt(codeKey, code);
}

// A missing id gives nothing without an error, as on a new installation; a stored value that does
// not decipher, or deciphers to an empty text, is logged and also gives nothing. The id itself
// stays out of the log.
std::optional<std::string> GetLocalUid() {
    LogUtil::LogFormat("[{0}]GetLocal", kTag);
    const std::string key = PrefsKeyConst::LoginCtrl_localUid;
    if (!PrefsUtil::HasKey(key)) return std::nullopt;
    // The preference key is also the first argument of the cipher call, and SetLocalUid passes the
    // same one, so the two calls must change together.
    std::optional<std::string> uid = JsonEncryptUtil::DecryptText(key, PrefsUtil::ReadString(key), {});
    if (!uid || uid->empty()) {
        LogUtil::LogErrorFormat("[{0}]The stored player id does not decipher", kTag);
        return std::nullopt;
    }
    return uid;
}

void SetLocalUid(const std::string& uid) {
    const std::string key = PrefsKeyConst::LoginCtrl_localUid;
    // An empty id is ignored, since GetLocalUid would refuse it on reading and the key would then
    // block a real one.
    if (uid.empty() || PrefsUtil::HasKey(key)) return;
    const std::optional<std::string> stored = JsonEncryptUtil::EncryptText(key, uid, {});
    if (!stored) {
        LogUtil::LogErrorFormat("[{0}]The player id could not be enciphered; it is not stored", kTag);
        return;
    }
    PrefsUtil::WriteString(key, *stored);
    LogUtil::LogFormat("[{0}]The player id of this installation is stored", kTag);
}

void ForgetAccount() {
    // The key has to be deleted rather than overwritten later, because SetLocalUid stores nothing
    // while it exists.
    PrefsUtil::DeleteKey(PrefsKeyConst::LoginCtrl_localUid);
    // Unlike the version wipe, this makes no exception for the device's own player record and game
    // data.
    PathUtil::RecreateDirectory(PathConst::CacheFolder());
    EnsureDirectories();
    LogUtil::LogFormat("[{0}]The player id and the caches of the previous account are reset", kTag);
}

namespace {

// An empty stored hash counts as none. SaveOperationConfig writes an empty text when the reply
// names no hash, and such a configuration is then not offered by HasOperationConfig or
// FillConfHash.
std::optional<std::string> StoredConfHash() {
    const std::string key = PrefsKeyConst::LoginCtrl_operationConfigLocalHash;
    if (!PrefsUtil::HasKey(key)) return std::nullopt;
    std::string hash = PrefsUtil::ReadString(key);
    if (hash.empty()) return std::nullopt;
    return hash;
}

std::optional<Protocol::Conf> ReadOperationConfig(const std::string& hash) {
    return ReadRecord<Protocol::Conf>(PathConst::OperationConfigFile(), "ReadOperationConfig", hash);
}

}  // namespace

// Both halves are needed, since the file is read with the hash as its extra text. The file is not
// decoded here, so CanReadOperationConfig can still be false when this is true.
bool HasOperationConfig() {
    return engine::Files::IsFile(PathConst::OperationConfigFile()) && StoredConfHash().has_value();
}

bool CanReadOperationConfig() {
    const std::optional<std::string> hash = StoredConfHash();
    return hash && ReadOperationConfig(*hash).has_value();
}

void FillConfHash(Protocol::C2S_reg_login_data& request) {
    if (!HasOperationConfig()) return;
    // The dereference relies on HasOperationConfig having just found a hash that is not empty.
    const std::string hash = *StoredConfHash();
    cachedConf = ReadOperationConfig(hash);
    // The hash is named only when the configuration was really read: a reply without a
    // configuration is completed from cachedConf, and with nothing there it would stay without
    // one.
    if (cachedConf) request.conf_hash = hash;
}

void SaveOperationConfig(const Protocol::S2C_reg_login& reply) {
    if (!reply.data || !reply.data->conf) return;
    const std::string hash = reply.data->conf_hash.value_or("");
    // The file is written before the hash is stored. When the write fails the function returns
    // first, so the old hash stays beside the old file.
    if (!WriteRecord(PathConst::OperationConfigFile(), *reply.data->conf, hash)) {
        LogUtil::LogErrorFormat("[{0}]Update OperationConfig Fail!", kTag);
        return;
    }
    PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_operationConfigLocalHash, hash);
    LogUtil::LogFormat("[{0}]Update OperationConfig Succeed", kTag);
}

// A reply without a payload is left alone. Otherwise a configuration in the reply is saved, and a
// missing one is filled in from cachedConf, which may itself be empty.
void UpdateOperationConfig(Protocol::S2C_reg_login& reply) {
    if (!reply.data) return;
    if (reply.data->conf) {
        SaveOperationConfig(reply);
    } else {
        reply.data->conf = cachedConf;
    }
}

void ResetCachedConf() {
    cachedConf.reset();
}

// Copies the payload field by field into the cache type, so a new payload field is lost from the
// cached payload until it is added here and to that type. A reply without a payload gives a record
// without one, which the reader accepts.
Protocol::Cache_S2C_reg_login ToCacheRecord(const Protocol::S2C_reg_login& reply) {
    Protocol::Cache_S2C_reg_login record;
    record.type = reply.type;
    record.err = reply.err;
    record.json = reply.GetJson();
    if (!reply.data) return record;
    const Protocol::S2C_reg_login_data& d = *reply.data;
    Protocol::Cache_S2C_reg_login_data& c = record.data.emplace();
    c.must_delay = d.must_delay;
    c.uid = d.uid;
    c.login_cnt = d.login_cnt;
    c.login_days = d.login_days;
    c.ip_country = d.ip_country;
    c.country = d.country;
    c.rc = d.rc;
    c.rating_ui = d.rating_ui;
    c.update = d.update;
    c.ui = d.ui;
    c.unlock_game = d.unlock_game;
    c.invite_code = d.invite_code;
    c.now = d.now;
    c.reg_time = d.reg_time;
    c.basic = d.basic;
    c.personal = d.personal;
    c.gifts_credit_exchange_rate = d.gifts_credit_exchange_rate;
    c.tz = d.tz;
    c.need_app_list = d.need_app_list;
    c.invite_wakeup = d.invite_wakeup;
    c.extra_fields = d.extra_fields;
    return record;
}

void SaveS2CLoginMsgLocalCache(const Protocol::S2C_reg_login& reply) {
    if (!WriteRecord(PathConst::CacheLoginMsgFile(), ToCacheRecord(reply))) {
        LogUtil::LogErrorFormat("[{0}]SaveS2CLoginMsgLocalCache Fail!", kTag);
        return;
    }
    LogUtil::LogFormat("[{0}]Update SaveS2CLoginMsgLocalCache", kTag);
}

// Rebuilds a login reply from the cache record. A record without a payload is still a valid
// result, with `data` empty; a payload that does not convert makes the whole read fail.
std::optional<Protocol::S2C_reg_login> ReadS2CLoginMsgLocalCache() {
    constexpr std::string_view reader = "ReadS2CLoginMsgLocalCache";
    const std::optional<Protocol::Cache_S2C_reg_login> cached =
        ReadRecord<Protocol::Cache_S2C_reg_login>(PathConst::CacheLoginMsgFile(), reader);
    if (!cached) return std::nullopt;
    Protocol::S2C_reg_login reply;
    reply.err = cached->err;
    reply.SetJson(cached->json);
    if (cached->data) {
        // The member names are the reply's, so the payload's JSON is read as the reply's payload.
        reply.data = JsonUtil::FromJson<Protocol::S2C_reg_login_data>(JsonUtil::ToJson(*cached->data));
        // ReadRecord has logged nothing at this point, as the record itself decoded, so the failed
        // conversion is logged here in the same form.
        if (!reply.data) {
            LogUtil::LogErrorFormat("[{0}]{1} Fail!", kTag, reader);
            return std::nullopt;
        }
    }
    return reply;
}

bool HasS2CLoginMsgLocalCache() {
    return engine::Files::IsFile(PathConst::CacheLoginMsgFile());
}
bool CanReadS2CLoginMsgLocalCache() {
    return ReadS2CLoginMsgLocalCache().has_value();
}

// A failed save is only logged, so the caller is not told. This copy has its own file, apart from
// the local one, and the version wipe does not keep it.
void SaveServerPreferencesCache(const Preferences& record) {
    if (!WriteRecord(PathConst::CacheServerPreferencesFile(), record)) {
        LogUtil::LogErrorFormat("[{0}]SaveServerPreferencesCache Fail!", kTag);
    }
}
std::optional<Preferences> ReadServerPreferencesCache() {
    return ReadRecord<Preferences>(PathConst::CacheServerPreferencesFile(), "ReadServerPreferencesCache");
}
bool HasServerPreferencesCache() {
    return engine::Files::IsFile(PathConst::CacheServerPreferencesFile());
}
bool CanReadServerPreferencesCache() {
    return ReadServerPreferencesCache().has_value();
}

// This file is on the keep list of ClearDirectories, so the record must still decode after an
// application update.
void SaveLocalPreferencesCache(const Preferences& record) {
    if (!WriteRecord(PathConst::CacheLocalPreferencesFile(), record)) {
        LogUtil::LogErrorFormat("[{0}]SaveLocalPreferencesCache Fail!", kTag);
    }
}
std::optional<Preferences> ReadLocalPreferencesCache() {
    return ReadRecord<Preferences>(PathConst::CacheLocalPreferencesFile(), "ReadLocalPreferencesCache");
}
bool HasLocalPreferencesCache() {
    return engine::Files::IsFile(PathConst::CacheLocalPreferencesFile());
}
bool CanReadLocalPreferencesCache() {
    return ReadLocalPreferencesCache().has_value();
}

// Also kept through the version wipe, which finds the file by the name in CacheLocalGameDataFile;
// ForgetAccount removes it with the cache folder.
void SaveGameDataCache(const GameData& record) {
    if (!WriteRecord(PathConst::CacheLocalGameDataFile(), record)) {
        LogUtil::LogErrorFormat("[{0}]SaveGameDataCache Fail!", kTag);
    }
}
std::optional<GameData> ReadLocalGameDataCache() {
    return ReadRecord<GameData>(PathConst::CacheLocalGameDataFile(), "ReadLocalGameDataCache");
}
bool HasGameDataCache() {
    return engine::Files::IsFile(PathConst::CacheLocalGameDataFile());
}

}  // namespace ProjectApp::LoginLocalData
