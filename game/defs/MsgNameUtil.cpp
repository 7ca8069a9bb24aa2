/*
 * Translates between message ids and names and sends ids chosen by name, all through the constant
 * kTables, which pairs each id table with the function that sends on its dispatcher. Split cuts a
 * full name in two, TableOrError and Resolve turn the parts into a kTables row and a number, and
 * Send calls that row's function. A step that fails logs an error with the public operation's name
 * and hands back an empty or false result, so callers further up add no second log line. The code
 * holds no changing state of its own.
 */
#include "game/defs/MsgNameUtil.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/IdTables.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/dispatch/RedDot.h"
#include "game/defs/ChannelMsg.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/defs/RedDotMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp::MsgNameUtil {

namespace {

using namespace ZendricCore;

// Sends an id on one dispatcher; false when the dispatcher cannot be had.
using SendFunc = bool (*)(uint32_t id);

// Serves the dispatchers whose Instance() gives a reference, so there is no null case and the
// result is true whenever the call returns.
template <typename Dispatcher>
bool SendOn(uint32_t id) {
    Dispatcher::Instance().Dispatch(id, Payload{});
    return true;
}

// The main-thread kinds are scene objects: none while quitting.
template <typename Dispatcher>
bool PostOn(uint32_t id) {
    Dispatcher* dispatcher = Dispatcher::Instance();
    if (dispatcher == nullptr) return false;
    dispatcher->Dispatch(id, Payload{});
    return true;
}

// The red-dot Dispatch takes the id alone, without a payload, so it needs its own function to fit
// SendFunc.
bool RaiseRedDot(uint32_t id) {
    RedDotDispatcher::Instance().Dispatch(id);
    return true;
}

struct CoveredTable {
    IdTableInfo info;
    // Chosen per row because the dispatchers differ in how Instance() is reached and in what
    // Dispatch takes.
    SendFunc send;
};

// ChannelRawMsg and ChannelMsg share ChannelDispatcher, so for these two the table name decides
// which ids are accepted, not where they go. A new row needs the count 9 raised here and in both
// the declaration and the definition of tableNames.
constexpr std::array<CoveredTable, 9> kTables{{
    {IdTableInfoOf<AppMsg>(), &SendOn<AppDispatcher>},
    {IdTableInfoOf<MainThreadMsg>(), &PostOn<MainThreadDispatcher>},
    {IdTableInfoOf<ChannelRawMsg>(), &PostOn<ChannelDispatcher>},
    {IdTableInfoOf<ChannelMsg>(), &PostOn<ChannelDispatcher>},
    {IdTableInfoOf<CtrlMsg>(), &SendOn<CtrlDispatcher>},
    {IdTableInfoOf<UICtrlMsg>(), &SendOn<UICtrlDispatcher>},
    {IdTableInfoOf<ModelMsg>(), &SendOn<ModelDispatcher>},
    {IdTableInfoOf<GameMsg>(), &SendOn<GameDispatcher>},
    {IdTableInfoOf<RedDotMsg>(), &RaiseRedDot},
}};

// The table of the name, or nullptr after an error line of the operation.
const CoveredTable* TableOrError(std::string_view operation, std::string_view tableName) {
    for (const CoveredTable& table : kTables) {
        if (tableName == table.info.tableName) return &table;
    }
    LogUtil::LogErrorFormat("[MsgNameUtil]{0} Error: no message table named \"{1}\"", operation, tableName);
    return nullptr;
}

// Both views point into the caller's text and are valid only as long as it is.
struct SplitName {
    std::string_view tableName;
    std::string_view idName;
};

// The first two pieces of the name between dots.
SplitName Split(std::string_view fullName) {
    const auto dot = fullName.find('.');
    if (dot == std::string_view::npos) return {fullName, {}};
    // For "UICtrlMsg.ShowTip.x", dot is 9 and rest is "ShowTip.x", whose next dot at 7 leaves
    // "ShowTip". Without a second dot, find gives npos and substr keeps all of rest.
    std::string_view rest = fullName.substr(dot + 1);
    return {fullName.substr(0, dot), rest.substr(0, rest.find('.'))};
}

struct ResolvedId {
    const CoveredTable* table;
    uint32_t id;
};

std::optional<ResolvedId> Resolve(std::string_view operation, std::string_view tableName,
                                  std::string_view idName) {
    const CoveredTable* table = TableOrError(operation, tableName);
    if (table == nullptr) return std::nullopt;
    const std::optional<uint32_t> id = table->info.idOf(idName);
    if (!id) {
        LogUtil::LogErrorFormat("[MsgNameUtil]{0} Error: {1} has no id named \"{2}\"", operation,
                                table->info.tableName, idName);
        return std::nullopt;
    }
    return ResolvedId{table, *id};
}

// Of the functions in kTables only PostOn can return false, so this error arises just for the
// main-thread and channel tables.
bool Send(std::string_view operation, const CoveredTable& table, uint32_t id) {
    if (table.send(id)) return true;
    LogUtil::LogErrorFormat("[MsgNameUtil]{0} Error: the dispatcher of {1} is gone, {2} not sent", operation,
                            table.info.tableName, id);
    return false;
}

}  // namespace

const std::array<std::string_view, 9> tableNames = [] {
    std::array<std::string_view, 9> names;
    for (std::size_t i = 0; i < kTables.size(); ++i) names[i] = kTables[i].info.tableName;
    return names;
}();

std::optional<uint32_t> IdOf(std::string_view fullName) {
    const SplitName name = Split(fullName);
    return IdOf(name.tableName, name.idName);
}

std::optional<uint32_t> IdOf(std::string_view tableName, std::string_view idName) {
    const std::optional<ResolvedId> resolved = Resolve("IdOf", tableName, idName);
    if (!resolved) return std::nullopt;
    return resolved->id;
}

std::optional<std::string> NameOf(std::string_view tableName, uint32_t id) {
    const CoveredTable* table = TableOrError("NameOf", tableName);
    if (table == nullptr) return std::nullopt;
    const char* name = table->info.nameOf(id);
    if (name == nullptr) {
        LogUtil::LogErrorFormat("[MsgNameUtil]NameOf Error: {0} has no id {1}", table->info.tableName, id);
        return std::nullopt;
    }
    return std::string(table->info.tableName) + "." + name;
}

bool Dispatch(std::string_view fullName) {
    const SplitName name = Split(fullName);
    const std::optional<ResolvedId> resolved = Resolve("Dispatch", name.tableName, name.idName);
    if (!resolved) return false;
    return Send("Dispatch", *resolved->table, resolved->id);
}

bool Dispatch(std::string_view tableName, uint32_t id) {
    const CoveredTable* table = TableOrError("Dispatch", tableName);
    if (table == nullptr) return false;
    // Resolve has already matched an id that came by name; a raw number has had no such check, so
    // it is looked up here before sending.
    if (table->info.nameOf(id) == nullptr) {
        LogUtil::LogErrorFormat("[MsgNameUtil]Dispatch Error: {0} has no id {1}", table->info.tableName, id);
        return false;
    }
    return Send("Dispatch", *table, id);
}

}  // namespace ProjectApp::MsgNameUtil
