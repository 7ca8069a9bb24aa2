#include "framework/assets/JsonConfigParser.h"

#include "engine/io/Resources.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/net/LoginStatus.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"

namespace ZendricCore {

namespace {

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

}  // namespace

JsonConfigParser::JsonConfigParser(std::string path, std::string tableName, bool isLocal, Callback onComplete)
    : builtInPath_(std::move(path)),
      currentPath_(builtInPath_),
      tableName_(std::move(tableName)),
      isLocal_(isLocal),
      onComplete_(std::move(onComplete)) {
    if (isLocal_) {
        LoadLocal();
    } else {
        LoadClient();
    }
}

void JsonConfigParser::LoadLocal() {
    if (Slot(true)) {
        Complete();
        return;
    }
    LoadBuiltIn();
}

void JsonConfigParser::LoadClient() {
    if (Slot(false)) {
        Complete();
        return;
    }
    // Early loading reads the stored settings file when there is one; none is
    // kept on this device yet, so it falls back to the packaged client file.
    if (AppSetting::ParseClientConfigAtInit) {
        LoadBuiltIn();
        return;
    }
    if (AppSetting::IsReadConfig) {
        LogUtil::Log("[JsonConfigParser]Read Rollback Config");
        LoadBuiltIn();
        return;
    }
    LogUtil::LogError("[JsonConfigParser]Error: No Read Config!");
    ReportFailure("no client configuration file to read");
    failed_ = true;
    Complete();
}

void JsonConfigParser::LoadBuiltIn() {
    currentPath_ = builtInPath_;
    const std::optional<std::string> text = engine::Resources::LoadText(builtInPath_);
    if (!text) {
        ReportFailure("no configuration file at " + builtInPath_);
        failed_ = true;
    } else if (!ParseText(*text)) {
        failed_ = true;
    }
    Complete();
}

bool JsonConfigParser::ParseText(std::string_view text) {
    std::string error;
    std::optional<JsonValue> root = JsonValue::Parse(text, &error);
    if (!root) {
        ReportFailure(currentPath_ + " is not JSON: " + error);
        return false;
    }
    if (!root->IsObject()) {
        ReportFailure(currentPath_ + " holds " + JsonKindName(root->kind()) + ", not an object of tables");
        return false;
    }
    Slot(isLocal_) = ParsedConfig{currentPath_, std::move(*root)};
    return true;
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
    LogUtil::LogErrorFormat("[JsonConfigParser]{0} Error: {1}", tableName_, error);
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

}  // namespace ZendricCore
