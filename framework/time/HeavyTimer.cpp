/*
 * Keeps named timers in a live map and fires those whose time is up. Adds and removals are staged
 * in two side containers, which Update applies before it walks the live map and hands each entry
 * to Tick. Pausing, resuming and time queries act directly on live entries, so they do not see an
 * add that is still staged. Entries read the clock through their owner, which picks it by its time
 * source.
 */
#include "framework/time/HeavyTimer.h"

#include <algorithm>
#include <utility>

#include "framework/core/LogUtil.h"

namespace ZendricCore {

namespace {
bool StartsWith(const std::string& name, std::string_view prefix) {
    // substr stops at the end of a shorter name, which then simply differs; an empty prefix
    // matches every name.
    return std::string_view(name).substr(0, prefix.size()) == prefix;
}
}  // namespace

// ---- HeavyTimerEntry ----

float HeavyTimerEntry::OwnerTime() const {
    if (const HeavyTimer* t = owner.get()) return t->GetTime();
    return 0;
}

float HeavyTimerEntry::TimeLeft() const {
    // With duration 5, start 10 and a pause from 12 to 15, the reading at 16 is 3 + 5 - 6 = 2
    // seconds left.
    return std::max(0.0f, pausedTime + duration - (OwnerTime() - startTime));
}

void HeavyTimerEntry::Pause() {
    // A second pause must not move pauseStartTime, or the time already spent paused would be lost
    // at the resume.
    if (isPaused) return;
    isPaused = true;
    pauseStartTime = OwnerTime();
}

void HeavyTimerEntry::Resume() {
    if (!isPaused) return;
    isPaused = false;
    // Added up rather than set, since one period may contain several pauses.
    pausedTime += OwnerTime() - pauseStartTime;
}

// ---- HeavyTimer ----

void HeavyTimer::SetTimer(std::string_view tag, TimerTimeSource source) {
    timerName_ = std::string(tag) + "_" + TimerTimeSourceName(source);
    timeSource_ = source;
}

float HeavyTimer::GetTime() const { return ReadTimerTime(timeSource_, detail::TimerHost(*this)); }

bool HeavyTimer::AddTimer(std::string_view name, float duration, Action<> action) {
    return Add(name, duration, HeavyTimerKind::Normal, std::move(action), {}, {});
}

bool HeavyTimer::AddTimer(std::string_view name, float duration, ArgsAction argsAction, TimerArgs args) {
    return Add(name, duration, HeavyTimerKind::Normal, {}, std::move(argsAction), std::move(args));
}

bool HeavyTimer::AddRepeatTimer(std::string_view name, float duration, Action<> action) {
    return Add(name, duration, HeavyTimerKind::Repeat, std::move(action), {}, {});
}

bool HeavyTimer::AddRepeatTimer(std::string_view name, float duration, ArgsAction argsAction, TimerArgs args) {
    return Add(name, duration, HeavyTimerKind::Repeat, {}, std::move(argsAction), std::move(args));
}

bool HeavyTimer::Add(std::string_view name, float duration, HeavyTimerKind kind, Action<> action,
                     ArgsAction argsAction, TimerArgs args) {
    if (name.empty() || IsDestroyed()) return false;
    if (duration <= 0) {
        // A repeating timer without a positive period would be due in every frame, so it is
        // refused instead of run.
        if (kind == HeavyTimerKind::Repeat) {
            LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
            return false;
        }
        if (action) action();
        if (argsAction) argsAction(args);
        return false;
    }
    auto entry = std::make_shared<HeavyTimerEntry>();
    entry->owner = refAs<HeavyTimer>();
    entry->name = std::string(name);
    entry->kind = kind;
    // Read at the add, not when Update applies it, so the wait for the next frame counts towards
    // the duration.
    entry->startTime = GetTime();
    entry->duration = duration;
    entry->action = std::move(action);
    entry->argsAction = std::move(argsAction);
    entry->args = std::move(args);
    // A copy of the name, because the entry that holds it is moved away in the same call.
    const std::string key = entry->name;
    pendingAdds_.Set(key, std::move(entry));
    return true;
}

HeavyTimerEntry* HeavyTimer::Live(std::string_view name) const {
    const auto* e = timers_.Find(std::string(name));
    return e ? e->get() : nullptr;
}

bool HeavyTimer::RemoveTimer(std::string_view name) {
    if (!Live(name)) return false;
    // Keeps one staged removal per name, however often it is requested before the next Update.
    if (std::find(pendingRemoves_.begin(), pendingRemoves_.end(), name) == pendingRemoves_.end()) {
        pendingRemoves_.emplace_back(name);
    }
    return true;
}

void HeavyTimer::BreakTimer(std::string_view name) {
    if (HeavyTimerEntry* e = Live(name)) e->Pause();
}

void HeavyTimer::ResumeTimer(std::string_view name) {
    if (HeavyTimerEntry* e = Live(name)) e->Resume();
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
    std::vector<std::string> names;
    for (auto [name, entry] : timers_) {
        if (StartsWith(name, prefix)) names.push_back(name);
    }
    for (const auto& name : names) BreakTimer(name);
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
    std::vector<std::string> names;
    for (auto [name, entry] : timers_) {
        if (StartsWith(name, prefix)) names.push_back(name);
    }
    for (const auto& name : names) ResumeTimer(name);
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
    std::vector<std::string> names;
    for (auto [name, entry] : timers_) {
        if (StartsWith(name, prefix)) names.push_back(name);
    }
    for (const auto& name : names) RemoveTimer(name);
}

bool HeavyTimer::IsRunning(std::string_view name) const { return Live(name) != nullptr; }

float HeavyTimer::GetTimerLeft(std::string_view name) const {
    const HeavyTimerEntry* e = Live(name);
    return e ? e->TimeLeft() : 0;
}

float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
    for (auto [name, entry] : timers_) {
        if (StartsWith(name, prefix)) return entry->TimeLeft();
    }
    return 0;
}

