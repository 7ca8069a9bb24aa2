#pragma once
// A countdown timer as the player record persists it (`netTimers`) and the
// timer store counts it. A persisted local timer is one object shared by the
// store's local map and the record's map, so the store's counting is what the
// next upload of `netTimers` carries; that shared life is why both hold it
// through std::shared_ptr.

#include <cstdint>
#include <optional>
#include <string>

#include "game/net/protocol/ServerTimerMessages.h"

namespace ProjectApp {

struct NetTimerData {
    // Unique id: made at creation or given by the server.
    std::string id;
    // True: counted by the client; false: kept by the server.
    bool isLocal = false;
    // True: runs on while the application is closed.
    bool outlineRun = false;
    // Unix seconds at creation (0 for timers received from the server).
    int64_t startTimeStamp = 0;
    // Seconds until the timer is due.
    int32_t timeout = 0;
    // Seconds counted so far.
    int32_t elapsed = 0;
    // What to announce when due.
    std::optional<Protocol::TimerCallBackData> data;

    ZC_JSON_RECORD(NetTimerData, id, isLocal, outlineRun, startTimeStamp, timeout, elapsed, data);
};

}  // namespace ProjectApp
