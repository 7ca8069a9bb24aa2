#pragma once
// Timers addressed by name: they can be paused and resumed, cleared by a name
// prefix and asked for their time left. Every change to the set of timers is
// staged and applied at the start of the next frame, so callbacks may add and
// remove timers freely while the timers fire.
//
// An added timer starts counting at the add but is first looked at in the next
// frame; a fired one-shot timer stays listed (IsRunning) until the start of the
// next frame; a repeating timer fires at most once per frame and its next
// period counts from the frame in which it fired. Timers of one frame fire in
// map order: a name keeps its place while listed, a new name takes the most
// recently freed place, else goes after all others. A failure thrown by a
// callback is not caught: it ends the frame's step and the timers behind it are
// looked at in the next frame. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/core/Callback.h"
#include "framework/time/Timer.h"
#include "framework/util/containers/SlotMap.h"

namespace ZendricCore {

enum class HeavyTimerKind : int32_t {
    Normal = 0,  // fires once
    Repeat = 1,  // fires every period until removed
};

class HeavyTimer;

// One named timer, owned by its HeavyTimer.
struct HeavyTimerEntry {
    using ArgsAction = Action<const TimerArgs&>;

    engine::Ref<HeavyTimer> owner;
    std::string name;
    HeavyTimerKind kind = HeavyTimerKind::Normal;
    float startTime = 0;  // clock reading at which the current period began
    float duration = 0;   // seconds of one period
    bool isPaused = false;
    float pauseStartTime = 0;
    float pausedTime = 0;  // seconds of pauses within the current period
    Action<> action;
    ArgsAction argsAction;
    TimerArgs args;

    // max(0, pausedTime + duration - elapsed); keeps falling while paused (the pause is
    // counted in at the resume).
    float TimeLeft() const;
    void Pause();
    void Resume();
    float OwnerTime() const;
};

class HeavyTimer : public engine::Component {
public:
    using ArgsAction = HeavyTimerEntry::ArgsAction;
    using EntryMap = SlotMap<std::string, std::shared_ptr<HeavyTimerEntry>>;

    void SetTimer(std::string_view tag, TimerTimeSource source);
    float GetTime() const;

    // One-shot timers. Return whether a timer was staged: an empty name gives false; a
    // duration of 0 or less runs the callback at once and gives false. A staged add of
    // the same name is replaced; a live timer of that name is replaced when applied.
    bool AddTimer(std::string_view name, float duration, Action<> action);
    bool AddTimer(std::string_view name, float duration, ArgsAction argsAction, TimerArgs args);
    // Repeating timers; a duration of 0 or less is logged as an error and gives false.
    bool AddRepeatTimer(std::string_view name, float duration, Action<> action);
    bool AddRepeatTimer(std::string_view name, float duration, ArgsAction argsAction, TimerArgs args);

    // Stages the removal of a live timer; false when none of that name is live (an add
    // that is only staged cannot be removed yet).
    bool RemoveTimer(std::string_view name);
    void BreakTimer(std::string_view name);
    void ResumeTimer(std::string_view name);
    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);

    // Whether a live timer has the name (also while paused or while its removal is staged).
    bool IsRunning(std::string_view name) const;
    // The live timer's time left, else 0.
    float GetTimerLeft(std::string_view name) const;
    // The time left of the first live timer, in map order, whose name has the prefix; else 0.
    float GetTimerLeftWithPrefix(std::string_view prefix) const;

    void ClearAll();
    void Destroy();
    bool IsDestroyed() const { return destroyed_ || (owner() && !alive()); }

    const std::string& timerName() const { return timerName_; }
    TimerTimeSource timeSource() const { return timeSource_; }
    const EntryMap& timers() const { return timers_; }
    const EntryMap& pendingAdds() const { return pendingAdds_; }
    const std::vector<std::string>& pendingRemoves() const { return pendingRemoves_; }

    void Update() override;
    void OnDestroy() override;

private:
    bool Add(std::string_view name, float duration, HeavyTimerKind kind, Action<> action, ArgsAction argsAction,
             TimerArgs args);
    HeavyTimerEntry* Live(std::string_view name) const;
    void Tick(HeavyTimerEntry& entry);
    void Release();

    EntryMap pendingAdds_;
    EntryMap timers_;
    std::vector<std::string> pendingRemoves_;
    std::string timerName_;
    TimerTimeSource timeSource_ = TimerTimeSource::Null;
    bool destroyed_ = false;
};

}  // namespace ZendricCore
