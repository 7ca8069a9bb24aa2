/*
 * Keeps one process-wide list of id table records and translates between names and ids by finding
 * a record and calling its function pointers. The built-in tables fill the list on its first use,
 * and Register appends others. Every translation goes through Find first, so an unknown table
 * gives an empty result.
 */
#include "framework/dispatch/IdTables.h"

#include "engine/log/Log.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadMsg.h"

namespace ZendricCore {

namespace {

// Built on the first call, so even a Register made during static initialization lands behind the
// built-in tables.
std::vector<IdTableInfo>& Tables() {
    static std::vector<IdTableInfo> tables{
        IdTableInfoOf<AppMsg>(),
        IdTableInfoOf<MainThreadMsg>(),
        IdTableInfoOf<ChannelRawMsg>(),
    };
    return tables;
}

// Names are left out because Register compares only records that Find matched by name.
bool SameTable(const IdTableInfo& a, const IdTableInfo& b) {
    return a.idOf == b.idOf && a.nameOf == b.nameOf && a.entries == b.entries && a.idCount == b.idCount &&
           a.base == b.base && a.counter == b.counter;
}

}  // namespace

bool IdTables::Register(const IdTableInfo& info) {
    if (info.tableName == nullptr || *info.tableName == '\0' || info.idOf == nullptr || info.nameOf == nullptr ||
        (info.idCount > 0 && info.entries == nullptr)) {
        engine::EngineLog::Error("[IdTables] Register refused: the table record has no name or no lookups");
        return false;
    }
    if (const IdTableInfo* known = Find(info.tableName)) {
        if (SameTable(*known, info)) return true;
        engine::EngineLog::Error(std::string("[IdTables] Register refused: another table is already named ") +
                                 info.tableName);
        return false;
    }
    // Growth may move the records, so a pointer from an earlier Find must not be kept across this
    // call. Only the tableName pointer is stored, so its text must stay alive.
    Tables().push_back(info);
    return true;
}

const IdTableInfo* IdTables::Find(std::string_view tableName) {
    for (const IdTableInfo& info : Tables()) {
        if (tableName == info.tableName) return &info;
    }
    return nullptr;
}

std::optional<uint32_t> IdTables::IdOf(std::string_view tableName, std::string_view idName) {
    const IdTableInfo* info = Find(tableName);
    if (info == nullptr) return std::nullopt;
    return info->idOf(idName);
}

std::optional<uint32_t> IdTables::IdOf(std::string_view qualifiedName) {
    // The first dot splits: "AppMsg.ApplicationQuit" asks table "AppMsg" for "ApplicationQuit",
    // while "A.B.C" asks table "A" for "B.C".
    const auto dot = qualifiedName.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return IdOf(qualifiedName.substr(0, dot), qualifiedName.substr(dot + 1));
}

const char* IdTables::NameOf(std::string_view tableName, uint32_t id) {
    const IdTableInfo* info = Find(tableName);
    if (info == nullptr) return nullptr;
    return info->nameOf(id);
}

std::optional<std::string> IdTables::QualifiedName(std::string_view tableName, uint32_t id) {
    const IdTableInfo* info = Find(tableName);
    if (info == nullptr) return std::nullopt;
    const char* name = info->nameOf(id);
    // Appending a null C string below would be undefined behaviour.
    if (name == nullptr) return std::nullopt;
    return std::string(info->tableName) + "." + name;
}

std::vector<std::string_view> IdTables::TableNames() {
    std::vector<std::string_view> names;
    names.reserve(Tables().size());
    for (const IdTableInfo& info : Tables()) names.emplace_back(info.tableName);
    return names;
}

}  // namespace ZendricCore
