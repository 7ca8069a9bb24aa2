#include "framework/assets/JsonConfigParser.h"

#include "engine/io/Files.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/PathConst.h"
#include "framework/core/PrefsKeys.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/net/LoginStatus.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"

namespace ZendricCore {

namespace {

constexpr const char* kNoReadConfig = "[JsonConfigParser]Error: No Read Config!";
constexpr const char* kNoClientFile = "no client configuration file to read";
constexpr const char* kSettingsFileExt = ".bytes";

// One slot per kind: [0] client, [1] local.
std::optional<JsonConfigParser::ParsedConfig>& Slot(bool isLocal) {
    static std::optional<JsonConfigParser::ParsedConfig> slots[2];
    static const bool registered = (detail::RegisterSlotReset([] {
                                        slots[0].reset();
                                        slots[1].reset();
                                    }),
                                    true);
    (void)registered;
    return slots[isLocal ? 1 : 0];
}

void Release(bool isLocal) {
    auto& slot = Slot(isLocal);
    const char* kind = isLocal ? "Local" : "Client";
    const bool held = slot.has_value();
    LogUtil::LogFormat("[JsonConfigParser]{0}ConfigJson AssetPath: {1}", kind, held ? slot->path : std::string());
    LogUtil::LogFormat("[JsonConfigParser]{0}ConfigJson Raw Count: {1}", kind, held ? slot->root.size() : size_t{0});
    slot.reset();
}

std::string CellText(JsonView cell) {
    if (auto text = cell.GetString()) return std::string(*text);
    return cell.Dump();
}

// The built-in text resource at `path`, read synchronously through the
// resource manager's shared loader (its callback runs before the request
// returns); nothing when it is missing.
std::optional<std::string> LoadBuiltInText(const std::string& path) {
    std::optional<std::string> text;
    ResMgr::SharedLoader().LoadTextAsset(
        path, [&text](KindResult<AssetType::TextAsset> asset) {
            if (asset) text = asset->text();
        },
        true);
    return text;
}

// Names come from the server (the settings hash, the settings address): only a
// plain file name may become part of a path.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           engine::Files::StaysInside(name);
}

}  // namespace

JsonConfigParser::JsonConfigParser(std::string path, std::string tableName, bool isLocal, Callback onComplete)
    : builtInPath_(std::move(path)),
      currentPath_(builtInPath_),
      tableName_(std::move(tableName)),
      isLocal_(isLocal),
      onComplete_(std::move(onComplete)) {
    StartLoad();
}

void JsonConfigParser::StartLoad() {
    if (isLocal_) {
        LoadLocal();
    } else {
        LoadClient();
    }
}

void JsonConfigParser::LoadLocal() {
    if (!Slot(true)) LoadBuiltIn();
    Complete();
}

void JsonConfigParser::LoadClient() {
    if (!Slot(false)) ReadClientFile();
    Complete();
}

void JsonConfigParser::ReadClientFile() {
    std::optional<std::string> failure;
    if (AppSetting::ParseClientConfigAtInit) {
        // The stored settings file when there is one, else the built-in file;
        // a stored file that cannot be used goes to the rollback rule.
        const std::optional<std::string> name = GetStoredConfigName();
        if (name && TryDeviceFile(*name, failure)) return;
        if (failure) {
            LoadRollbackConfig(failure);
        } else {
            LoadBuiltIn();
        }
        return;
    }
    if (!AppSetting::ClientConfigName.empty() && TryDeviceFile(AppSetting::ClientConfigName, failure)) return;
    LoadRollbackConfig(failure);
}

bool JsonConfigParser::TryDeviceFile(const std::string& name, std::optional<std::string>& failure) {
    const std::optional<std::string> path = GetConfigFilePath(name);
    if (!path || !engine::Files::IsFile(*path)) return false;
    currentPath_ = *path;
    const std::optional<std::string> text = engine::Files::ReadText(*path);
    failure = text ? ParseDeviceText(*text) : std::optional<std::string>(*path + " could not be read");
    return !failure;
}

void JsonConfigParser::LoadRollbackConfig(const std::optional<std::string>& failure) {
    if (!AppSetting::ConfigRollbackEnabled) {
        LogUtil::LogError(kNoReadConfig);
        Fail(failure.value_or(kNoClientFile));
        return;
    }
    // The device file's failure is not the table's as long as the built-in file can stand in.
    if (failure) LogParseError(*failure);
    LogUtil::Log("[JsonConfigParser]Read Rollback Config");
    LoadBuiltIn();
}

void JsonConfigParser::LoadBuiltIn() {
    currentPath_ = builtInPath_;
    const std::optional<std::string> text = LoadBuiltInText(builtInPath_);
    const std::optional<std::string> failure =
        text ? ParseBuiltInText(*text) : std::optional<std::string>("no configuration file at " + builtInPath_);
    if (failure) Fail(*failure);
}

