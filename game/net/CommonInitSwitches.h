#pragma once
// Which steps the start-up popup sequence of CommonInitCtrl puts into its
// queue; all on. Read when a sequence starts, so a change takes effect with
// the next one. Main thread only.

namespace ProjectApp {

struct CommonInitSwitches {
    static inline bool IsOpenStartStep = true;
    static inline bool IsOpenOfflineStep = true;
    static inline bool IsOpenInviteStep = true;
    static inline bool IsOpenRaffleStep = true;
};

}  // namespace ProjectApp
