#pragma once
// Runs a drain function on the main thread at the start of every frame of the
// current host. Services whose work happens on other threads (the network
// transports) put their results in a locked queue and drain it here, so that
// client code is only ever called on the main thread.
//
// Stop() may be called from inside the drain function (a handler that drops its
// connection): the function is not destroyed while it runs, it is just never
// called again, and its frame callback goes away at the next frame.

#include <functional>
#include <memory>

namespace engine {

class MainThreadPump {
public:
    MainThreadPump() = default;
    ~MainThreadPump() { Stop(); }
    MainThreadPump(const MainThreadPump&) = delete;
    MainThreadPump& operator=(const MainThreadPump&) = delete;

    // Starts calling `drain` each frame; false without a running host. A
    // running pump is stopped first.
    bool Start(std::function<void()> drain);
    void Stop();
    bool running() const { return state_ && !state_->stopped; }

private:
    struct State {
        std::function<void()> drain;
        bool stopped = false;
        int callbackId = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
