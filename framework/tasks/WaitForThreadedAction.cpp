/*
 * Runs an action on its own jthread and reports the end through one atomic flag. Both constructors
 * lead to Start, whose thread sets its priority, calls the action and clears the flag; Abort
 * clears the same flag early, and the destructor requests a stop before it joins.
 */
#include "framework/tasks/WaitForThreadedAction.h"

#include <string>
#include <system_error>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "framework/core/LogUtil.h"
#include "framework/core/LoggedCall.h"

namespace ZendricCore {

namespace {
// Applies the priority to the calling thread, as far as the process may.
void ApplyPriority(ThreadPriority priority) {
#if defined(__linux__)
    int nice = 0;
    // A smaller nice value means a larger share of the processor, so the raised priorities are
    // negative.
    switch (priority) {
        case ThreadPriority::Lowest: nice = 10; break;
        case ThreadPriority::BelowNormal: nice = 5; break;
        case ThreadPriority::Normal: return;
        case ThreadPriority::AboveNormal: nice = -5; break;
        case ThreadPriority::Highest: nice = -10; break;
    }
    // Per thread on Linux; raising fails without the right to, which leaves normal priority.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
#else
    (void)priority;
#endif
}
}  // namespace

WaitForThreadedAction::WaitForThreadedAction(Action<> action, ThreadPriority priority) {
    // The wrapper drops the stop token, so Abort ends the wait while such an action still runs to
    // its end.
    Start(Action<std::stop_token>([action = std::move(action)](std::stop_token) {
              if (action) action();
          }),
          priority);
}

WaitForThreadedAction::WaitForThreadedAction(Action<std::stop_token> action, ThreadPriority priority) {
    Start(std::move(action), priority);
}

WaitForThreadedAction::~WaitForThreadedAction() {
    thread_.request_stop();
    Join();
}

void WaitForThreadedAction::Start(Action<std::stop_token> action, ThreadPriority priority) {
    try {
        thread_ = std::jthread([this, action = std::move(action), priority](std::stop_token stop) {
            ApplyPriority(priority);
            if (action) CallLogged("[WaitForThreadedAction]action", [&] { action(stop); });
            // Follows the guarded call, so a logged failure ends the wait just as a normal return
            // does.
            isRunning_.store(false);
        });
    } catch (const std::system_error& e) {
        // No thread will clear the flag in this case; left true, it would keep the routine waiting
        // forever.
        isRunning_.store(false);
        LogUtil::LogError(std::string("[WaitForThreadedAction]could not start its thread: ") + e.what());
    }
}

void WaitForThreadedAction::Abort() {
    isRunning_.store(false);
    thread_.request_stop();
}

void WaitForThreadedAction::Join() {
    // Joining oneself is an error, and a thread that never started is not joinable.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace ZendricCore
