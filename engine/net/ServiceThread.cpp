#include "engine/net/ServiceThread.h"

#include <exception>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

ServiceThread::KeepAlive& ServiceThread::KeepAlive::operator=(KeepAlive&& other) noexcept {
    if (this != &other) {
        Reset();
        thread_ = std::exchange(other.thread_, nullptr);
    }
    return *this;
}

void ServiceThread::KeepAlive::Reset() {
    if (ServiceThread* thread = std::exchange(thread_, nullptr)) thread->Release();
}

ServiceThread::ServiceThread(std::string name, Work work) : name_(std::move(name)), work_(std::move(work)) {}

ServiceThread::~ServiceThread() {
    std::unique_lock lock(mutex_);
    // No keep-alive is left, so the round in progress is the last one.
    ended_.wait(lock, [this] { return !running_; });
    std::thread ended = std::move(thread_);
    lock.unlock();
    if (ended.joinable()) ended.join();
}

ServiceThread::KeepAlive ServiceThread::Acquire() {
    std::lock_guard lock(mutex_);
    if (keepAlives_++ == 0 && work_.busy) work_.busy();
    if (!running_) {
        // The thread has given up the lock for good once it is no longer running.
        if (thread_.joinable()) thread_.join();
        try {
            thread_ = std::thread([this] { Loop(); });
            running_ = true;
        } catch (const std::system_error& e) {
            // The work waits for the next keep-alive to try again.
            EngineLog::Error("[" + name_ + "] the network thread could not be started: " + e.what());
        }
    }
    return KeepAlive(*this);
}

void ServiceThread::Release() {
    std::lock_guard lock(mutex_);
    if (--keepAlives_ == 0 && work_.idle) work_.idle();
}

bool ServiceThread::WaitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (!ended_.wait_for(lock, timeout, [this] { return !running_; })) return false;
    std::thread ended = std::move(thread_);
    lock.unlock();
    if (ended.joinable()) ended.join();
    return true;
}

bool ServiceThread::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void ServiceThread::Loop() {
    for (;;) {
        try {
            work_.round();
        } catch (const std::exception& e) {
            EngineLog::Error("[" + name_ + "] the network thread's round failed: " + e.what());
        } catch (...) {
            EngineLog::Error("[" + name_ + "] the network thread's round failed");
        }
        std::lock_guard lock(mutex_);
        if (keepAlives_ == 0) {
            running_ = false;
            ended_.notify_all();
            return;
        }
    }
}

}  // namespace engine
