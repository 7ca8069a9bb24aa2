/*
 * Keeps one settings file on the device in step with the server. Before a login FillRequestHash
 * names the held hash in the request; after it Apply hands a reply with a zip to SaveConfig, which
 * inflates, enciphers and stores the text. The functions share their state through the disk and
 * the key-value store: the hash under the key leads to the file, and the same hash is needed to
 * decipher it, so key and file must change together.
 */
#include "game/net/LoginWssConfig.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "framework/core/LogUtil.h"
#include "framework/core/PathConst.h"
#include "framework/util/bytes/CompressUtil.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/json/JsonValue.h"
#include "framework/util/engineutil/PathUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/net/GameSettingsFiles.h"

namespace ProjectApp::LoginWssConfig {

namespace fs = std::filesystem;
using ZendricCore::CompressUtil;
using ZendricCore::JsonEncryptUtil;
using ZendricCore::LogUtil;
using ZendricCore::PathConst;
using ZendricCore::PathUtil;
using ZendricCore::PrefsUtil;

namespace {

constexpr const char* kTag = "LoginWssConfig";

// The stored hash when it is one a file may be named after.
std::optional<std::string> StoredHash() {
    const std::string key = PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash;
    if (!PrefsUtil::HasKey(key)) return std::nullopt;
    std::string hash = PrefsUtil::ReadString(key);
    // The hash comes back from the store and is about to become part of a path, so it passes the
    // same check as on saving.
    if (!GameSettingsFiles::IsPlainFileName(hash)) return std::nullopt;
    return hash;
}

// Goes from the path to the deciphered text and gives nothing at the first step that fails: no
// file, an unreadable one, a failed or empty decipherment, or text that does not parse as JSON.
std::optional<std::string> ReadSettingsText(const std::string& hash) {
    const std::string path = PathConst::WssGameConfigFileFor(hash);
    if (!engine::Files::IsFile(path)) return std::nullopt;
    const std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) return std::nullopt;
    std::optional<std::string> settings = ZendricCore::ChannelStringCipher::Decrypt(path, *text, hash);
    if (!settings || settings->empty()) return std::nullopt;
    // Tables that do not read are asked for again rather than handed to the loader.
    if (!ZendricCore::JsonValue::Parse(*settings)) return std::nullopt;
    return settings;
}

// Every file of the folder but the one kept.
void RemoveOtherFiles(const std::string& folder, const std::string& keptPath) {
    // The entries are collected first and removed afterwards, so the folder does not change under
    // the iterator. A folder that cannot be opened gives an end iterator, and nothing is removed.
    std::error_code ec;
    std::vector<fs::path> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename() != fs::path(keptPath).filename()) others.push_back(entry.path());
    }
    for (const fs::path& path : others) engine::Files::RemoveTree(path);
}

}  // namespace

void FillRequestHash(Protocol::C2S_reg_login_data& request) {
    const std::optional<std::string> hash = StoredHash();
    if (!hash) return;
    const std::string name = PathConst::WssConfigFilePrefix + *hash;
    if (!engine::Files::IsFile(PathConst::WssGameConfigFileFor(*hash))) return;
    GameSettingsFiles::PointLoaderAt(name, *hash);
    // A file that does not read back is asked for again by naming no hash.
    if (!ReadSettingsText(*hash)) return;
    // In text mode the request builder has already made the record with its zip flag, which must
    // survive; a new one is made only when there is none.
    if (!request.game_settings_info) request.game_settings_info.emplace();
    request.game_settings_info->hash = *hash;
}

bool HasLocalConfig() {
    std::error_code ec;
    const std::string folder = PathConst::WssConfigFolder();
    // On an error is_empty also returns false, which negated would pass for a held file; the last
    // test of ec rules that out.
    const bool holdsFile = fs::is_directory(folder, ec) && !fs::is_empty(folder, ec) && !ec;
    return holdsFile && PrefsUtil::HasKey(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash);
}

bool CanReadLocalConfig() {
    const std::optional<std::string> hash = StoredHash();
    return hash && ReadSettingsText(*hash).has_value();
}

bool SaveConfig(const Protocol::S2C_reg_login_data& data) {
    if (!data.game_settings_info) return false;
    const Protocol::GameSettingsInfo& info = *data.game_settings_info;
    const std::string hash = info.hash.value_or("");
    if (!GameSettingsFiles::IsPlainFileName(hash)) {
        LogUtil::LogErrorFormat("[{0}]WssGameConfig refused: the hash is no plain file name", kTag);
        return false;
    }
    const std::optional<std::string> settings = CompressUtil::DecompressBase64(info.zip.value_or(""));
    if (!settings || settings->empty()) {
        LogUtil::LogErrorFormat("[{0}]WssGameConfig refused: the settings do not inflate", kTag);
        return false;
    }
    const std::string name = PathConst::WssConfigFilePrefix + hash;
    const std::string path = PathConst::WssGameConfigFileFor(hash);
    // The new file is written before the old one goes, so a failed write
    // leaves the settings held so far in use.
    PathUtil::EnsureDirectory(PathConst::WssConfigFolder());
    if (!JsonEncryptUtil::WriteTextToFile(path, *settings, hash)) {
        LogUtil::LogErrorFormat("[{0}]Update WssGameConfig Fail: {1}", kTag, name);
        return false;
    }
    // With the hash "ab12" the file kept is Wab12.bytes. A reply that repeats the held hash
    // rewrites that same file, which this call then spares.
    RemoveOtherFiles(PathConst::WssConfigFolder(), path);
    GameSettingsFiles::PointLoaderAt(name, hash);
    PrefsUtil::WriteString(PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash, hash);
    LogUtil::LogFormat("[{0}]Update WssGameConfig Succeed: {1}", kTag, name);
    return true;
}

void Apply(const Protocol::S2C_reg_login& reply, const std::function<void()>& onContinue) {
    const bool hasSettings = reply.data && reply.data->game_settings_info;
    if (!hasSettings) {
        LogUtil::LogFormat("[{0}]Login to the server and cancel the offline login", kTag);
    } else {
        const Protocol::GameSettingsInfo& info = *reply.data->game_settings_info;
        LogUtil::LogFormat("[{0}]WssGameConfig Curr_Ver:{1} | Latest_Ver:{2}", kTag, info.cur_ver,
                           info.latest_ver);
        // A reply with versions or a hash but no zip stores nothing. The result is not used, since
        // a refused save must not hold up the login.
        if (!info.zip.value_or("").empty()) SaveConfig(*reply.data);
    }
    if (onContinue) onContinue();
}

}  // namespace ProjectApp::LoginWssConfig
