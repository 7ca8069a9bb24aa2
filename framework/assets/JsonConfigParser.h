#pragma once
// Reads the configuration file of one kind and hands each table its rows.
//
// A configuration file is one JSON object whose members are table names, each
// holding that table's array of rows. There are two kinds: the local file and
// the client file. The first parser of a kind reads and parses the file and
// keeps its root; every later parser of that kind finds the root and completes
// at once, until the kind is released when its table group has ended.
//
// Where the files come from:
// - built-in files (the local file, and the client file as a fallback) are
//   text resources of the packaged data, Base64 of the AES ciphertext under the
//   application key (JsonEncryptUtil::DecryptText);
// - the client file proper is the game-settings file the login road stores in
//   the client settings folder (WssConfig/ in text mode, ObsoleteConfig/
//   otherwise), deciphered by the platform channel under
//   AppSetting::ClientConfigKey (JsonEncryptUtil::ReadObjectFromText). With
//   ParseClientConfigAtInit on it is the file "W<stored hash>.bytes", else the
//   built-in client file; with it off it is AppSetting::ClientConfigName +
//   ".bytes", else (ConfigRollbackEnabled on) the built-in client file.
//
// Everything is synchronous: the completion callback runs once, inside the
// constructor, also when loading fails (IsFailed() then tells so), so a table
// group always learns how its table ended.
//
// A failure that ends the parser (no file to read, text that does not decipher,
// is not JSON or is not an object; and in ParseList a missing table or rows
// that do not fit the row type) is reported once: the login status becomes
// ConfigParseError, AppMsg.ConfigParseError is sent and
// "[JsonConfigParser]<table> Error: <reason>" is logged. A device file that
// fails while the rollback file can still be read is only logged. A kind whose
// file failed keeps no root, so the next parser of that kind tries again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/json/JsonUtil.h"
#include "framework/util/json/JsonValue.h"

namespace ZendricCore {

class JsonConfigParser {
public:
    using Callback = std::function<void(JsonConfigParser&)>;
    // One raw row: its columns as (name, text) in file order. Texts are kept as
    // they are; other values as their compact JSON; null columns are left out.
    using TextRow = std::vector<std::pair<std::string, std::string>>;

    // The parsed file of one kind.
    struct ParsedConfig {
        std::string path;  // where it was read from
        JsonValue root;    // an object: table name -> rows
    };

    // Loads at once; `onComplete` runs once before the constructor returns.
    JsonConfigParser(std::string path, std::string tableName, bool isLocal, Callback onComplete);
    JsonConfigParser(const JsonConfigParser&) = delete;
    JsonConfigParser& operator=(const JsonConfigParser&) = delete;

    const std::string& builtInPath() const { return builtInPath_; }
    const std::string& currentPath() const { return currentPath_; }
    const std::string& tableName() const { return tableName_; }
    bool isLocal() const { return isLocal_; }
    // The file of this kind could not be read; the failure has been reported.
    bool IsFailed() const { return failed_; }

    // The table's rows read as records of T by field name; nothing (reported)
    // when the kind has no root, the table is missing or a row does not fit T.
    template <typename T>
    std::optional<std::vector<std::shared_ptr<T>>> ParseList() {
        std::string error;
        const JsonView rows = TableRows(error);
        if (rows.exists()) {
            auto list = JsonUtil::FromJObject<std::vector<std::shared_ptr<T>>>(rows, &error);
            if (list) {
                error = NullRowError(*list);
                if (error.empty()) return list;
            }
        }
        ReportFailure(error);
        return std::nullopt;
    }

    // The table's rows as raw text rows; nothing (reported) on the same failures,
    // or when a row is not an object.
    std::optional<std::vector<TextRow>> ParseTextRows();

    // Reports a failure of this table: login status, AppMsg.ConfigParseError and
    // the error line naming the table.
    void ReportFailure(std::string_view error);

    // The parsed file of this parser's kind; null while the kind has none.
    const ParsedConfig* GetParsedConfig() const;

    // Drops the completion callback (a parser that has completed holds none).
    void Dispose() { onComplete_ = nullptr; }

    // Log the released file's path and table count, then drop the kind's root.
    static void ReleaseLocalConfig();
    static void ReleaseClientConfig();
    static bool IsConfigParsed(bool isLocal);

    // "W" followed by the settings hash the login road stored; nothing when no
    // hash is stored.
    static std::optional<std::string> GetStoredConfigName();
    // The client settings folder (by the connection's text mode) + name + ".bytes";
    // nothing for a name that is not a plain file name.
    static std::optional<std::string> GetConfigFilePath(std::string_view name);

private:
    // The road of the parser's kind: the local file or the client file.
    void StartLoad();
    void LoadLocal();
    void LoadClient();
    void ReadClientFile();
    // Reads the device file when it exists: true when it was read and parsed;
    // otherwise false, with `failure` set when it existed but could not be used.
    bool TryDeviceFile(const std::string& name, std::optional<std::string>& failure);
    // After the device file could not be used (`failure`: why, when it existed).
    void LoadRollbackConfig(const std::optional<std::string>& failure);
    void LoadBuiltIn();
    // Stores the root of this kind; the reason why not otherwise.
    std::optional<std::string> ParseBuiltInText(std::string_view text);
    std::optional<std::string> ParseDeviceText(std::string_view text);
    std::optional<std::string> KeepRoot(JsonValue root);
    void Fail(std::string_view reason);
    void LogParseError(std::string_view reason) const;
    void Complete();
    // The table's array in the kind's root, or an absent view with the reason.
    JsonView TableRows(std::string& error) const;

    template <typename T>
    static std::string NullRowError(const std::vector<std::shared_ptr<T>>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) return NullRowText(i);
        }
        return {};
    }
    static std::string NullRowText(size_t index);

    std::string builtInPath_;
    std::string currentPath_;
    std::string tableName_;
    bool isLocal_;
    bool failed_ = false;
    Callback onComplete_;
};

}  // namespace ZendricCore
