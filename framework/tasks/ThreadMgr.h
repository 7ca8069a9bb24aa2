#pragma once
// Work off the main thread, and the way back to it.
//
// RunAsyncThread runs an action as a work item of the manager's worker pool,
// never more than MAX_THREAD_COUNT (8) at once: a caller that finds eight
// running waits until one of them ends (normally the main thread, whose frame
// then stalls). A work item that itself posts while eight run does not wait:
// its item starts as soon as a slot frees, so the pool cannot lock itself up.
//
// RunMainThread hands an action from any thread to the main thread, where the
// manager's per-frame step runs it: in the next frame, or once its delay has
// passed on the scaled game clock (which stands still while the time scale is
// 0). Each step runs the immediate batch first, in posting order, then the
// delayed actions that are due, in posting order (not in order of due time).
// Posts made while a batch runs wait for the next frame.
//
// A failing action, on either side, is logged with the manager's tag and the
// others still run; nothing reaches the poster.
//
// A manager under "[MonoManager]", created on first use of Instance() on the
// main thread. Other threads reach it through a pointer taken on the main
// thread: work items always may, since the manager waits for every one of them
// before it goes; any other posting thread must end before the manager does.
// Dispose and destruction stop the pool: items already queued still run, the
// manager waits for all of them (so a work item must never wait for the main
// thread), and later RunAsyncThread calls are refused.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class ThreadMgr : public BaseMonoMgr<ThreadMgr> {
public:
    static constexpr int MAX_THREAD_COUNT = 8;

    ~ThreadMgr() override;

    // Queues the action on the pool, waiting first while eight items run. False,
    // with nothing queued, for an empty action or once the pool is stopped.
    bool RunAsyncThread(Action<> action);
    // The action runs on the main thread in the next frame's step. Any thread.
    void RunMainThread(Action<> action);
    // With a delay other than 0, the action runs in the first step at least that
    // many seconds of scaled time after the post (a negative delay: the next
    // step); 0 is the same as the plain post. Any thread.
    void RunMainThread(float delay, Action<> action);

    // Work items started and not yet finished.
    int runningCount() const { return runningCount_.load(); }
    // Callers waiting in RunAsyncThread for a slot.
    int waitingCallerCount() const;

    void Awake() override;
    // The per-frame step: the immediate batch, then the due delayed actions.
    void Update() override;
    void Dispose() override;
    void OnDestroy() override;

private:
    struct DelayedMainAction {
        float dueTime = 0;  // on the scaled game clock
        Action<> action;
    };

    void StartWorkerLocked();
    void WorkerLoop();
    void StopPool();
    float ScaledTimeNow() const;
    void RunImmediateBatch();
    void RunDueDelayedActions();

    // The pool. Slots are counted in runningCount_; an item in ready_ holds a
    // slot and waits for a worker, an item in deferred_ was posted by a work
    // item while the pool was full and takes the next slot that frees.
    mutable std::mutex poolMutex_;
    std::condition_variable slotFreed_;
    std::condition_variable workReady_;
    std::deque<Action<>> ready_;
    std::deque<Action<>> deferred_;
    std::vector<std::thread> workers_;
    std::atomic<int> runningCount_{0};
    int waitingCallers_ = 0;
    bool stopping_ = false;

    std::mutex mainActionsMutex_;
    std::vector<Action<>> mainActions_;
    std::vector<Action<>> mainActionsRunning_;  // main thread only
    std::mutex delayedActionsMutex_;
    std::vector<DelayedMainAction> delayedActions_;
    std::vector<DelayedMainAction> dueActions_;  // main thread only

    // The scaled game clock of the current frame, for posts from other threads.
    std::atomic<float> frameTime_{0};
    int frameCallbackId_ = 0;
};

}  // namespace ZendricCore
