#pragma once
// Reads the configuration file of one kind and hands each table its rows.
//
// A configuration file is one JSON object whose members are table names, each
// holding that table's array of rows. There are two kinds: the local file and
// the client file. The first parser of a kind reads and parses the file and
// keeps its root; every later parser of that kind finds the root and completes
// at once, until the kind is released when its table group has ended.
//
// Everything is synchronous: the completion callback runs once, inside the
// constructor, also when loading fails (IsFailed() then tells so).
//
// Every failure (no file, text that is not JSON, a root that is not an object,
// a missing table, rows that do not fit the row type) is reported the same way:
// the login status becomes ConfigParseError, AppMsg.ConfigParseError is sent and
// "[JsonConfigParser]<table> Error: <reason>" is logged.
//
// Files are read as plain JSON text from the packaged data. The client kind is
// read from the packaged file only when the application settings allow it
// (ParseClientConfigAtInit, or the rollback switch IsReadConfig); otherwise it
// logs "[JsonConfigParser]Error: No Read Config!" and fails.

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

    // Log the released file's path and table count, then drop the kind's root.
    static void ReleaseLocalConfig();
    static void ReleaseClientConfig();
    static bool IsConfigParsed(bool isLocal);

private:
    void LoadLocal();
    void LoadClient();
    void LoadBuiltIn();
    bool ParseText(std::string_view text);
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
