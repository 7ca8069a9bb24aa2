#pragma once
// The shared timers: one SimpleTimer, Timer and HeavyTimer for each of the
// clocks Time, UnscaledTime and RealtimeSinceStartup, made by TimerMgr on first
// use and made again when the held one has been destroyed (a restart destroys
// every timer with TimerMgr, so work scheduled before it does not survive).
// GPTimerUtil is a second, separate set of nine under its own tag.
//
// The getters return null only when no TimerMgr can be had (after quit, or
// without a host). The returned pointer is valid for the current frame; keep
// calling the getter rather than keeping it. Main thread only.

#include "framework/time/HeavyTimer.h"
#include "framework/time/Timer.h"

namespace ZendricCore {

class TimerUtil {
public:
    static constexpr const char* tag = "TimerUtil";

    static SimpleTimer* GetSimpleTimer();
    static Timer* GetTimer();
    static HeavyTimer* GetHeavyTimer();
    static SimpleTimer* GetUnscaledSimpleTimer();
    static Timer* GetUnscaledTimer();
    static HeavyTimer* GetUnscaledHeavyTimer();
    static SimpleTimer* GetRealtimeSimpleTimer();
    static Timer* GetRealtimeTimer();
    static HeavyTimer* GetRealtimeHeavyTimer();
};

class GPTimerUtil {
public:
    static constexpr const char* tag = "GPTimerUtil";

    static SimpleTimer* GetSimpleTimer();
    static Timer* GetTimer();
    static HeavyTimer* GetHeavyTimer();
    static SimpleTimer* GetUnscaledSimpleTimer();
    static Timer* GetUnscaledTimer();
    static HeavyTimer* GetUnscaledHeavyTimer();
    static SimpleTimer* GetRealtimeSimpleTimer();
    static Timer* GetRealtimeTimer();
    static HeavyTimer* GetRealtimeHeavyTimer();
};

}  // namespace ZendricCore
