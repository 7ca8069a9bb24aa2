/*
 * Passes work across threads through one locked queue: Post appends, and the pump's frame callback
 * takes the whole queue and runs it.
 */
#include "platform/MainThreadHandOff.h"

#include "engine/scene/Host.h"

namespace ZendricPlugin {

bool MainThreadHandOff::Start() {
    if (running()) return true;
    if (!pump_.Start([this] { RunQueued(); })) return false;
    std::lock_guard lock(mutex_);
    // Set only once the pump has started, so after a failed Start Post still refuses work.
    accepting_ = true;
    return true;
}

void MainThreadHandOff::Stop() {
    pump_.Stop();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        // Clearing the flag and emptying the queue under one lock leaves no gap in which Post
        // could add an action.
        accepting_ = false;
        dropped.swap(queue_);
    }
    // Destroyed outside the lock: an action's captures may be anything.
}

bool MainThreadHandOff::running() const {
    return pump_.running();
}

bool MainThreadHandOff::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    if (!accepting_) return false;
    queue_.push_back(std::move(action));
    return true;
}

size_t MainThreadHandOff::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadHandOff::RunQueued() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Running the batch after the lock is released lets an action call Post without deadlock.
        batch.swap(queue_);
    }
    for (const auto& action : batch) engine::Host::Guard("MainThreadHandOff action", action);
}

}  // namespace ZendricPlugin
