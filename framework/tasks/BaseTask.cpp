/*
 * Turns each call to Step into a start, an update or a repeated report, chosen by status_ and
 * justFinished_. Run wraps the task in a coroutine that calls Step once a frame, while a TaskGroup
 * steps its children directly. Hooks called by Step go through RunHook, and Finish is where a
 * running task gets its outcome, whoever calls it.
 */
#include "framework/tasks/BaseTask.h"

#include <utility>

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/core/LoggedCall.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/time/Timer.h"

namespace ZendricCore {

namespace {
float ScaledTimeNow() { return ReadTimerTime(TimerTimeSource::Time, engine::Host::TryCurrent()); }
}  // namespace

float BaseTask::GetElapsedTime() const { return ScaledTimeNow() - startTime_; }

void BaseTask::Run(std::any context, CompleteCallback onComplete) {
    onComplete_ = std::move(onComplete);
    SetProgress(0);
    // A running task is already being stepped; a routine added here would step it twice a frame.
    if (IsRunning()) return;
    std::shared_ptr<BaseTask> self = weak_from_this().lock();
    CoroutineMgr* routines = self ? CoroutineMgr::Instance() : nullptr;
    if (!routines) {
        LogUtil::LogError(self ? "[BaseTask]Run: no routine manager to run on"
                               : "[BaseTask]Run: the task must be owned by a shared_ptr");
        if (const CompleteCallback done = onComplete_) done(false);
        return;
    }
    // A fresh run: an outcome still waiting to be reported belongs to the run before.
    justFinished_ = false;
    routines->StartRoutine(Stepping(std::move(self), std::move(context)));
}

engine::Routine BaseTask::Stepping(std::shared_ptr<BaseTask> task, std::any context) {
    while (true) {
        const TaskStatus status = task->Step(context);
        if (status != TaskStatus::Running) {
            // A copy: the callback may run the task again and so replace itself.
            if (const CompleteCallback done = task->onComplete_) done(status == TaskStatus::Success);
            co_return;
        }
        co_yield engine::kNextFrame;
    }
}

template <typename Hook>
void BaseTask::RunHook(Hook hook) {
    // If the hook called Finish before it threw, that outcome stands and the Finish here ends in
    // OnFinishIgnored.
    if (auto failure = CallLogged("[BaseTask]Step", [&] { (this->*hook)(); })) {
        failMessage_ = std::move(*failure);
        Finish(false);
    }
}

TaskStatus BaseTask::Step(const std::any& context) {
    if (status_ == TaskStatus::Running) {
        RunHook(&BaseTask::OnUpdate);
        justFinished_ = false;
        return status_;
    }
    // Set when Finish came in the starting step or between two steps. After a start that succeeds
    // at once, the second Step returns Success again and the third starts the task anew.
    if (justFinished_) {
        justFinished_ = false;
        return status_;
    }
    startTime_ = ScaledTimeNow();
    // Set before OnStart, because Finish accepts an outcome only from a running task.
    status_ = TaskStatus::Running;
    context_ = context;
    RunHook(&BaseTask::OnStart);
    if (status_ != TaskStatus::Running) return status_;
    RunHook(&BaseTask::OnUpdate);
    return status_;
}

void BaseTask::Finish(bool success) {
    if (status_ != TaskStatus::Running) {
        OnFinishIgnored();
        return;
    }
    justFinished_ = true;
    status_ = success ? TaskStatus::Success : TaskStatus::Failure;
    SetProgress(success ? 1.0f : 0.0f);
    OnFinish();
}

void BaseTask::Reset() {
    // A routine still stepping the task is not stopped; its next Step finds None and starts the
    // task over.
    status_ = TaskStatus::None;
    // A reset task has no outcome left to report.
    justFinished_ = false;
    OnReset();
}

}  // namespace ZendricCore
