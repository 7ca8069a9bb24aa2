#pragma once
// The registry of message id tables by table name, for tools that name an id
// by text ("AppMsg.ApplicationQuit") and for logs that print an id's name.
// The framework's own tables (AppMsg, MainThreadMsg, ChannelRawMsg) are always
// present; the game registers its tables at start-up with Register<Table>().
// Used from the main thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dispatch/IdTable.h"

namespace ZendricCore {

// The lookups of one id table.
struct IdTableInfo {
    const char* tableName = nullptr;
    uint32_t base = 0;
    uint32_t counter = 0;
    std::optional<uint32_t> (*idOf)(std::string_view) = nullptr;
    const char* (*nameOf)(uint32_t) = nullptr;
    const IdEntry* entries = nullptr;  // idCount pairs in declaration order
    std::size_t idCount = 0;
};

// The registry record of a table declared with QX_ID_TABLE.
template <typename Table>
constexpr IdTableInfo IdTableInfoOf() {
    return IdTableInfo{Table::tableName, Table::base,           Table::counter, &Table::IdOf,
                       &Table::NameOf,   Table::entries.data(), Table::idCount};
}

class IdTables {
public:
    // Adds a table under its name. Registering the same table again changes
    // nothing and succeeds; a different table under a taken name, or a record
    // without a name or lookups, is refused with a logged error.
    static bool Register(const IdTableInfo& info);
    template <typename Table>
    static bool Register() {
        return Register(IdTableInfoOf<Table>());
    }

    // The table of that name, or nullptr.
    static const IdTableInfo* Find(std::string_view tableName);

    // The id named idName in the table, or nothing when either is unknown.
    static std::optional<uint32_t> IdOf(std::string_view tableName, std::string_view idName);
    // The id of a "Table.IdName" text, or nothing.
    static std::optional<uint32_t> IdOf(std::string_view qualifiedName);

    // The bare name of the id in the table ("ApplicationQuit"), or nullptr.
    static const char* NameOf(std::string_view tableName, uint32_t id);
    // "Table.IdName", or nothing when the table or the id is unknown.
    static std::optional<std::string> QualifiedName(std::string_view tableName, uint32_t id);

    // Every registered table name, in registration order (the framework's first).
    static std::vector<std::string_view> TableNames();
};

}  // namespace ZendricCore
