#pragma once
// Debugging help over the message id tables: an id from its name, a name from
// its id, and the sending of an id chosen by name. Nine tables take part, by
// their own names: AppMsg, MainThreadMsg, ChannelRawMsg, ChannelMsg, CtrlMsg,
// UICtrlMsg, ModelMsg, GameMsg and RedDotMsg (ViewMsg has no dispatcher and
// GameWorldMsg is the board's own).
//
// A full name is the table's name, "." and the id's name, as in
// "UICtrlMsg.ShowTip"; anything after a second "." is ignored. A table or an
// id these tables do not hold is refused with a logged error: the lookups
// give nothing and nothing is sent. Ids are sent with an empty payload on
// their table's dispatcher (RedDotMsg ids raise their red-dot node); the
// main-thread dispatchers deliver at their next per-frame delivery. Main
// thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ProjectApp::MsgNameUtil {

// The names of the nine tables, in the order above.
extern const std::array<std::string_view, 9> tableNames;

// The id of a full name.
std::optional<uint32_t> IdOf(std::string_view fullName);
// The id named idName in the table.
std::optional<uint32_t> IdOf(std::string_view tableName, std::string_view idName);

// The full name of the first id of that value in the table, in declaration order.
std::optional<std::string> NameOf(std::string_view tableName, uint32_t id);
template <typename Table>
std::optional<std::string> NameOf(uint32_t id) {
    return NameOf(Table::tableName, id);
}

// Sends the id of a full name; false (logged) when it is refused or its
// dispatcher is gone (quitting).
bool Dispatch(std::string_view fullName);
// Sends an id of the table; refused unless the table holds it.
bool Dispatch(std::string_view tableName, uint32_t id);
template <typename Table>
bool Dispatch(uint32_t id) {
    return Dispatch(Table::tableName, id);
}

}  // namespace ProjectApp::MsgNameUtil
