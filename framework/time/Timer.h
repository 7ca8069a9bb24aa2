#pragma once
// Frame-driven timers: Timer runs TimerTask entries (one-shot, repeating,
// looping, per-frame) whose callback receives the task; SimpleTimer runs plain
// actions once, keyed by the action. Both are components, stepped once per
// frame by the host, and read one clock (TimerTimeSource).
//
// Timing rule: a timer looks at its entries once per frame; an entry fires at
// most once per frame, entries due in the same frame fire in the order they
// were added, and a repeating entry's next due time counts from the frame in
// which it fired, so nothing catches up after a long frame.
//
// A failure thrown by a callback is not caught here: it ends the timer's pass
// for that frame (the host logs it), and the entries behind it fire on the next
// frame. Main thread only.

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Callback.h"
#include "framework/util/containers/SlotMap.h"

namespace ZendricCore {

// The clock a timer reads.
enum class TimerTimeSource : int32_t {
    Null = -1,                 // always 0
    Time = 0,                  // scaled frame time (stands still at time scale 0)
    UnscaledTime = 1,          // frame time without the time scale
    RealtimeSinceStartup = 2,  // real seconds since start-up, read live (advances within a frame)
};

// The member name ("Time", "UnscaledTime", ...).
const char* TimerTimeSourceName(TimerTimeSource source);
// The clock's reading now; 0 for Null or without a host.
float ReadTimerTime(TimerTimeSource source, const engine::Host* host);

// Objects a caller hands to a timer for its callback to read; the timer never reads them.
using TimerArgs = std::vector<std::any>;

// Hashes a callback by its identity, so that equal callbacks share a key.
struct DelegateIdentityHash {
    template <typename Sig>
    size_t operator()(const Delegate<Sig>& d) const {
        return d.IdentityHash();
    }
};

class Timer;
class TimerTask;
using TimerTaskPtr = std::shared_ptr<TimerTask>;

// One entry of a Timer, shared between the timer and the caller that keeps it.
class TimerTask : public std::enable_shared_from_this<TimerTask> {
public:
    static constexpr int32_t INFINITE_LOOP = -1;
    using Callback = Action<TimerTask&>;

    // One-shot: fires once, delay seconds from now.
    TimerTask(Timer* owner, float delay, Callback callback, TimerArgs args);
    // Counted: fires count times (-1: without end), every interval seconds.
    TimerTask(Timer* owner, int32_t count, float interval, Callback callback, TimerArgs args);
    // Per-frame: the caller then sets count -1 and isFrameUpdate.
    TimerTask(Timer* owner, Callback callback, TimerArgs args);

    // Switching on a task that is not per-frame makes it due a full interval from now;
    // switching off keeps it listed but skipped. The same state again does nothing.
    void SetActive(bool active);
    // Removes the task from its timer.
    void Dispose();

    engine::Ref<Timer> owner;
    int32_t count = 1;  // firings left; INFINITE_LOOP: without end
    float interval = 0;
    Callback callback;
    TimerArgs args;
    float triggerTime = 0;  // owner's clock reading at which the task is next due
    bool isActive = true;
    bool isFrameUpdate = false;
};

class Timer : public engine::Component {
public:
    static constexpr int32_t INFINITE_LOOP = -1;

    // Names the timer tag + "_" + source name and sets its clock.
    void SetTimer(std::string_view tag, TimerTimeSource source);
    float GetTime() const;
    float GetTriggerTime(float interval) const { return GetTime() + interval; }

    // The adds return the task even when it already ran at once. A destroyed timer
    // takes nothing: the task is returned but neither stored nor run.
    TimerTaskPtr AddTimer(float delay, TimerTask::Callback callback, TimerArgs args = {});
    TimerTaskPtr AddRepeatTimer(int32_t count, float interval, TimerTask::Callback callback, TimerArgs args = {});
    TimerTaskPtr AddLoopTimer(float interval, TimerTask::Callback callback, TimerArgs args = {});
    TimerTaskPtr AddFrameUpdateTimer(TimerTask::Callback callback, TimerArgs args = {});
    // Null is ignored; a task that is not per-frame with an interval of 0 or less runs its
    // callback once at once and is not stored; any other task is appended (no duplicate test).
    void AddTimer(const TimerTaskPtr& task);
    // Removes the first listing of the task; null, unlisted tasks and a destroyed timer are ignored.
    void RemoveTimer(const TimerTaskPtr& task);
    void ClearAll();
    // Destroys the component; its lists are emptied and released.
    void Destroy();
    bool IsDestroyed() const { return destroyed_ || (owner() && !alive()); }

    const std::string& timerName() const { return timerName_; }
    TimerTimeSource timeSource() const { return timeSource_; }
    const std::vector<TimerTaskPtr>& taskList() const { return taskList_; }
    const std::vector<TimerTaskPtr>& fireList() const { return fireList_; }

    void Update() override;
    void OnDestroy() override;

private:
    friend class TimerTask;
    static constexpr size_t kNotFiring = SIZE_MAX;
    void Remove(const TimerTask* task);
    void Release();
    void ClearFireList();

    std::vector<TimerTaskPtr> taskList_;
    std::vector<TimerTaskPtr> fireList_;  // scratch: the tasks due this frame
    // The pass fires the task in fireList_[firing_] through a plain reference; should a
    // callback empty fireList_, that task moves to firingKept_ until its callback returns.
    size_t firing_ = kNotFiring;
    TimerTaskPtr firingKept_;
    std::string timerName_;
    TimerTimeSource timeSource_ = TimerTimeSource::Null;
    bool destroyed_ = false;
};

// Runs parameterless actions once after a delay, keyed by the action: the same
// operation on the same object is one key, so adding it again reschedules it.
class SimpleTimer : public engine::Component {
public:
    using DueMap = SlotMap<Action<>, float, DelegateIdentityHash>;

    void SetTimer(std::string_view tag, TimerTimeSource source);
    float GetTime() const;

    // Null is ignored; a delay of 0 or less runs the action at once; otherwise the
    // action is due delay seconds from now (a pending action keeps its place in the order).
    void AddTimer(float delay, const Action<>& action);
    void RemoveTimer(const Action<>& action);
    void ClearAll();
    void Destroy();
    bool IsDestroyed() const { return destroyed_ || (owner() && !alive()); }

    const std::string& timerName() const { return timerName_; }
    TimerTimeSource timeSource() const { return timeSource_; }
    // Pending actions and their due times, in firing order.
    const DueMap& dueTimes() const { return dueTimes_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Release();

    DueMap dueTimes_;
    std::vector<Action<>> dueList_;  // scratch: the actions due this frame
    std::string timerName_;
    TimerTimeSource timeSource_ = TimerTimeSource::Time;
    bool destroyed_ = false;
};

namespace detail {
// The host a timer component reads its clock from.
const engine::Host* TimerHost(const engine::Component& timer);
}  // namespace detail

}  // namespace ZendricCore
