#pragma once
// The network thread of one transport, and the hand-off that brings its
// results to the main thread.
//
// The thread starts when the first keep-alive is taken and ends by itself after
// the last one is given back. It repeats the round supplied by the transport:
// the work that is ready now, then a wait for more that always ends, on a time
// limit or when the idle hook wakes it. After each round the thread ends if no
// keep-alive is left. The busy hook runs when the first keep-alive is taken,
// the idle hook when the last one is given back; both run under the thread's
// lock, on the thread that took or gave back, so they must not take a
// keep-alive themselves.
//
// Keep-alives may be taken and given back on any thread and must not outlive
// their ServiceThread. Destroying the ServiceThread waits for its thread to
// end. A round that throws is logged and the thread goes on.
//
// A HandOff holds what the thread has for one client until the main thread
// takes all of it at once, in a MainThreadPump drain; the mail then starts
// again empty.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace engine {

class ServiceThread {
public:
    struct Work {
        std::function<void()> round;      // required; on the thread, no lock held
        std::function<void()> busy = {};  // optional; the first keep-alive was taken
        std::function<void()> idle = {};  // optional; the last keep-alive was given back
    };

    // Keeps the thread running while it exists; an empty one keeps nothing.
    class KeepAlive {
    public:
        KeepAlive() = default;
        KeepAlive(KeepAlive&& other) noexcept : thread_(std::exchange(other.thread_, nullptr)) {}
        KeepAlive& operator=(KeepAlive&& other) noexcept;
        ~KeepAlive() { Reset(); }
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;

        // Gives the keep-alive back now.
        void Reset();
        explicit operator bool() const { return thread_ != nullptr; }

    private:
        friend class ServiceThread;
        explicit KeepAlive(ServiceThread& thread) : thread_(&thread) {}
        ServiceThread* thread_ = nullptr;
    };

    template <class Mail>
    class HandOff {
    public:
        // Changes the mail under the lock: `change(mail)`.
        template <class Change>
        void Post(Change&& change) {
            std::lock_guard lock(mutex_);
            std::forward<Change>(change)(mail_);
        }
        // Everything posted since the last call.
        Mail Take() {
            std::lock_guard lock(mutex_);
            return std::exchange(mail_, Mail{});
        }

    private:
        std::mutex mutex_;
        Mail mail_{};
    };

    // `name` starts the log line of a round that throws, as "[name]".
    ServiceThread(std::string name, Work work);
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Keeps the thread running until the keep-alive is given back; starts it
    // unless it runs (a thread that has ended is joined first).
    [[nodiscard]] KeepAlive Acquire();
    // Waits until the thread has ended and joins it; true when it did within
    // the time or was not running. Not from the thread itself.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    bool running() const;

private:
    void Release();
    void Loop();

    const std::string name_;
    const Work work_;
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::thread thread_;
    int keepAlives_ = 0;
    bool running_ = false;
};

}  // namespace engine