// Takes effect at once, unlike RemoveTimer, and also drops adds and removals that are still
// staged.
void HeavyTimer::ClearAll() {
    pendingAdds_.Clear();
    timers_.Clear();
    pendingRemoves_.clear();
}

void HeavyTimer::Release() {
    pendingAdds_.Release();
    timers_.Release();
    pendingRemoves_.clear();
    pendingRemoves_.shrink_to_fit();
}

void HeavyTimer::Destroy() {
    if (destroyed_) return;
    // Set before the cleanup, so Add refuses new timers from here on and a second Destroy returns
    // early.
    destroyed_ = true;
    Release();
    if (alive()) owner()->host().Destroy(this);
}

void HeavyTimer::OnDestroy() {
    destroyed_ = true;
    Release();
}

void HeavyTimer::Update() {
    // Removals go first, so a timer staged under a removed name survives: a one-shot callback can
    // add its own name again and the new timer starts normally.
    for (const auto& name : pendingRemoves_) timers_.Remove(name);
    pendingRemoves_.clear();
    for (auto [name, entry] : pendingAdds_) timers_.Set(name, entry);
    pendingAdds_.Clear();
    // By slot: a callback may clear the map (ClearAll, Destroy), which ends the walk.
    for (size_t slot = 0; slot < timers_.SlotEnd(); ++slot) {
        if (!timers_.Used(slot)) continue;
        // This shared copy keeps the entry valid through Tick even if its callback clears the map.
        const std::shared_ptr<HeavyTimerEntry> entry = timers_.ValueAt(slot);
        Tick(*entry);
    }
}

void HeavyTimer::Tick(HeavyTimerEntry& entry) {
    if (entry.isPaused || entry.TimeLeft() > 0) return;
    if (entry.kind == HeavyTimerKind::Repeat) {
        // The next period starts from the current reading, not from the due time: with a period of
        // 1 that fires at 1.3, the next is due at 2.3, so late frames are not caught up.
        entry.startTime = GetTime();
        entry.pausedTime = 0;
    } else {
        // Staged before the callbacks run, so a one-shot timer whose callback throws does not fire
        // again in the next frame.
        RemoveTimer(entry.name);
    }
    // Copies: a callback may replace the entry's callbacks.
    if (const Action<> action = entry.action) action();
    if (const ArgsAction argsAction = entry.argsAction) argsAction(entry.args);
}

}  // namespace ZendricCore
