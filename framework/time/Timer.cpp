#include "framework/time/Timer.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace ZendricCore {

const char* TimerTimeSourceName(TimerTimeSource source) {
    switch (source) {
        case TimerTimeSource::Null: return "Null";
        case TimerTimeSource::Time: return "Time";
        case TimerTimeSource::UnscaledTime: return "UnscaledTime";
        case TimerTimeSource::RealtimeSinceStartup: return "RealtimeSinceStartup";
    }
    return "Null";
}

float ReadTimerTime(TimerTimeSource source, const engine::Host* host) {
    if (!host) return 0;
    switch (source) {
        case TimerTimeSource::Time: return host->time().time;
        case TimerTimeSource::UnscaledTime: return host->time().unscaledTime;
        case TimerTimeSource::RealtimeSinceStartup: return host->realtimeSinceStartup();
        case TimerTimeSource::Null: break;
    }
    return 0;
}

namespace detail {
const engine::Host* TimerHost(const engine::Component& timer) {
    if (engine::SceneObject* o = timer.owner()) return &o->host();
    return engine::Host::TryCurrent();
}
}  // namespace detail

namespace {
engine::Ref<Timer> RefOf(Timer* timer) { return timer ? timer->refAs<Timer>() : engine::Ref<Timer>(); }
float TriggerFrom(Timer* owner, float interval) { return owner ? owner->GetTriggerTime(interval) : interval; }
}  // namespace

// ---- TimerTask ----

TimerTask::TimerTask(Timer* owner_, float delay, Callback callback_, TimerArgs args_)
    : owner(RefOf(owner_)),
      count(1),
      interval(delay),
      callback(std::move(callback_)),
      args(std::move(args_)),
      triggerTime(TriggerFrom(owner_, delay)) {}

TimerTask::TimerTask(Timer* owner_, int32_t count_, float interval_, Callback callback_, TimerArgs args_)
    : owner(RefOf(owner_)),
      count(count_),
      interval(interval_),
      callback(std::move(callback_)),
      args(std::move(args_)),
      triggerTime(TriggerFrom(owner_, interval_)) {}

TimerTask::TimerTask(Timer* owner_, Callback callback_, TimerArgs args_)
    : owner(RefOf(owner_)), callback(std::move(callback_)), args(std::move(args_)) {}

void TimerTask::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    if (active && !isFrameUpdate) {
        if (Timer* t = owner.get()) triggerTime = t->GetTriggerTime(interval);
    }
}

void TimerTask::Dispose() {
    if (Timer* t = owner.get()) t->Remove(this);
}

// ---- Timer ----

void Timer::SetTimer(std::string_view tag, TimerTimeSource source) {
    timerName_ = std::string(tag) + "_" + TimerTimeSourceName(source);
    timeSource_ = source;
}

float Timer::GetTime() const { return ReadTimerTime(timeSource_, detail::TimerHost(*this)); }

TimerTaskPtr Timer::AddTimer(float delay, TimerTask::Callback callback, TimerArgs args) {
    auto task = std::make_shared<TimerTask>(this, delay, std::move(callback), std::move(args));
    AddTimer(task);
    return task;
}

TimerTaskPtr Timer::AddRepeatTimer(int32_t count, float interval, TimerTask::Callback callback, TimerArgs args) {
    auto task = std::make_shared<TimerTask>(this, count, interval, std::move(callback), std::move(args));
    AddTimer(task);
    return task;
}

TimerTaskPtr Timer::AddLoopTimer(float interval, TimerTask::Callback callback, TimerArgs args) {
    return AddRepeatTimer(INFINITE_LOOP, interval, std::move(callback), std::move(args));
}

TimerTaskPtr Timer::AddFrameUpdateTimer(TimerTask::Callback callback, TimerArgs args) {
    auto task = std::make_shared<TimerTask>(this, std::move(callback), std::move(args));
    task->count = INFINITE_LOOP;
    task->isFrameUpdate = true;
    AddTimer(task);
    return task;
}

void Timer::AddTimer(const TimerTaskPtr& task) {
    if (!task || IsDestroyed()) return;
    if (!task->isFrameUpdate && task->interval <= 0) {
        const TimerTask::Callback callback = task->callback;
        if (callback) callback(*task);
        return;
    }
    taskList_.push_back(task);
}

void Timer::RemoveTimer(const TimerTaskPtr& task) { Remove(task.get()); }

