#pragma once
// The answer to one timer sync request: the server's timers were taken, or
// the server answered with an error.

namespace ProjectApp {

enum class TimerSyncResult { Synced, Failed };

}  // namespace ProjectApp
