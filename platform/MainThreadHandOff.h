#pragma once
// Work that other threads hand to the main thread: actions queued under a lock
// from any thread and run on the main thread at the start of the next frame,
// in the order they were queued. Actions queued while a batch runs wait for
// the next frame. An action that throws is logged and the others still run.
//
// Start and Stop belong on the main thread. While stopped nothing is accepted;
// Stop drops what is still queued, unrun.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/runtime/MainThreadPump.h"

namespace ZendricPlugin {

class MainThreadHandOff {
public:
    MainThreadHandOff() = default;
    ~MainThreadHandOff() { Stop(); }
    MainThreadHandOff(const MainThreadHandOff&) = delete;
    MainThreadHandOff& operator=(const MainThreadHandOff&) = delete;

    // Begins running queued actions each frame; false without a running host.
    // A running hand-off stays as it is.
    bool Start();
    void Stop();
    bool running() const;

    // Any thread. Queues the action for the next frame; false (nothing queued) while stopped.
    bool Post(std::function<void()> action);
    size_t pendingCount() const;

private:
    void RunQueued();

    mutable std::mutex mutex_;  // guards accepting_ and queue_
    bool accepting_ = false;
    std::vector<std::function<void()>> queue_;
    engine::MainThreadPump pump_;
};

}  // namespace ZendricPlugin