void Timer::Remove(const TimerTask* task) {
    if (!task || IsDestroyed()) return;
    auto it = std::find_if(taskList_.begin(), taskList_.end(), [task](const TimerTaskPtr& t) { return t.get() == task; });
    if (it != taskList_.end()) taskList_.erase(it);
}

void Timer::ClearAll() {
    taskList_.clear();
    ClearFireList();
}

void Timer::ClearFireList() {
    if (firing_ < fireList_.size()) firingKept_ = std::move(fireList_[firing_]);
    firing_ = kNotFiring;
    fireList_.clear();
}

void Timer::Release() {
    ClearAll();
    taskList_.shrink_to_fit();
    fireList_.shrink_to_fit();
}

void Timer::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Release();
    if (alive()) owner()->host().Destroy(this);
}

void Timer::OnDestroy() {
    destroyed_ = true;
    Release();
}

void Timer::Update() {
    if (taskList_.empty()) return;
    ClearFireList();
    // The frame clocks stand still within a frame, so one reading serves the whole pass;
    // the real-time clock moves on while callbacks run and is read at every use.
    const bool live = timeSource_ == TimerTimeSource::RealtimeSinceStartup;
    const float frameTime = live ? 0 : GetTime();
    const auto now = [&] { return live ? GetTime() : frameTime; };
    for (const TimerTaskPtr& task : taskList_) {
        if (!task->isActive) continue;
        if (task->isFrameUpdate || task->triggerTime <= now()) fireList_.push_back(task);
    }
    // A callback may run another pass of this timer, which begins by moving the task this
    // pass fires to firingKept_; that pass keeps it here and hands it back when it ends.
    struct EnclosingPass {
        Timer& timer;
        size_t firing;
        TimerTaskPtr kept;
        ~EnclosingPass() {
            timer.firing_ = firing;
            timer.firingKept_ = std::move(kept);
        }
    } enclosing{*this, std::exchange(firing_, kNotFiring), std::move(firingKept_)};
    // Callbacks may add, remove or clear; the length is read afresh at every step and a
    // task removed by an earlier callback still fires, since it is already due.
    for (size_t i = 0; i < fireList_.size(); ++i) {
        firing_ = i;
        TimerTask& task = *fireList_[i];
        bool removed = false;
        if (task.count != INFINITE_LOOP) {
            if (task.count == 1) {
                Remove(&task);
                removed = true;
            }
            if (task.count != INT_MIN) --task.count;  // below -1 it never reaches 0
        }
        if (!removed && !task.isFrameUpdate) task.triggerTime = task.interval + now();
        // A copy: the callback may replace or drop the task's own callback.
        const TimerTask::Callback callback = task.callback;
        if (callback) callback(task);
        firingKept_.reset();
    }
}

// ---- SimpleTimer ----

void SimpleTimer::SetTimer(std::string_view tag, TimerTimeSource source) {
    timerName_ = std::string(tag) + "_" + TimerTimeSourceName(source);
    timeSource_ = source;
}

float SimpleTimer::GetTime() const { return ReadTimerTime(timeSource_, detail::TimerHost(*this)); }

void SimpleTimer::AddTimer(float delay, const Action<>& action) {
    if (!action || IsDestroyed()) return;
    if (delay <= 0) {
        const Action<> run = action;
        run();
        return;
    }
    dueTimes_.Set(action, GetTime() + delay);
}

void SimpleTimer::RemoveTimer(const Action<>& action) {
    if (!action) return;
    dueTimes_.Remove(action);
}

void SimpleTimer::ClearAll() {
    dueTimes_.Clear();
    dueList_.clear();
}

void SimpleTimer::Release() {
    dueTimes_.Release();
    dueList_.clear();
    dueList_.shrink_to_fit();
}

void SimpleTimer::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Release();
    if (alive()) owner()->host().Destroy(this);
}

void SimpleTimer::OnDestroy() {
    destroyed_ = true;
    Release();
}

void SimpleTimer::Update() {
    if (dueTimes_.empty()) return;
    dueList_.clear();
    for (size_t slot = 0; slot < dueTimes_.SlotEnd(); ++slot) {
        if (dueTimes_.Used(slot) && dueTimes_.ValueAt(slot) <= GetTime()) dueList_.push_back(dueTimes_.KeyAt(slot));
    }
    // The entry goes before the action runs, so the action may schedule itself again.
    for (size_t i = 0; i < dueList_.size(); ++i) {
        const Action<> action = dueList_[i];
        dueTimes_.Remove(action);
        action();
    }
}

}  // namespace ZendricCore
