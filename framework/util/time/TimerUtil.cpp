/*
 * Keeps two separate sets of shared timers and creates each timer when it is first asked for. A
 * getter picks a set and a clock, the small helpers turn the clock into a slot index, and Fill
 * returns the slot's live timer or has TimerMgr make a new one. Each set registers a reset
 * callback on its first use, through which its slots can be emptied together. Nothing here locks
 * the slots.
 */
#include "framework/util/time/TimerUtil.h"

#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/time/TimerMgr.h"

namespace ZendricCore {

namespace {

// Nine slots of one holder, indexed by the time source (Time 0, UnscaledTime 1, RealtimeSinceStartup 2).
struct SharedTimerSlots {
    // Handed to TimerMgr with each timer made for this set.
    const char* tag;
    engine::Ref<SimpleTimer> simple[3];
    engine::Ref<Timer> timer[3];
    engine::Ref<HeavyTimer> heavy[3];

    // Empties the slots, so the next getter call for any of them asks TimerMgr for a new timer.
    void Reset() {
        for (int i = 0; i < 3; ++i) {
            simple[i].reset();
            timer[i].reset();
            heavy[i].reset();
        }
    }
};

// Returns the slot's timer while it is alive and otherwise replaces it. The IsDestroyed test is
// separate because a timer can be marked destroyed while the reference still yields a pointer. The
// stale reference is dropped before the manager is looked up, so if there is no manager, or it
// creates nothing, the slot stays empty, the result is null and the next call tries again.
template <typename T, typename Create>
T* Fill(engine::Ref<T>& slot, Create create) {
    if (T* live = slot.get(); live && !live->IsDestroyed()) return live;
    slot.reset();
    TimerMgr* mgr = TimerMgr::Instance();
    if (!mgr) return nullptr;
    if (T* made = create(*mgr)) slot = made->template refAs<T>();
    return slot.get();
}

// Each slot array has three entries, so a source with a value above 2 would index past the end; a
// new clock needs larger arrays and a longer Reset loop.
int Index(TimerTimeSource source) { return static_cast<int>(source); }

SimpleTimer* Simple(SharedTimerSlots& s, TimerTimeSource source) {
    return Fill(s.simple[Index(source)], [&](TimerMgr& m) { return m.CreateSimpleTimer(s.tag, source); });
}
Timer* Plain(SharedTimerSlots& s, TimerTimeSource source) {
    return Fill(s.timer[Index(source)], [&](TimerMgr& m) { return m.CreateTimer(s.tag, source); });
}
HeavyTimer* Heavy(SharedTimerSlots& s, TimerTimeSource source) {
    return Fill(s.heavy[Index(source)], [&](TimerMgr& m) { return m.CreateHeavyTimer(s.tag, source); });
}

// Both statics are initialised once, on the first call. The comma expression runs the registration
// and then yields true, which lets a plain static bool make it happen a single time.
SharedTimerSlots& TimerUtilSlots() {
    static SharedTimerSlots slots{TimerUtil::tag, {}, {}, {}};
    static const bool registered = (detail::RegisterSlotReset([] { TimerUtilSlots().Reset(); }), true);
    (void)registered;
    return slots;
}

// Same pattern with its own statics, so resetting one set leaves the other's slots alone.
SharedTimerSlots& GPTimerUtilSlots() {
    static SharedTimerSlots slots{GPTimerUtil::tag, {}, {}, {}};
    static const bool registered = (detail::RegisterSlotReset([] { GPTimerUtilSlots().Reset(); }), true);
    (void)registered;
    return slots;
}

constexpr TimerTimeSource kScaled = TimerTimeSource::Time;
constexpr TimerTimeSource kUnscaled = TimerTimeSource::UnscaledTime;
constexpr TimerTimeSource kRealtime = TimerTimeSource::RealtimeSinceStartup;

}  // namespace

// These getters differ only in timer type and clock; each goes through Fill on every call, which
// is how a destroyed timer gets replaced.
SimpleTimer* TimerUtil::GetSimpleTimer() { return Simple(TimerUtilSlots(), kScaled); }
Timer* TimerUtil::GetTimer() { return Plain(TimerUtilSlots(), kScaled); }
HeavyTimer* TimerUtil::GetHeavyTimer() { return Heavy(TimerUtilSlots(), kScaled); }
SimpleTimer* TimerUtil::GetUnscaledSimpleTimer() { return Simple(TimerUtilSlots(), kUnscaled); }
Timer* TimerUtil::GetUnscaledTimer() { return Plain(TimerUtilSlots(), kUnscaled); }
HeavyTimer* TimerUtil::GetUnscaledHeavyTimer() { return Heavy(TimerUtilSlots(), kUnscaled); }
SimpleTimer* TimerUtil::GetRealtimeSimpleTimer() { return Simple(TimerUtilSlots(), kRealtime); }
Timer* TimerUtil::GetRealtimeTimer() { return Plain(TimerUtilSlots(), kRealtime); }
HeavyTimer* TimerUtil::GetRealtimeHeavyTimer() { return Heavy(TimerUtilSlots(), kRealtime); }

// The same nine combinations on the second set's slots; work put on these timers is not on the
// first set's.
SimpleTimer* GPTimerUtil::GetSimpleTimer() { return Simple(GPTimerUtilSlots(), kScaled); }
Timer* GPTimerUtil::GetTimer() { return Plain(GPTimerUtilSlots(), kScaled); }
HeavyTimer* GPTimerUtil::GetHeavyTimer() { return Heavy(GPTimerUtilSlots(), kScaled); }
SimpleTimer* GPTimerUtil::GetUnscaledSimpleTimer() { return Simple(GPTimerUtilSlots(), kUnscaled); }
Timer* GPTimerUtil::GetUnscaledTimer() { return Plain(GPTimerUtilSlots(), kUnscaled); }
HeavyTimer* GPTimerUtil::GetUnscaledHeavyTimer() { return Heavy(GPTimerUtilSlots(), kUnscaled); }
SimpleTimer* GPTimerUtil::GetRealtimeSimpleTimer() { return Simple(GPTimerUtilSlots(), kRealtime); }
Timer* GPTimerUtil::GetRealtimeTimer() { return Plain(GPTimerUtilSlots(), kRealtime); }
HeavyTimer* GPTimerUtil::GetRealtimeHeavyTimer() { return Heavy(GPTimerUtilSlots(), kRealtime); }

}  // namespace ZendricCore
