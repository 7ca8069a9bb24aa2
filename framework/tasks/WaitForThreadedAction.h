#pragma once
// A routine's wait for one action run on a background thread of its own:
//
//   engine::Routine Extract() {
//       co_yield std::make_shared<WaitForThreadedAction>(Unpack, ThreadPriority::AboveNormal);
//       ...  // resumes in the first frame that finds the action ended
//   }
//
// The routine is asked once a frame whether to keep waiting; it goes on once
// the action has returned, thrown (the failure is logged with the wait's tag)
// or been given up with Abort. The wait is shared between the routine that
// yields it and the code that may abort it, as the engine's wait objects are.
//
// A thread cannot be killed safely, so Abort ends the wait at once and asks the
// action to stop through its stop token; an action that takes one should watch
// it. Destroying the wait asks the same and then waits for the thread to end,
// so no thread outlives its wait.

#include <atomic>
#include <stop_token>
#include <thread>

#include "engine/scene/Routine.h"
#include "framework/core/Callback.h"

namespace ZendricCore {

// The scheduling priority of a background thread. Raising it needs a right the
// process may not have; the thread then runs at normal priority.
enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

class WaitForThreadedAction : public engine::WaitObject {
public:
    // Starts the thread at once.
    explicit WaitForThreadedAction(Action<> action, ThreadPriority priority = ThreadPriority::Normal);
    explicit WaitForThreadedAction(Action<std::stop_token> action, ThreadPriority priority = ThreadPriority::Normal);
    ~WaitForThreadedAction() override;
    WaitForThreadedAction(const WaitForThreadedAction&) = delete;
    WaitForThreadedAction& operator=(const WaitForThreadedAction&) = delete;

    // True until the action has ended or Abort was called.
    bool IsWaiting() const { return isRunning_.load(); }
    bool KeepWaiting() override { return IsWaiting(); }
    // Stops the wait now and asks the action to stop.
    void Abort();
    // Blocks the caller until the thread has ended.
    void Join();

private:
    void Start(Action<std::stop_token> action, ThreadPriority priority);

    // Written by the thread, read by the main thread.
    std::atomic<bool> isRunning_{true};
    std::jthread thread_;  // last: it goes first, joining before the flag does
};

}  // namespace ZendricCore
