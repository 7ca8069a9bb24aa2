/*
 * Moves work between threads in both directions. RunAsyncThread puts items into ready_ and worker
 * threads take them out in WorkerLoop, with poolMutex_ guarding the queues and runningCount_
 * counting queued as well as executing items. RunMainThread fills two lists under locks of their
 * own, which Update empties on the main thread. Actions run outside these locks, so they may post
 * again. Dispose, OnDestroy and the destructor each end in StopPool, which can be called
 * repeatedly.
 */
#include "framework/tasks/ThreadMgr.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "framework/core/LogUtil.h"
#include "framework/core/LoggedCall.h"
#include "framework/time/Timer.h"

namespace ZendricCore {

namespace {
// The manager whose pool runs the current thread, if any.
thread_local const ThreadMgr* t_poolOwner = nullptr;
}  // namespace

ThreadMgr::~ThreadMgr() { StopPool(); }

void ThreadMgr::Awake() {
    engine::Host& host = owner()->host();
    frameTime_.store(host.time().time);
    frameCallbackId_ = host.AddFrameCallback(engine::FramePhase::FrameStart,
                                             [this, &host] { frameTime_.store(host.time().time); });
}

void ThreadMgr::OnDestroy() {
    BaseMonoMgr<ThreadMgr>::OnDestroy();
    // The callback captures this and must not outlive the manager; setting the id to 0 afterwards
    // makes a second call skip the removal.
    if (frameCallbackId_ != 0) owner()->host().RemoveCallback(frameCallbackId_);
    frameCallbackId_ = 0;
    StopPool();
}

void ThreadMgr::Dispose() { StopPool(); }

// ---- the pool ----

bool ThreadMgr::RunAsyncThread(Action<> action) {
    if (!action) return false;
    std::unique_lock lock(poolMutex_);
    if (!stopping_ && runningCount_.load() >= MAX_THREAD_COUNT) {
        // A worker that waited here would keep its own slot meanwhile; if all eight did so, none
        // would ever free. Its item is parked instead, and the call returns at once.
        if (t_poolOwner == this) {
            deferred_.push_back(std::move(action));
            return true;
        }
        ++waitingCallers_;
        slotFreed_.wait(lock, [this] { return stopping_ || runningCount_.load() < MAX_THREAD_COUNT; });
        --waitingCallers_;
    }
    if (stopping_) {
        lock.unlock();
        LogUtil::LogError("[ThreadMgr]RunAsyncThread refused: the worker pool is stopped");
        return false;
    }
    // The slot is taken at queueing, not when a worker picks the item up. With 2 workers and a
    // count going from 2 to 3, a third worker starts; with 3 workers and a count going from 1 to
    // 2, an idle one is woken.
    runningCount_.fetch_add(1);
    ready_.push_back(std::move(action));
    // Every slot holder needs a worker of its own, or items would wait behind one another.
    if (static_cast<int>(workers_.size()) < runningCount_.load()) {
        try {
            StartWorkerLocked();
        } catch (const std::system_error& e) {
            const bool noWorker = workers_.empty();
            if (noWorker) {
                ready_.pop_back();
                runningCount_.fetch_sub(1);
            }
            lock.unlock();
            LogUtil::LogError(std::string("[ThreadMgr]RunAsyncThread could not start a worker thread: ") + e.what());
            // With other workers the item waits for one of them.
            return !noWorker;
        }
    }
    workReady_.notify_one();
    return true;
}

int ThreadMgr::waitingCallerCount() const {
    std::lock_guard lock(poolMutex_);
    return waitingCallers_;
}

void ThreadMgr::StartWorkerLocked() { workers_.emplace_back([this] { WorkerLoop(); }); }

void ThreadMgr::WorkerLoop() {
    t_poolOwner = this;
    std::unique_lock lock(poolMutex_);
    while (true) {
        workReady_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
        if (ready_.empty()) return;  // stopping, and everything queued has run
        Action<> item = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
        CallLogged("[ThreadMgr]RunAsyncThread work item", item);
        item = {};  // the item's captures go before the slot does
        lock.lock();
        // A moved item needs no notify: this worker loops and finds ready_ filled. The count stays
        // as it was.
        if (!deferred_.empty()) {
            // The slot passes straight to the item waiting for it.
            ready_.push_back(std::move(deferred_.front()));
            deferred_.pop_front();
        } else {
            runningCount_.fetch_sub(1);
            slotFreed_.notify_one();
        }
    }
}

void ThreadMgr::StopPool() {
    if (t_poolOwner == this) {
        LogUtil::LogError("[ThreadMgr]Dispose from a work item: the pool stops when the manager goes");
        return;
    }
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(poolMutex_);
        stopping_ = true;
        // Swapped out so that a later StopPool finds nothing to join. The joins come after the
        // lock is released, since workers need it to finish.
        workers.swap(workers_);
    }
    workReady_.notify_all();
    slotFreed_.notify_all();
    for (auto& worker : workers) worker.join();
}

// ---- the way back ----

float ThreadMgr::ScaledTimeNow() const {
    if (engine::EngineLog::IsMainThread()) {
        if (const engine::Host* host = engine::Host::TryCurrent()) return ReadTimerTime(TimerTimeSource::Time, host);
    }
    return frameTime_.load();
}

void ThreadMgr::RunMainThread(Action<> action) { RunMainThread(0, std::move(action)); }

void ThreadMgr::RunMainThread(float delay, Action<> action) {
    if (!action) return;
    if (delay != 0) {
        // For other threads the delay counts from the start of the current frame: with frameTime_
        // at 10, a delay of 0.5 is due at 10.5.
        DelayedMainAction entry{ScaledTimeNow() + delay, std::move(action)};
        std::lock_guard lock(delayedActionsMutex_);
        delayedActions_.push_back(std::move(entry));
    } else {
        std::lock_guard lock(mainActionsMutex_);
        mainActions_.push_back(std::move(action));
    }
}

void ThreadMgr::Update() {
    RunImmediateBatch();
    RunDueDelayedActions();
}

void ThreadMgr::RunImmediateBatch() {
    mainActionsRunning_.clear();
    {
        std::lock_guard lock(mainActionsMutex_);
        if (mainActions_.empty()) return;
        // The swap keeps the lock short and lets a running action post into mainActions_ without
        // changing the list being walked.
        mainActionsRunning_.swap(mainActions_);
    }
    for (const auto& action : mainActionsRunning_) CallLogged("[ThreadMgr]RunMainThread action", action);
    mainActionsRunning_.clear();
}

void ThreadMgr::RunDueDelayedActions() {
    const float now = ScaledTimeNow();
    dueActions_.clear();
    {
        std::lock_guard lock(delayedActionsMutex_);
        if (delayedActions_.empty()) return;
        size_t kept = 0;
        // Compacts in place and keeps the order. With now at 6 and due times 5, 9 and 6, the first
        // and third move to dueActions_, 9 shifts to index 0, and resize leaves one entry.
        for (size_t i = 0; i < delayedActions_.size(); ++i) {
            DelayedMainAction& entry = delayedActions_[i];
            if (entry.dueTime <= now) {
                dueActions_.push_back(std::move(entry));
            } else if (kept != i) {
                delayedActions_[kept++] = std::move(entry);
            } else {
                ++kept;
            }
        }
        delayedActions_.resize(kept);
    }
    for (const auto& entry : dueActions_) CallLogged("[ThreadMgr]RunMainThread delayed action", entry.action);
    dueActions_.clear();
}

}  // namespace ZendricCore
