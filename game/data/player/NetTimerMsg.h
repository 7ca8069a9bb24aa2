#pragma once
// The countdown timers' message-name table. The timers announce their changes
// on NetTimerDispatcher under text keys (a timer's tag), not under numbered
// ids, so the table holds only its own name, by which debug tools name the
// timers' family next to the numbered tables.

namespace ProjectApp {

struct NetTimerMsg {
    static constexpr const char* tableName = "NetTimerMsg";
};

}  // namespace ProjectApp