std::optional<std::string> JsonConfigParser::ParseBuiltInText(std::string_view text) {
    const std::optional<std::string> json = JsonEncryptUtil::DecryptText(currentPath_, text, {});
    if (!json) return currentPath_ + " does not decipher under the application key";
    std::string error;
    std::optional<JsonValue> root = JsonValue::Parse(*json, &error);
    if (!root) return currentPath_ + " is not JSON: " + error;
    return KeepRoot(std::move(*root));
}

std::optional<std::string> JsonConfigParser::ParseDeviceText(std::string_view text) {
    // The channel deciphers under the key the login road set; JsonEncryptUtil
    // logs what went wrong when it gives nothing.
    std::optional<JsonValue> root =
        JsonEncryptUtil::ReadObjectFromText<JsonValue>(currentPath_, text, AppSetting::ClientConfigKey);
    if (!root) return currentPath_ + " does not decipher to JSON under the client configuration key";
    return KeepRoot(std::move(*root));
}

std::optional<std::string> JsonConfigParser::KeepRoot(JsonValue root) {
    if (!root.IsObject()) {
        return currentPath_ + " holds " + JsonKindName(root.kind()) + ", not an object of tables";
    }
    Slot(isLocal_) = ParsedConfig{currentPath_, std::move(root)};
    return std::nullopt;
}

void JsonConfigParser::Fail(std::string_view reason) {
    failed_ = true;
    ReportFailure(reason);
}

void JsonConfigParser::Complete() {
    // Called at most once: the callback is dropped before it runs.
    Callback cb = std::move(onComplete_);
    onComplete_ = nullptr;
    if (cb) cb(*this);
}

JsonView JsonConfigParser::TableRows(std::string& error) const {
    const ParsedConfig* parsed = GetParsedConfig();
    if (!parsed) {
        error = std::string("no parsed ") + (isLocal_ ? "local" : "client") + " configuration";
        return {};
    }
    const JsonView rows = parsed->root.Find(tableName_);
    if (!rows.exists()) {
        error = parsed->path + " has no table " + tableName_;
        return {};
    }
    if (!rows.IsArray()) {
        error = std::string("$: expected an array, got ") + JsonKindName(rows.kind());
        return {};
    }
    return rows;
}

std::optional<std::vector<JsonConfigParser::TextRow>> JsonConfigParser::ParseTextRows() {
    std::string error;
    const JsonView rows = TableRows(error);
    if (!rows.exists()) {
        ReportFailure(error);
        return std::nullopt;
    }
    std::vector<TextRow> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const JsonView row = rows[i];
        if (!row.IsObject()) {
            ReportFailure(StringFormat("$[{0}]: expected an object, got {1}", i, JsonKindName(row.kind())));
            return std::nullopt;
        }
        TextRow cells;
        cells.reserve(row.size());
        for (size_t j = 0; j < row.size(); ++j) {
            const JsonView cell = row[j];
            if (cell.IsNull()) continue;
            cells.emplace_back(std::string(row.KeyAt(j)), CellText(cell));
        }
        out.push_back(std::move(cells));
    }
    return out;
}

void JsonConfigParser::ReportFailure(std::string_view error) {
    LoginStatusHook::Set(LoginStatus::ConfigParseError);
    AppDispatcher::Instance().Dispatch(AppMsg::ConfigParseError, Payload{});
    LogParseError(error);
}

void JsonConfigParser::LogParseError(std::string_view reason) const {
    LogUtil::LogErrorFormat("[JsonConfigParser]{0} Error: {1}", tableName_, reason);
}

const JsonConfigParser::ParsedConfig* JsonConfigParser::GetParsedConfig() const {
    const auto& slot = Slot(isLocal_);
    return slot ? &*slot : nullptr;
}

std::string JsonConfigParser::NullRowText(size_t index) {
    return StringFormat("$[{0}]: expected an object, got null", index);
}

void JsonConfigParser::ReleaseLocalConfig() { Release(true); }
void JsonConfigParser::ReleaseClientConfig() { Release(false); }
bool JsonConfigParser::IsConfigParsed(bool isLocal) { return Slot(isLocal).has_value(); }

std::optional<std::string> JsonConfigParser::GetStoredConfigName() {
    if (!PrefsUtil::HasKey(PrefsKeys::WssGameConfigLocalHash)) return std::nullopt;
    const std::string hash = PrefsUtil::ReadString(PrefsKeys::WssGameConfigLocalHash);
    if (hash.empty()) return std::nullopt;
    return PathConst::WssConfigFilePrefix + hash;
}

std::optional<std::string> JsonConfigParser::GetConfigFilePath(std::string_view name) {
    if (!IsPlainFileName(name)) {
        LogUtil::LogError("[JsonConfigParser]Error: the client settings name is not a plain file name");
        return std::nullopt;
    }
    const std::string folder =
        AppRunFlags::IsConnectionTextMode() ? PathConst::WssConfigFolder() : PathConst::ObsoleteConfigFolder();
    return folder + std::string(name) + kSettingsFileExt;
}

}  // namespace ZendricCore
