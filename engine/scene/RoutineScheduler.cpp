/*
 * Drives coroutines step by step from three passes: frame, fixed and end of frame. Start runs the
 * first step at once; after each step AfterStep takes the yielded wait out of the promise and
 * stamps it with the current counter, and a later pass asks Ready whether to Resume. Finish
 * destroys the coroutine and wakes the routines waiting for it. Steps can start, stop or finish
 * other routines while a pass is under way, so passes walk a snapshot, and finished entries stay
 * listed until Prune.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Storing the exception lets resume() return normally; AfterStep then rethrows it locally to
// report it and ends the routine.
void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
    errorTrace = EngineLog::CaptureStackTrace(2);
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    child = std::make_unique<Routine>(std::move(nested));
    wait = WaitNextFrame{};
    return {};
}

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void RoutineHandle::Stop() const {
    if (auto* host = Host::TryCurrent()) host->routines().Stop(*this);
}

RoutineScheduler::RoutineScheduler(Host& host) : host_(host) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (routine.Empty()) return {};
    // On refusal the coroutine has not been released from the Routine argument, whose destructor
    // frees it without running any of its body.
    if (owner && (!owner->alive() || !owner->owner()->activeInHierarchy())) {
        EngineLog::Error("Routine couldn't be started because the object '" +
                         (owner->owner() ? owner->owner()->name() : std::string("?")) + "' is inactive or destroyed");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->id = nextId_++;
    s->handle = routine.Release();
    if (owner) {
        s->owner = owner->ref();
        s->owned = true;
        s->ownerName = owner->TypeName();
    }
    // Listed before the first step runs, so a stop call made from inside that step finds it. The
    // routine may already be finished when the handle is returned.
    routines_.push_back(s);
    RoutineHandle handle{std::weak_ptr<RoutineState>(s)};
    Resume(s);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto s = handle.state().lock();
    if (!s || s->finished) return;
    s->stopped = true;
    // A coroutine may be destroyed only while suspended. One that stops itself is just flagged,
    // and AfterStep finishes it once its step returns.
    if (!s->running) Finish(s);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    std::vector<std::shared_ptr<RoutineState>> hit;
    for (auto& s : routines_) {
        // raw() ignores liveness, so the match also works for a component already marked
        // destroyed.
        if (s->owned && s->owner.raw() == owner && !s->finished) {
            s->stopped = true;  // all are marked first so none resumes another
            hit.push_back(s);
        }
    }
    // Finish can start new routines through code it runs, which may grow routines_, hence the
    // separate list.
    for (auto& s : hit) {
        if (!s->running) Finish(s);
    }
}

void RoutineScheduler::StopAll() {
    auto snapshot = routines_;
    for (auto& s : snapshot) s->stopped = true;
    for (auto& s : snapshot) {
        if (!s->running) Finish(s);
    }
    Prune();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

// Each stamp test keeps a wait from ending in the pass or frame where it began. An end-of-frame
// wait stamped 4 during pass 4 is ready in pass 5; without this, a zero-second wait could end in
// the frame that yielded it.
bool RoutineScheduler::Ready(RoutineState& s, Pass pass) {
    const FrameTime& t = host_.time();
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
                return pass == Pass::EndOfFrame && s.stamp < endOfFramePasses_;
            } else if constexpr (std::is_same_v<W, WaitFixedStep>) {
                return pass == Pass::Fixed && s.stamp < fixedPasses_;
            } else {
                if (pass != Pass::Frame || s.stamp >= t.frameCount) return false;
                if constexpr (std::is_same_v<W, WaitNextFrame>) {
                    return true;
                } else if constexpr (std::is_same_v<W, WaitSeconds>) {
                    return t.time >= s.due;
                } else if constexpr (std::is_same_v<W, WaitRealSeconds>) {
                    return host_.realtimeSinceStartup() >= s.due;
                } else if constexpr (std::is_same_v<W, std::shared_ptr<WaitObject>>) {
                    // A null wait object, like an empty predicate below, counts as done, so the
                    // routine goes on rather than hanging.
                    return !w || !w->KeepWaiting();
                } else if constexpr (std::is_same_v<W, WaitUntil>) {
                    return !w.predicate || w.predicate();
                } else if constexpr (std::is_same_v<W, WaitWhile>) {
                    return !w.predicate || !w.predicate();
                } else if constexpr (std::is_same_v<W, RoutineHandle>) {
                    return !w.Running();
                }
            }
        },
        s.wait);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    // The running check blocks re-entry, since resuming a coroutine that is not suspended is
    // undefined.
    if (s->finished || s->stopped || s->running) return;
    if (s->owned && !s->owner) {  // owner destroyed: the routine ends with it
        Finish(s);
        return;
    }
    s->running = true;
    s->handle.resume();
    s->running = false;
    AfterStep(s);
}

void RoutineScheduler::AfterStep(const std::shared_ptr<RoutineState>& s) {
    auto& promise = s->handle.promise();
    if (promise.error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        EngineLog::Exception("Exception in routine of " + (s->ownerName.empty() ? std::string("host") : s->ownerName) +
                                 ": " + what,
                             promise.errorTrace);
        promise.error = nullptr;
        Finish(s);
        return;
    }
    // Checked before the wait is read: a routine stopped during its own step must not register a
    // new wait or start a nested routine.
    if (s->stopped || s->handle.done()) {
        Finish(s);
        return;
    }
    const FrameTime& t = host_.time();
    s->wait = std::move(promise.wait);
    promise.wait = WaitNextFrame{};
    std::visit(
        [&](auto& w) {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
                s->stamp = endOfFramePasses_;
            } else if constexpr (std::is_same_v<W, WaitFixedStep>) {
                s->stamp = fixedPasses_;
            } else {
                s->stamp = t.frameCount;
                // The due time is fixed once here: 0.5 seconds yielded at time 2.0 is due at 2.5,
                // so a frame at 2.4 keeps waiting and one at 2.6 resumes.
                if constexpr (std::is_same_v<W, WaitSeconds>) s->due = static_cast<double>(t.time) + w.seconds;
                if constexpr (std::is_same_v<W, WaitRealSeconds>) s->due = host_.realtimeSinceStartup() + w.seconds;
            }
        },
        s->wait);

    // The nested routine runs its first step inside Start, under the same owner, and the parent
    // then waits on its handle.
    std::unique_ptr<Routine> child = std::move(promise.child);
    if (child) {
        Component* owner = s->owned ? s->owner.get() : nullptr;
        RoutineHandle h = Start(std::move(*child), owner);
        s->wait = h;
    }
    if (auto* target = std::get_if<RoutineHandle>(&s->wait)) {
        if (auto ts = target->state().lock(); ts && !ts->finished && !ts->stopped) {
            ts->waiters.push_back(s);
        } else {
            // The target has already ended or could not start, so there is nothing to wake this
            // routine. It goes on next frame, using the frame stamp set above.
            s->wait = WaitNextFrame{};
        }
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->finished) return;
    // Set before anything else, so that code run by destroying the coroutine's locals, or by a
    // woken waiter, cannot finish this routine twice.
    s->finished = true;
    if (s->handle) {
        auto h = std::exchange(s->handle, {});
        h.destroy();
    }
    // Routines waiting for this one go on at once, as part of the same pass.
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters) {
        if (auto ws = w.lock(); ws && !ws->finished) {
            // An entry can be stale, because the waiter may have moved on through the poll in
            // Ready. It is resumed only if it still waits for this very routine.
            if (auto* target = std::get_if<RoutineHandle>(&ws->wait); target && target->state().lock() == s) {
                Resume(ws);
            }
        }
    }
}

void RoutineScheduler::Prune() {
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::RunFramePass() {
    // Routines started during the pass are not in the snapshot; their first step has already run
    // in Start. The shared pointers also keep each state valid if a nested call prunes the list.
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (s->finished) continue;
        // Tested before Ready, so a predicate or wait object is not asked in this pass once the
        // owner is gone.
        if (s->owned && !s->owner) {
            Finish(s);
            continue;
        }
        if (Ready(*s, Pass::Frame)) Resume(s);
    }
    Prune();
}

void RoutineScheduler::RunFixedPass() {
    // Raised before the scan, so waits stamped earlier become ready now, while those begun during
    // this pass carry the new number and hold until the next one.
    ++fixedPasses_;
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (!s->finished && Ready(*s, Pass::Fixed)) Resume(s);
    }
    Prune();
}

void RoutineScheduler::RunEndOfFramePass() {
    ++endOfFramePasses_;
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (!s->finished && Ready(*s, Pass::EndOfFrame)) Resume(s);
    }
    Prune();
}

}  // namespace engine
